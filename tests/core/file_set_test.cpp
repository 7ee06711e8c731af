// Files that belong together are written together, an output is known by the
// file it is, not by its name, a folder is told from a file, and a whole file is
// read up to a cap.
#include "platform/file_access.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    const std::string roundabout = dir.path(".") + "/../" + dir.root().filename().string();
    struct Case {
        std::string a, b;
        bool same;
    };
    std::vector<Case> cases = {
        {file, file, true},
        {dir.path("hard.pdf"), file, true},
        {roundabout + "/mh32.dat", file, true},
        {other, file, false}, // same content, another file
        // Where neither exists, the same place is the same file, whatever the spelling.
        {dir.path("missing.svg"), dir.path("missing.svg"), true},
        {roundabout + "/missing.svg", dir.path("missing.svg"), true},
        {dir.path("missing.svg"), dir.path("absent.svg"), false},
#ifdef _WIN32 // names are the same whatever their case
        {dir.path("Missing.SVG"), dir.path("missing.svg"), true},
#else
        {dir.path("Missing.SVG"), dir.path("missing.svg"), false},
#endif
        // A file that exists and a name that leads nowhere never are.
        {dir.path("missing.svg"), file, false},
        {"", "", false},
    };
#ifndef _WIN32 // no symbolic links under Wine
    fs::create_symlink(file, dir.path("link.svg"));
    fs::create_symlink(dir.path("nowhere.dat"), dir.path("dangling.svg"));
    cases.push_back({dir.path("link.svg"), file, true});
    cases.push_back({dir.path("dangling.svg"), dir.path("dangling.svg"), true});
    cases.push_back({dir.path("dangling.svg"), file, false});
    EXPECT_EQ(IdentityOf(dir.path("link.svg")), IdentityOf(file));
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(SameFile(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
    EXPECT_FALSE(IdentityOf(dir.path("missing")));
    EXPECT_EQ(IdentityOf(dir.path("hard.pdf")), IdentityOf(file));
}

TEST(FileIdentity, FolderIsAnExistingFolderOnly) {
    kalmora::testing::TempDir dir;
    const std::string file = dir.write("mh32.dat", "x");
    fs::create_directory(dir.path("kerne"));
    EXPECT_TRUE(IsFolder(dir.path("kerne")));
    EXPECT_TRUE(IsFolder(dir.path("kerne") + "/"));
    EXPECT_TRUE(IsFolder(dir.path(".")));
    EXPECT_FALSE(IsFolder(file));
    EXPECT_FALSE(IsFolder(dir.path("missing")));
    EXPECT_FALSE(IsFolder(""));
#ifndef _WIN32
    fs::create_directory_symlink(dir.path("kerne"), dir.path("link"));
    fs::create_symlink(dir.path("nowhere"), dir.path("dangling"));
    EXPECT_TRUE(IsFolder(dir.path("link")));
    EXPECT_FALSE(IsFolder(dir.path("dangling")));
#endif
}

// Reads more than the file held when it was opened: a file that grows meanwhile.
class GrowingFile : public FileSystem {
  public:
    long read(int fd, char* buffer, std::size_t size) override {
        const long n = FileSystem::read(fd, buffer, size);
        if (n != 0 || grown_) return n;
        grown_ = true;
        std::fill_n(buffer, std::min<std::size_t>(size, 5), 'x');
        return static_cast<long>(std::min<std::size_t>(size, 5));
    }

  private:
    bool grown_ = false;
};

TEST(CappedRead, WholeFileUpToTheCap) {
    kalmora::testing::TempDir dir;
    const std::string big(200000, 'a'); // several pieces
    const std::string file = dir.write("m.dam", big);
    fs::create_directory(dir.path("kerne"));
    const struct {
        std::string path;
        std::uint64_t cap;
        int error;
    } cases[] = {
        {file, big.size(), 0},         // exactly at the cap
        {file, big.size() - 1, EFBIG}, // one byte over, refused before a byte is read
        {dir.path("missing"), 10, ENOENT},
        {dir.path("kerne"), 10, EISDIR},
    };
    for (const auto& c : cases) {
        std::string bytes = "old";
        EXPECT_EQ(ReadWholeFile(c.path, c.cap, bytes), c.error) << c.path << " " << c.cap;
        if (c.error == 0) {
            EXPECT_EQ(bytes, big);
        }
    }
    // A file that grows beyond the cap while it is read.
    GrowingFile growing;
    std::string bytes;
    EXPECT_EQ(ReadWholeFile(file, big.size() + 4, bytes, growing), EFBIG);
    GrowingFile within;
    EXPECT_EQ(ReadWholeFile(file, big.size() + 5, bytes, within), 0);
    EXPECT_EQ(bytes, big + "xxxxx");
}

TEST(CappedRead, StopsWhenNoMoreIsWantedAndTellsTheSizeFirst) {
    kalmora::testing::TempDir dir;
    const std::string file = dir.write("m.dat", std::string(200000, 'a'));
    std::vector<std::string> calls;
    const int error = ReadCapped(
        file, 1 << 20,
        [&](std::string_view piece) {
            calls.push_back("piece " + std::to_string(piece.size()));
            return false;
        },
        SystemFileSystem(),
        [&](std::uint64_t size) { calls.push_back("size " + std::to_string(size)); });
    EXPECT_EQ(error, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"size 200000", "piece 65536"}));
}
