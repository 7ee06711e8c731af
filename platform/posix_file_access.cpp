// File access on POSIX systems (Linux): descriptors, rename into place,
// extended attributes through <sys/xattr.h>.
#include "platform/file_access.h"
#include "platform/file_write_steps.h"

#include "calc/utf8.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace kalmora {

// ---- the system's operations

int FileSystem::openForReading(const std::string& path) {
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

long FileSystem::read(int fd, char* buffer, std::size_t size) {
    return static_cast<long>(::read(fd, buffer, size));
}

int FileSystem::createTemporary(std::string& pathTemplate) {
    return ::mkostemp(pathTemplate.data(), O_CLOEXEC);
}

int FileSystem::openForWriting(const std::string& path) {
    return ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

long FileSystem::write(int fd, const char* data, std::size_t size, std::uint64_t offset) {
    return static_cast<long>(::pwrite(fd, data, size, static_cast<off_t>(offset)));
}

bool FileSystem::truncate(int fd, std::uint64_t size) {
    return ::ftruncate(fd, static_cast<off_t>(size)) == 0;
}

bool FileSystem::flush(int fd) {
    return ::fsync(fd) == 0;
}

bool FileSystem::close(int fd) {
    return ::close(fd) == 0;
}

bool FileSystem::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void FileSystem::remove(const std::string& path) {
    ::unlink(path.c_str());
}

FileSystem& SystemFileSystem() {
    static FileSystem system;
    return system;
}

// ---- reading

RegularFile::RegularFile(const std::string& path, FileSystem& fs) : fs_(fs) {
    const int fd = fs_.openForReading(path);
    if (fd < 0) {
        error_ = errno;
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        error_ = errno;
    else if (S_ISDIR(st.st_mode))
        error_ = EISDIR;
    else if (!S_ISREG(st.st_mode))
        error_ = ENODEV;
    if (error_ != 0) {
        fs_.close(fd);
        return;
    }
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) fs_.close(fd_);
}

long RegularFile::read(char* buffer, std::size_t size) {
    if (fd_ < 0) return -1;
    for (;;) {
        const long n = fs_.read(fd_, buffer, size);
        if (n >= 0) return n;
        if (errno == EINTR) continue;
        error_ = errno;
        return -1;
    }
}

// ---- identity

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool IsRunnable(const std::string& path) {
    return !path.empty() && ::access(path.c_str(), X_OK) == 0;
}

// ---- saving

namespace {

// Links followed before a save gives up, as the system's own limit.
constexpr int kMaxLinks = 40;
constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";
constexpr off_t kLargestKeptContent = off_t{64} << 20;

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a save writes: the path itself, or where its links lead. `exists`
// tells whether that file is there; `st` is its status then.
int resolveTarget(const std::string& path, std::string& target, bool& exists, struct stat& st) {
    std::string p = path;
    for (int hops = 0;; ++hops) {
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            target = p;
            exists = false;
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            target = p;
            exists = true;
            return 0;
        }
        if (hops == kMaxLinks) return ELOOP;
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) >= link.size()) return ENAMETOOLONG;
        link.resize(static_cast<std::size_t>(n));
        p = link.starts_with('/') ? link : folderOf(p) + link;
    }
}

// "name.tmp-XXXXXX" beside the target, the name shortened where the whole
// would exceed the folder's longest file name.
std::string temporaryTemplate(const std::string& target) {
    const std::string folder = folderOf(target);
    std::string name = target.substr(folder.size());
    long nameMax = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (nameMax <= 0) nameMax = NAME_MAX;
    const std::size_t room = static_cast<std::size_t>(nameMax) - kTempSuffix.size();
    if (name.size() > room) {
        // Not inside a UTF-8 character.
        name.resize(Utf8Boundary(name, room));
    }
    return folder + name + std::string(kTempSuffix);
}

// Extended attributes, and so access lists, of the old file onto the new one.
// Attributes the process may not set (another's security label) stay behind.
void copyAttributes(const std::string& from, int toFd) {
    const ssize_t listSize = ::listxattr(from.c_str(), nullptr, 0);
    if (listSize <= 0) return;
    std::vector<char> names(static_cast<std::size_t>(listSize));
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
    if (got <= 0) return;
    std::vector<char> value;
    for (std::size_t i = 0; i < static_cast<std::size_t>(got);) {
        const char* name = names.data() + i;
        i += std::char_traits<char>::length(name) + 1;
        const ssize_t valueSize = ::getxattr(from.c_str(), name, nullptr, 0);
        if (valueSize < 0) continue;
        value.resize(static_cast<std::size_t>(valueSize));
        const ssize_t n = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (n < 0) continue;
        ::fsetxattr(toFd, name, value.data(), static_cast<std::size_t>(n), 0);
    }
}

