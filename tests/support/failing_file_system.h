#pragma once
// A file system that fails one step of a write after doing the real work up to
// there (so a temporary file really holds part of the content): the full disk,
// the failed sync, the network file system that reports at close.
#include "platform/file_access.h"

#include <cerrno>
#include <string>

namespace kalmora::testing {

enum class WriteFault { Create, LateWrite, Flush, Close, Rename };

class FailingFileSystem : public FileSystem {
  public:
    explicit FailingFileSystem(WriteFault fault, int error = ENOSPC)
        : fault_(fault), error_(error) {}
    // How often the fault struck: a test that never reached its step proves nothing.
    int hits = 0;

    int createTemporary(std::string& pathTemplate) override {
        if (fault_ == WriteFault::Create) return fail(-1);
        return FileSystem::createTemporary(pathTemplate);
    }
    long write(int fd, const char* data, std::size_t size, std::uint64_t offset) override {
        if (fault_ != WriteFault::LateWrite) return FileSystem::write(fd, data, size, offset);
        // The first piece lands, everything after it fails.
        if (wrote_) return fail(-1L);
        wrote_ = true;
        return FileSystem::write(fd, data, size > 1 ? size / 2 : size, offset);
    }
    bool flush(int fd) override {
        if (fault_ == WriteFault::Flush) return fail(false);
        return FileSystem::flush(fd);
    }
    bool close(int fd) override {
        const bool closed = FileSystem::close(fd);
        if (fault_ == WriteFault::Close) return fail(false);
        return closed;
    }
    bool rename(const std::string& from, const std::string& to) override {
        if (fault_ == WriteFault::Rename) return fail(false);
        return FileSystem::rename(from, to);
    }

  private:
    template <class T> T fail(T result) {
        ++hits;
        errno = error_;
        return result;
    }
    WriteFault fault_;
    int error_;
    bool wrote_ = false;
};

} // namespace kalmora::testing
