// Files that belong together are written together, and an output is known by
// the file it is, not by its name.
#include "platform/file_access.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using namespace kalmora;
using kalmora::testing::readBytes;
namespace fs = std::filesystem;

namespace {

enum class SetFault { Create, Write, Flush, Close };

// Fails one step of the n-th file of a set (counted by its temporary file).
class FailingNthFile : public FileSystem {
  public:
    FailingNthFile(SetFault fault, int nth) : fault_(fault), nth_(nth) {}
    int hits = 0;

    int createTemporary(std::string& pathTemplate) override {
        ++created_;
        if (struck(SetFault::Create)) return fail(-1);
        return FileSystem::createTemporary(pathTemplate);
    }
    long write(int fd, const char* data, std::size_t size, std::uint64_t offset) override {
        if (struck(SetFault::Write)) return fail(-1L);
        return FileSystem::write(fd, data, size, offset);
    }
    bool flush(int fd) override {
        if (struck(SetFault::Flush)) return fail(false);
        return FileSystem::flush(fd);
    }
    bool close(int fd) override {
        const bool closed = FileSystem::close(fd);
        if (struck(SetFault::Close)) return fail(false);
        return closed;
    }

  private:
    bool struck(SetFault f) const { return f == fault_ && created_ == nth_; }
    template <class T> T fail(T result) {
        ++hits;
        errno = ENOSPC;
        return result;
    }
    SetFault fault_;
    int nth_;
    int created_ = 0;
};

struct SetFaultCase {
    const char* name;
    SetFault fault;
};

class FileSetFaults : public ::testing::TestWithParam<SetFaultCase> {};

} // namespace

TEST_P(FileSetFaults, AFailureBeforeTheRenamesChangesNoFileOfTheSet) {
    kalmora::testing::TempDir dir;
    const std::string a = dir.write("a.dat", "old a"), b = dir.write("b.dat", "old b");
    const std::string c = dir.path("c.dat");
    // The last file fails: the two before it are complete in their temporaries.
    FailingNthFile files(GetParam().fault, 3);
    std::size_t failed = 99;
    EXPECT_EQ(WriteFilesTogether({{a, "new a"}, {b, "new b"}, {c, "new c"}}, failed, files),
              ENOSPC);
    EXPECT_EQ(files.hits, 1);
    EXPECT_EQ(failed, 2u);
    EXPECT_EQ(readBytes(a), "old a");
    EXPECT_EQ(readBytes(b), "old b");
    // No new file and no temporary left behind.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.dat", "b.dat"}));
}

INSTANTIATE_TEST_SUITE_P(WriteFilesTogether, FileSetFaults,
                         ::testing::Values(SetFaultCase{"Create", SetFault::Create},
                                           SetFaultCase{"Write", SetFault::Write},
                                           SetFaultCase{"Flush", SetFault::Flush},
                                           SetFaultCase{"Close", SetFault::Close}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteFilesTogether, WritesEveryFileOfTheSet) {
    kalmora::testing::TempDir dir;
    const std::string a = dir.write("a.dat", "old a");
    std::size_t failed = 99;
    EXPECT_EQ(WriteFilesTogether({{a, "new a"}, {dir.path("b.dat"), "new b"}}, failed), 0);
    EXPECT_EQ(readBytes(a), "new a");
    EXPECT_EQ(readBytes(dir.path("b.dat")), "new b");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.dat", "b.dat"}));
}

TEST(FileIdentity, NamesOfOneFileAreTheSameFile) {
    kalmora::testing::TempDir dir;
    const std::string file = dir.write("mh32.dat", "x");
    const std::string other = dir.write("rg15.dat", "x");
    fs::create_hard_link(file, dir.path("hard.pdf"));
#ifndef _WIN32 // no symbolic links under Wine
    fs::create_symlink(file, dir.path("link.svg"));
    fs::create_symlink(dir.path("nowhere.dat"), dir.path("dangling.svg"));
    EXPECT_TRUE(SameExistingFile(dir.path("link.svg"), file));
    EXPECT_EQ(IdentityOf(dir.path("link.svg")), IdentityOf(file));
    // Names that lead to no file are never the same file, not even as text.
    EXPECT_FALSE(SameExistingFile(dir.path("dangling.svg"), dir.path("dangling.svg")));
#endif

    EXPECT_TRUE(SameExistingFile(file, file));
    EXPECT_TRUE(SameExistingFile(dir.path("hard.pdf"), file));
    EXPECT_TRUE(SameExistingFile(
        dir.path(".") + "/../" + dir.root().filename().string() + "/mh32.dat", file));
    // Same content, another file.
    EXPECT_FALSE(SameExistingFile(other, file));
    EXPECT_FALSE(SameExistingFile(dir.path("missing"), dir.path("missing")));
    EXPECT_FALSE(SameExistingFile("", ""));
    EXPECT_FALSE(IdentityOf(dir.path("missing")));
    EXPECT_EQ(IdentityOf(dir.path("hard.pdf")), IdentityOf(file));
}
