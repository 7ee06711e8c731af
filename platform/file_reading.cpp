// The rules of file access that are the same on every system: the capped read
// of a whole file and the same-file test (platform/file_access.h), on top of
// the system's operations in posix_file_access.cpp and win_file_access.cpp
// (names that lead to no file compare as the system compares them).
#include "platform/file_access.h"
#include "platform/path_text.h"

#ifdef _WIN32
#include "platform/win_text.h"
#endif

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

namespace kalmora {

int ReadCapped(const std::string& path, std::uint64_t maxBytes,
               const std::function<bool(std::string_view piece)>& take, FileSystem& fs,
               const std::function<void(std::uint64_t size)>& opened) {
    RegularFile file(path, fs);
    if (file.error() != 0) return file.error();
    if (file.size() > maxBytes) return EFBIG;
    if (opened) opened(file.size());
    constexpr std::size_t kPiece = std::size_t{1} << 16;
    const auto buffer = std::make_unique_for_overwrite<char[]>(kPiece);
    std::uint64_t total = 0;
    for (;;) {
        const long got = file.read(buffer.get(), kPiece);
        if (got < 0) return file.error();
        if (got == 0) return 0;
        // A file that grows while it is read.
        total += static_cast<std::uint64_t>(got);
        if (total > maxBytes) return EFBIG;
        if (!take({buffer.get(), static_cast<std::size_t>(got)})) return 0;
    }
}

int ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes,
                  FileSystem& fs) {
    bytes.clear();
    return ReadCapped(
        path, maxBytes,
        [&](std::string_view piece) {
            bytes.append(piece);
            return true;
        },
        fs);
}

bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false; // no name, no file
    const auto ia = IdentityOf(a);
    const auto ib = IdentityOf(b);
    if (ia || ib) return ia && ia == ib;
    const auto normal = [](const std::string& p) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(PathFromBytes(p), ec);
        return (ec ? PathFromBytes(p) : absolute).lexically_normal();
    };
#ifdef _WIN32
    // Names on Windows are the same whatever their case, as the system compares them.
    const std::wstring na = normal(a).wstring(), nb = normal(b).wstring();
    return ::CompareStringOrdinal(na.c_str(), static_cast<int>(na.size()), nb.c_str(),
                                  static_cast<int>(nb.size()), TRUE) == CSTR_EQUAL;
#else
    return normal(a) == normal(b);
#endif
}

} // namespace kalmora
