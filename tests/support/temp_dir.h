#pragma once
// Files for tests: a scratch directory removed with its contents, and a file's
// bytes read back.
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "platform/path_text.h"

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

namespace kalmora::testing {

inline int processId() {
#ifdef _WIN32
    return ::_getpid();
#else
    return static_cast<int>(::getpid());
#endif
}

class TempDir {
  public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("kalmora-test-" + std::to_string(processId()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Writes the bytes unchanged and returns the file's path. Names and paths
    // are UTF-8 (any bytes on POSIX), as the program's own.
    std::string write(const std::string& name, std::string_view bytes) const {
        const auto p = path_ / PathFromBytes(name);
        std::ofstream(p, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return BytesFromPath(p);
    }
    std::string path(const std::string& name) const {
        return BytesFromPath(path_ / PathFromBytes(name));
    }
    const std::filesystem::path& root() const { return path_; }
    // The names of the files in it, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(BytesFromPath(e.path().filename()));
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path path_;
};

// The file's bytes unchanged; empty when it cannot be read.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
inline std::string readBytes(const std::string& path) {
    return readBytes(PathFromBytes(path));
}
inline std::string readBytes(const char* path) {
    return readBytes(PathFromBytes(path));
}

} // namespace kalmora::testing
