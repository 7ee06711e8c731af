#pragma once
// Steps of a safe write that need only the FileSystem seam, shared by the
// POSIX and the Windows file layer.
#include "platform/file_access.h"

#include <string_view>

namespace kalmora {

// Writes all the bytes from offset 0 on, going on after an interrupted write;
// 0, or why it failed (EIO when the system wrote nothing and said no reason).
int WriteAllBytes(FileSystem& fs, int fd, std::string_view bytes);

// Puts the bytes into the file at offset 0, cuts it to their length and
// flushes it; 0, or why it failed.
int OverwriteFile(FileSystem& fs, int fd, std::string_view bytes);

} // namespace kalmora
