#pragma once
// File access for the program: reading a regular file (whole, capped at a
// size), writing a file safely, whether a name is a folder, and whether two
// names are one file, with one German text for every failure. Paths are byte strings,
// passed to the system unchanged, so any existing file name works whatever its
// character set (on Windows: UTF-8, converted to UTF-16 for the system). The
// implementations are platform/posix_file_access.cpp and
// platform/win_file_access.cpp.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Causes errno has no value for on every system, numbered above every errno
// value: another program holds the file open (Windows refuses to replace or
// write it then), a quota where there is no EDQUOT, and any other Windows error
// (kErrorWindowsBase + its code).
inline constexpr int kErrorSharingViolation = 0x10001;
inline constexpr int kErrorQuotaExceeded = 0x10002;
inline constexpr int kErrorWindowsBase = 0x20000;

// The German text for a failed file operation (an errno value or one of the
// causes above), without the file's name: "Zugriff verweigert", "Datenträger
// voll" ...
std::string FileErrorText(int error);

// The low-level operations, replaceable so that a failure at any step of a
// read or a save can be provoked. Each returns -1 or false and leaves errno
// set on failure. Descriptors are the system's (on Windows, its handles).
class FileSystem {
  public:
    virtual ~FileSystem() = default;
    // Opens for reading without waiting for a writer (a pipe, a terminal).
    virtual int openForReading(const std::string& path);
    // Reads some bytes; returns the number read, 0 at the end, or -1.
    virtual long read(int fd, char* buffer, std::size_t size);
    // Creates a new, unique file from the template (ending in "XXXXXX", which
    // is replaced); returns a descriptor or -1.
    virtual int createTemporary(std::string& pathTemplate);
    // Opens an existing file for writing in place.
    virtual int openForWriting(const std::string& path);
    // Writes some of the bytes at the offset; returns the number written or -1.
    virtual long write(int fd, const char* data, std::size_t size, std::uint64_t offset);
    virtual bool truncate(int fd, std::uint64_t size);
    virtual bool flush(int fd);
    virtual bool close(int fd);
    virtual bool rename(const std::string& from, const std::string& to);
    virtual void remove(const std::string& path);
};

// The operating system's file operations.
FileSystem& SystemFileSystem();

// A regular file open for reading; closed when the object goes.
class RegularFile {
  public:
    // Opens the file. A directory fails with EISDIR, anything but a regular
    // file (a pipe, a device, a socket) with ENODEV, before a byte is read.
    explicit RegularFile(const std::string& path, FileSystem& fs = SystemFileSystem());
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // 0 when the file is open, otherwise why it is not; after a failed read,
    // why that failed.
    int error() const { return error_; }
    // The size the file had when it was opened.
    std::uint64_t size() const { return size_; }
    // Reads the next piece into the buffer: the number of bytes, 0 at the end,
    // -1 on failure (error() says why).
    long read(char* buffer, std::size_t size);

  private:
    FileSystem& fs_;
    int fd_ = -1;
    int error_ = 0;
    std::uint64_t size_ = 0;
};

// What makes an existing file itself, whatever name leads to it: the device
// and inode on POSIX, the volume's serial number and the file index on Windows
// (where the C runtime's st_ino is always 0).
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// Reads the regular file at `path` piece by piece (64 KiB at most each) into
// `take`, until the file ends or `take` returns false; `opened` (if given)
// learns the file's size first. Returns 0, or why it failed: the errors of
// RegularFile and of reading, and EFBIG when the file is larger than
// `maxBytes`, before a byte is read, or grows beyond it meanwhile.
int ReadCapped(const std::string& path, std::uint64_t maxBytes,
               const std::function<bool(std::string_view piece)>& take,
               FileSystem& fs = SystemFileSystem(),
               const std::function<void(std::uint64_t size)>& opened = {});

// The whole regular file at `path` into `bytes`, as ReadCapped reads it.
int ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes,
                  FileSystem& fs = SystemFileSystem());

// Whether `path` names an existing folder (links followed).
bool IsFolder(const std::string& path);

// Whether the file at `path` may be started as a program: executable for this
// user on POSIX, an existing file that is no folder on Windows.
bool IsRunnable(const std::string& path);

// The identity of the file a name leads to, links followed; nothing when there
// is no such file (or a dangling link).
std::optional<FileIdentity> IdentityOf(const std::string& path);

// Whether two names lead to one file. Where both exist: the same file (the
// same name, a link to it, a further hard link), by identity on every system.
// Where neither exists: the same place, made absolute and normal
// ("./a/../b.svg" and "b.svg"; on Windows whatever the case of the letters). A name that exists and
// one that does not, and an empty name, are never the same file.
bool SameFile(const std::string& a, const std::string& b);

// The one way the program writes a file (the model, every picture, page, plan
// and drawing): replaces the content of the file at `path` by `bytes`, made
// whole in memory beforehand; returns 0, or why it failed. Every write is
// checked; nothing is buffered where a late failure could go unseen. A link is followed (a dangling
// one creates its target). The new content goes to a temporary file beside the target, which
// replaces it only after it was written completely and flushed to the disk, with the old file's
// mode, owner and group (as far as the process may set them) and extended
// attributes (access lists among them). Where the folder refuses a temporary
// file or its rename over the old one, or the file has further names (hard
// links), the content is written into the existing file instead; should that fail, the old content
// is put back as far as it can be. A directory, a pipe or a device, and a write-protected file are
// refused without a change.
int WriteFileSafely(const std::string& path, std::string_view bytes,
                    FileSystem& fs = SystemFileSystem());

// One file of a set written together.
struct FileToWrite {
    std::string path;
    std::string_view bytes;
};

// Writes a set of files as one: each is written as WriteFileSafely writes it,
// but every file goes to its temporary first, and only when all of them are
// complete are they renamed into place. A failure before that changes none of
// them. Returns 0, or why it failed with `failed` the index of that file.
int WriteFilesTogether(const std::vector<FileToWrite>& files, std::size_t& failed,
                       FileSystem& fs = SystemFileSystem());

} // namespace kalmora