// The content written into the existing file itself: every name and every
// property of the file stays. Space for a longer content is claimed first, so
// that a full disk is found before a byte changes; a failure later puts the old
// content back as far as it can.
int writeInPlace(FileSystem& fs, const std::string& target, std::string_view bytes) {
    const int fd = fs.openForWriting(target);
    if (fd < 0) return errno;
    struct stat st {};
    const int statError = ::fstat(fd, &st) != 0 ? errno : !S_ISREG(st.st_mode) ? ENODEV : 0;
    if (statError) {
        fs.close(fd);
        return statError;
    }
    // The old content, to put back should the write fail half-way (a model file
    // is small; a huge file of that name is written without this net).
    std::string previous;
    bool havePrevious = false;
    if (st.st_size <= kLargestKeptContent) {
        previous.resize(static_cast<std::size_t>(st.st_size));
        havePrevious = ::pread(fd, previous.data(), previous.size(), 0) == st.st_size;
    }
    if (bytes.size() > previous.size()) {
        const int err = ::posix_fallocate(fd, 0, static_cast<off_t>(bytes.size()));
        if (err == ENOSPC || err == EDQUOT || err == EFBIG) {
            fs.close(fd);
            return err;
        }
    }
    if (const int err = OverwriteFile(fs, fd, bytes)) {
        if (havePrevious) OverwriteFile(fs, fd, previous);
        fs.close(fd);
        return err;
    }
    if (!fs.close(fd)) return errno;
    return 0;
}

} // namespace

int StageWrite(const std::string& path, std::string_view bytes, FileSystem& fs,
               StagedWrite& staged) {
    staged = {};
    staged.bytes = bytes;
    std::string& target = staged.target;
    bool exists = false;
    struct stat old {};
    if (const int err = resolveTarget(path, target, exists, old)) return err;

    mode_t mode = 0;
    if (exists) {
        if (S_ISDIR(old.st_mode)) return EISDIR;
        // A device or a pipe would be replaced by a plain file, not written to.
        if (!S_ISREG(old.st_mode)) return ENODEV;
        // Replacing by rename would also replace a file that is write-protected.
        if (::access(target.c_str(), W_OK) != 0) return errno;
        // A new file would split the names of the old one: written in place.
        if (old.st_nlink > 1) return 0;
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    std::string temp = temporaryTemplate(target);
    const int fd = fs.createTemporary(temp);
    if (fd < 0) {
        const int err = errno;
        // A folder that refuses new files may still hold a writable file.
        if (exists && (err == EACCES || err == EPERM)) return 0;
        return err;
    }
    const auto fail = [&](int err, bool open) {
        if (open) fs.close(fd);
        fs.remove(temp);
        return err;
    };
    if (exists) {
        // Owner and group where the process may set them; an ordinary user may
        // still keep a group he belongs to. The mode after that, since a change
        // of owner clears the set-id bits.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        ::fchmod(fd, mode);
        copyAttributes(target, fd);
    } else {
        ::fchmod(fd, mode);
    }
    if (const int err = WriteAllBytes(fs, fd, bytes)) return fail(err, true);
    if (!fs.flush(fd)) return fail(errno, true);
    if (!fs.close(fd)) return fail(errno, false);
    staged.temp = temp;
    return 0;
}

void DiscardWrite(FileSystem& fs, const StagedWrite& staged) {
    if (!staged.temp.empty()) fs.remove(staged.temp);
}

int CommitWrite(FileSystem& fs, const StagedWrite& staged) {
    const std::string& target = staged.target;
    if (staged.temp.empty()) return writeInPlace(fs, target, staged.bytes);
    if (!fs.rename(staged.temp, target)) {
        const int err = errno;
        fs.remove(staged.temp);
        // A folder with the sticky bit lets no one replace another's file, which
        // may still be writable.
        if (err == EACCES || err == EPERM) return writeInPlace(fs, target, staged.bytes);
        return err;
    }

    // Make the rename itself durable; a failure here no longer risks the data.
    const std::string folder = folderOf(target);
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

} // namespace kalmora
