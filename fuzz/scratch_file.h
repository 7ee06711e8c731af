#pragma once
// Fuzz targets that go through the program's own file reading write each input
// to a scratch file first; in memory where there is such a folder, since saves
// flush to the disk.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace kalmora::fuzz {

// A folder of its own for the process, removed when the process ends normally.
class ScratchDir {
  public:
    ScratchDir() {
#ifdef _WIN32
        // The system's temporary folder, a name of the process's own.
        const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("kalmora-fuzz-" + std::to_string(::_getpid()));
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (ec) std::abort();
        path_ = dir.generic_string();
#else
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        path_ = std::string(base) + "/kalmora-fuzz-XXXXXX";
        if (!::mkdtemp(path_.data())) std::abort();
#endif
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const {
        return path_;
    }

  private:
    std::string path_;
};

inline const std::string& scratchDir() {
    static const ScratchDir dir;
    return dir.path();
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
