// File access on Windows, on Win32 directly: paths are UTF-8 inside the
// program and UTF-16 for the system, handles stand in for descriptors, and a
// save replaces the old file with ReplaceFileW, which keeps its access list,
// attributes and streams.
#include "platform/file_access.h"
#include "platform/file_write_steps.h"
#include "platform/path_text.h"
#include "platform/win_text.h"

#include <cerrno>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kalmora {

namespace {

// Not in every SDK's headers.
constexpr DWORD kDiskQuotaExceeded = 1295;

// The system's code as one of the causes of FileErrorText.
int errorFromWindows(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_CANNOT_MAKE:
    case ERROR_DELETE_PENDING:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
        return kErrorSharingViolation;
    case ERROR_LOCK_VIOLATION:
    case ERROR_NOT_LOCKED:
        return ENOLCK;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case kDiskQuotaExceeded:
        return kErrorQuotaExceeded;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_PARAMETER:
        return EINVAL;
    case ERROR_NO_UNICODE_TRANSLATION:
        return EILSEQ;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
        return EOPNOTSUPP;
    case ERROR_CANT_RESOLVE_FILENAME:
        return ELOOP;
    case ERROR_TOO_MANY_LINKS:
        return EMLINK;
    case ERROR_FILE_TOO_LARGE:
        return EFBIG;
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_SEM_TIMEOUT:
    case ERROR_BAD_NET_RESP:
        return ETIMEDOUT;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_OPERATION_ABORTED:
        return EINTR;
    case ERROR_BUSY:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
        return EIO;
    default:
        return kErrorWindowsBase + static_cast<int>(code);
    }
}

int lastError() {
    return LastFileError();
}

// Handles stand in for descriptors: Windows keeps them within 32 bits, also in
// a 64-bit process, and INVALID_HANDLE_VALUE becomes -1.
int fdOf(HANDLE h) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(h));
}
HANDLE handleOf(int fd) {
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(fd));
}

// The name for the system: UTF-16, and past MAX_PATH in the \\?\ form, which
// takes a full path (made here; the form itself does no normalising).
// Empty, with errno set, for a name that is not UTF-8.
std::wstring systemPath(const std::string& path) {
    std::wstring w = WideFromUtf8(path);
    if (w.empty()) {
        errno = path.empty() ? ENOENT : EILSEQ;
        ::SetLastError(path.empty() ? ERROR_PATH_NOT_FOUND : ERROR_NO_UNICODE_TRANSLATION);
        return {};
    }
    if (w.size() < MAX_PATH - 12 || w.starts_with(LR"(\\?\)")) return w;
    const DWORD n = ::GetFullPathNameW(w.c_str(), 0, nullptr, nullptr);
    if (n == 0) return w;
    std::wstring full(n, L'\0');
    const DWORD got = ::GetFullPathNameW(w.c_str(), n, full.data(), nullptr);
    if (got == 0 || got >= n) return w;
    full.resize(got);
    if (full.starts_with(LR"(\\.\)") || full.starts_with(LR"(\\?\)")) return full;
    if (full.starts_with(LR"(\\)")) return LR"(\\?\UNC\)" + full.substr(2);
    return LR"(\\?\)" + full;
}

// Whether a part of the name is longer than any folder entry may be (255
// UTF-16 units); said as such, where the system would name another cause.
bool hasTooLongPart(const std::wstring& path) {
    std::size_t part = 0;
    for (const wchar_t c : path) {
        part = c == L'\\' || c == L'/' ? 0 : part + 1;
        if (part > 255) return true;
    }
    return false;
}

