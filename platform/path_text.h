#pragma once
// File names are UTF-8 byte strings inside the program (on POSIX any bytes).
// std::filesystem::path takes a std::string in the system's narrow encoding,
// which on Windows is the ANSI code page, not UTF-8 ("Pröfil.dat" would come
// back as "PrÃ¶fil.dat"); these two convert without that detour.
#include <filesystem>
#include <string>
#include <system_error>

namespace kalmora {

inline std::filesystem::path PathFromBytes(const std::string& bytes) {
#ifdef _WIN32
    try {
        return std::filesystem::path(std::u8string(bytes.begin(), bytes.end()));
    } catch (const std::system_error&) {
        return std::filesystem::path(bytes); // not UTF-8: as the system reads it
    }
#else
    return std::filesystem::path(bytes);
#endif
}

inline std::string BytesFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

} // namespace kalmora
