#pragma once
// Fuzz targets that go through the program's own file reading write each input
// to a scratch file first; in memory where there is such a folder, since saves
// flush to the disk.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

namespace kalmora::fuzz {

inline const std::string& scratchDir() {
    static const std::string dir = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        std::string t = std::string(base) + "/kalmora-fuzz-XXXXXX";
        if (!::mkdtemp(t.data())) std::abort();
        return t;
    }();
    return dir;
}

// The bytes as the file `name` in the scratch folder; returns its path.
inline std::string writeScratchFile(const char* name, std::string_view bytes) {
    const std::string path = scratchDir() + "/" + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())
        std::abort();
    if (std::fclose(f) != 0) std::abort();
    return path;
}

} // namespace kalmora::fuzz
