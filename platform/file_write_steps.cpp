/*
 * Carries out saves in two phases, staging and committing, and supplies the write loop that the
 * system layers build on. Staging leaves the target alone, so when several files are saved
 * together, all are staged before the first commit and a staging failure changes none of them.
 */
#include "platform/file_write_steps.h"

#include <cerrno>
#include <cstddef>
#include <vector>

namespace kalmora {

int WriteAllBytes(FileSystem& fs, int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // After a short write the rest follows: if 4 of 10 bytes went out, the next call sends 6
        // at offset 4.
        const long n = fs.write(fd, bytes.data() + done, bytes.size() - done, done);
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes must end the loop, which would otherwise repeat forever.
        if (n <= 0) return n < 0 ? errno : EIO;
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int OverwriteFile(FileSystem& fs, int fd, std::string_view bytes) {
    if (const int err = WriteAllBytes(fs, fd, bytes)) return err;
    // Cutting comes after writing: 60 bytes over an old 100 leave a tail of 40 to remove.
    if (!fs.truncate(fd, bytes.size())) return errno;
    if (!fs.flush(fd)) return errno;
    return 0;
}

int WriteFileSafely(const std::string& path, std::string_view bytes, FileSystem& fs) {
    StagedWrite staged;
    if (const int err = StageWrite(path, bytes, fs, staged)) return err;
    return CommitWrite(fs, staged);
}

int WriteFilesTogether(const std::vector<FileToWrite>& files, std::size_t& failed, FileSystem& fs) {
    std::vector<StagedWrite> staged(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (const int err = StageWrite(files[i].path, files[i].bytes, fs, staged[i])) {
            // Only the earlier saves need discarding, since a failed StageWrite cleans up after
            // itself.
            for (std::size_t k = 0; k < i; ++k) DiscardWrite(fs, staged[k]);
            failed = i;
            return err;
        }
    }
    // Renames fail only where the folder changed meanwhile; the rest still go.
    int first = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const int err = CommitWrite(fs, staged[i]);
        // Later errors are dropped, so `failed` matches the returned error; on success it is not
        // set.
        if (err != 0 && first == 0) {
            first = err;
            failed = i;
        }
    }
    return first;
}

} // namespace kalmora