HANDLE openPath(const std::string& path, DWORD access, DWORD share, DWORD disposition,
                DWORD flags) {
    const std::wstring w = systemPath(path);
    if (w.empty()) return INVALID_HANDLE_VALUE;
    if (hasTooLongPart(w)) {
        ::SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return INVALID_HANDLE_VALUE;
    }
    return ::CreateFileW(w.c_str(), access, share, nullptr, disposition, flags, nullptr);
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
    if (path.empty()) return std::nullopt;
    // No access is asked for: the information of a file another program holds
    // open is still there. Links are followed, a folder opens too.
    const HANDLE h = openPath(path, 0, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool ok = ::GetFileInformationByHandle(h, &info) != 0;
    ::CloseHandle(h);
    if (!ok) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

bool IsFolder(const std::string& path) {
    if (path.empty()) return false;
    const DWORD attributes = ::GetFileAttributesW(systemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsRunnable(const std::string& path) {
    if (path.empty()) return false;
    const DWORD attributes = ::GetFileAttributesW(systemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

int LastFileError() {
    const int err = errorFromWindows(::GetLastError());
    errno = err;
    return err;
}

// ---- the system's operations

int FileSystem::openForReading(const std::string& path) {
    // Directories open too (backup semantics), so that they are named as such.
    const HANDLE h = openPath(path, GENERIC_READ, kShareAll, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS);
    if (h == INVALID_HANDLE_VALUE) {
        lastError();
        return -1;
    }
    return fdOf(h);
}

long FileSystem::read(int fd, char* buffer, std::size_t size) {
    DWORD got = 0;
    const DWORD want = size > 1u << 30 ? 1u << 30 : static_cast<DWORD>(size);
    if (!::ReadFile(handleOf(fd), buffer, want, &got, nullptr)) {
        if (::GetLastError() == ERROR_BROKEN_PIPE || ::GetLastError() == ERROR_HANDLE_EOF) return 0;
        lastError();
        return -1;
    }
    return static_cast<long>(got);
}

int FileSystem::createTemporary(std::string& pathTemplate) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}() ^ ::GetCurrentProcessId()};
    const std::size_t xs = pathTemplate.size() - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        for (std::size_t i = xs; i < pathTemplate.size(); ++i)
            pathTemplate[i] = kLetters[random() % (sizeof kLetters - 1)];
        const HANDLE h =
            openPath(pathTemplate, GENERIC_READ | GENERIC_WRITE | DELETE,
                     FILE_SHARE_READ | FILE_SHARE_DELETE, CREATE_NEW, FILE_ATTRIBUTE_NORMAL);
        if (h != INVALID_HANDLE_VALUE) return fdOf(h);
        const DWORD code = ::GetLastError();
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) break;
    }
    lastError();
    return -1;
}

int FileSystem::openForWriting(const std::string& path) {
    const HANDLE h = openPath(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL);
    if (h == INVALID_HANDLE_VALUE) {
        lastError();
        return -1;
    }
    return fdOf(h);
}

long FileSystem::write(int fd, const char* data, std::size_t size, std::uint64_t offset) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD done = 0;
    const DWORD want = size > 1u << 30 ? 1u << 30 : static_cast<DWORD>(size);
    if (!::WriteFile(handleOf(fd), data, want, &done, &at)) {
        lastError();
        return -1;
    }
    return static_cast<long>(done);
}

bool FileSystem::truncate(int fd, std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    if (::SetFileInformationByHandle(handleOf(fd), FileEndOfFileInfo, &end, sizeof end))
        return true;
    lastError();
    return false;
}

bool FileSystem::flush(int fd) {
    if (::FlushFileBuffers(handleOf(fd))) return true;
    lastError();
    return false;
}

bool FileSystem::close(int fd) {
    if (::CloseHandle(handleOf(fd))) return true;
    lastError();
    return false;
}

bool FileSystem::rename(const std::string& from, const std::string& to) {
    const std::wstring source = systemPath(from);
    const std::wstring target = systemPath(to);
    if (source.empty() || target.empty()) return false;
    // Over an existing file ReplaceFileW keeps its access list, attributes and
    // alternate streams, as a rename on POSIX keeps them with copyAttributes.
    if (::GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // A file another program holds without sharing its deletion cannot be
        // replaced; found before ReplaceFileW, which may leave a backup behind.
        const HANDLE probe = ::CreateFileW(target.c_str(), DELETE, kShareAll, nullptr,
                                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (probe == INVALID_HANDLE_VALUE) {
            lastError();
            return false;
        }
        ::CloseHandle(probe);
        if (::ReplaceFileW(target.c_str(), source.c_str(), nullptr,
                           REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                           nullptr))
            return true;
        const DWORD code = ::GetLastError();
        // Another program holds the file, or may not be replaced: said as such.
        if (code == ERROR_SHARING_VIOLATION || code == ERROR_ACCESS_DENIED ||
            code == ERROR_UNABLE_TO_REMOVE_REPLACED) {
            ::SetLastError(code == ERROR_UNABLE_TO_REMOVE_REPLACED ? ERROR_ACCESS_DENIED : code);
            lastError();
            return false;
        }
        // A file system without ReplaceFile: the plain replacing move.
    }
    if (::MoveFileExW(source.c_str(), target.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    lastError();
    return false;
}

void FileSystem::remove(const std::string& path) {
    const std::wstring w = systemPath(path);
    if (!w.empty()) ::DeleteFileW(w.c_str());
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
    const HANDLE h = handleOf(fd);
    BY_HANDLE_FILE_INFORMATION info{};
    // Pipes, consoles and devices are not disk files; a directory is one.
    if (::GetFileType(h) != FILE_TYPE_DISK)
        error_ = ENODEV;
    else if (!::GetFileInformationByHandle(h, &info))
        error_ = lastError();
    else if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        error_ = EISDIR;
    if (error_ != 0) {
        fs_.close(fd);
        return;
    }
    fd_ = fd;
    size_ = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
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

// ---- saving

namespace {

constexpr std::string_view kTempSuffix = ".tmp-XXXXXX";
constexpr std::uint64_t kLargestKeptContent = std::uint64_t{64} << 20;
// The longest name of one folder entry, in UTF-16 units (NTFS, FAT, exFAT).
constexpr std::size_t kNameMax = 255;

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    if (slash != std::string::npos) return path.substr(0, slash + 1);
    // "C:name" is a name in the current folder of drive C.
    if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2);
    return {};
}

// What a save finds at the path: the file links lead to, whether it is there,
// and its information then.
struct Target {
    std::string path;
    bool exists = false;
    BY_HANDLE_FILE_INFORMATION info{};
};

// Links followed before a save gives up, as Linux does.
constexpr int kMaxLinks = 40;

// The end of a chain of links whose last target is not there yet.
int followDanglingLinks(Target& target) {
    namespace fs = std::filesystem;
    for (int hops = 0;; ++hops) {
        std::error_code ec;
        const fs::path p = PathFromBytes(target.path);
        if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return 0;
        if (hops == kMaxLinks) return ELOOP;
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return EACCES;
        target.path = BytesFromPath(to.is_absolute() ? to : p.parent_path() / to);
    }
}

int resolveTarget(const std::string& path, Target& target) {
    target.path = path;
    const HANDLE h = openPath(path, 0, kShareAll, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        // Not there yet, or a dangling link: the new file is made where the
        // link leads, as on Linux, and the link stays.
        if (code == ERROR_FILE_NOT_FOUND) return followDanglingLinks(target);
        return lastError();
    }
    int err = 0;
    if (::GetFileType(h) != FILE_TYPE_DISK)
        err = ENODEV;
    else if (!::GetFileInformationByHandle(h, &target.info))
        err = lastError();
    if (err == 0) {
        target.exists = true;
        // Where links lead: the file itself is replaced, not the link.
        std::wstring final(MAX_PATH, L'\0');
        for (;;) {
            const DWORD n =
                ::GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()),
                                            FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
            if (n == 0) break; // not every file system names it; the path serves
            if (n < final.size()) {
                final.resize(n);
                target.path = Utf8FromWide(final);
                break;
            }
            final.resize(n);
        }
    }
    ::CloseHandle(h);
    return err;
}

std::size_t utf16Length(std::string_view utf8) {
    std::size_t n = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) n += b >= 0xF0 ? 2 : 1; // four bytes make a surrogate pair
    }
    return n;
}

