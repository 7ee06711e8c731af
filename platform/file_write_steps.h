#pragma once
// Steps of a safe write that need only the FileSystem seam, shared by the
// POSIX and the Windows file layer.
#include "platform/file_access.h"

#include <string>
#include <string_view>

namespace kalmora {

// Writes all the bytes from offset 0 on, going on after an interrupted write;
// 0, or why it failed (EIO when the system wrote nothing and said no reason).
int WriteAllBytes(FileSystem& fs, int fd, std::string_view bytes);

// Puts the bytes into the file at offset 0, cuts it to their length and
// flushes it; 0, or why it failed.
int OverwriteFile(FileSystem& fs, int fd, std::string_view bytes);

// A save up to its last step: the content written and flushed to a temporary
// file beside the target (`temp`), or, where the file is written in place, to be
// written at the commit (`temp` empty).
struct StagedWrite {
    std::string target; // the file replaced, links followed
    std::string temp;
    std::string_view bytes;
    bool existed = false; // the target was there before
};

// Every step of a save before the rename (implemented by each system's file
// layer); 0, or why it failed, and then nothing is left behind.
int StageWrite(const std::string& path, std::string_view bytes, FileSystem& fs,
               StagedWrite& staged);
// The rename into place (or the write in place); 0, or why it failed.
int CommitWrite(FileSystem& fs, const StagedWrite& staged);
// Removes the temporary file of a save that is not to be made.
void DiscardWrite(FileSystem& fs, const StagedWrite& staged);

} // namespace kalmora
