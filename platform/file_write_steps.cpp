#include "platform/file_write_steps.h"

#include <cerrno>
#include <cstddef>

namespace kalmora {

int WriteAllBytes(FileSystem& fs, int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const long n = fs.write(fd, bytes.data() + done, bytes.size() - done, done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int OverwriteFile(FileSystem& fs, int fd, std::string_view bytes) {
    if (const int err = WriteAllBytes(fs, fd, bytes)) return err;
    if (!fs.truncate(fd, bytes.size())) return errno;
    if (!fs.flush(fd)) return errno;
    return 0;
}

} // namespace kalmora