// "name.tmp-XXXXXX" beside the target, the name shortened where the whole would
// exceed the longest name a folder entry may have.
std::string temporaryTemplate(const std::string& target) {
    const std::string folder = folderOf(target);
    std::string name = target.substr(folder.size());
    const std::size_t room = kNameMax - kTempSuffix.size();
    while (utf16Length(name) > room) {
        name.pop_back();
        // Not inside a UTF-8 character.
        while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
            name.pop_back();
        if (!name.empty() && static_cast<unsigned char>(name.back()) >= 0xC0) name.pop_back();
    }
    return folder + name + std::string(kTempSuffix);
}

// The content written into the existing file itself, which keeps every name
// and property; space for a longer content claimed first, the old content put
// back after a failure as far as it can be.
int writeInPlace(FileSystem& fs, const std::string& target, std::string_view bytes) {
    const int fd = fs.openForWriting(target);
    if (fd < 0) return errno;
    const HANDLE h = handleOf(fd);
    LARGE_INTEGER size{};
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileSizeEx(h, &size)) {
        fs.close(fd);
        return ENODEV;
    }
    std::string previous;
    bool havePrevious = false;
    if (static_cast<std::uint64_t>(size.QuadPart) <= kLargestKeptContent) {
        previous.resize(static_cast<std::size_t>(size.QuadPart));
        std::size_t got = 0;
        while (got < previous.size()) {
            const long n = fs.read(fd, previous.data() + got, previous.size() - got);
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        havePrevious = got == previous.size();
    }
    if (bytes.size() > previous.size()) {
        FILE_ALLOCATION_INFO claim{};
        claim.AllocationSize.QuadPart = static_cast<LONGLONG>(bytes.size());
        if (!::SetFileInformationByHandle(h, FileAllocationInfo, &claim, sizeof claim)) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL ||
                code == kDiskQuotaExceeded) {
                const int err = lastError();
                fs.close(fd);
                return err;
            }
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
    Target target;
    if (const int err = resolveTarget(path, target)) return err;
    staged.target = target.path;
    staged.existed = target.exists;
    if (target.exists) {
        if (target.info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return EISDIR;
        // A replacing rename would also replace a write-protected file.
        if (target.info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return EACCES;
        // A new file would split the names of the old one: written in place.
        if (target.info.nNumberOfLinks > 1) return 0;
    }

    std::string temp = temporaryTemplate(target.path);
    const int fd = fs.createTemporary(temp);
    if (fd < 0) {
        const int err = errno;
        // A folder that refuses new files may still hold a writable file.
        if (target.exists && err == EACCES) return 0;
        return err;
    }
    const auto fail = [&](int err, bool open) {
        if (open) fs.close(fd);
        fs.remove(temp);
        return err;
    };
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
    if (staged.temp.empty()) return writeInPlace(fs, staged.target, staged.bytes);
    if (!fs.rename(staged.temp, staged.target)) {
        const int err = errno;
        fs.remove(staged.temp);
        if (staged.existed && err == EACCES) return writeInPlace(fs, staged.target, staged.bytes);
        return err;
    }
    return 0;
}

} // namespace kalmora
