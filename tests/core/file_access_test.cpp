// File access behind the platform layer: what a save keeps of the file it
// replaces (owner, group, mode, extended attributes and access lists, further
// names), links, long names, the in-place write where no temporary file can be
// made, failures provoked at each step, and a German text for every cause.
// POSIX by nature throughout (owners, modes, xattr, fork, rlimit); the Windows
// layer's counterparts are in file_names_test.cpp.
#ifndef _WIN32
#include "airfoil/t_prof.h"
#include "calc/errors.h"
#include "modelfile/model_file.h"
#include "platform/file_access.h"
#include "tests/support/error_message.h"
#include "tests/support/ordinary_user.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

using namespace kalmora;
using kalmora::testing::messageOf;
using kalmora::testing::readBytes;
using kalmora::testing::TempDir;
namespace fs = std::filesystem;

namespace {

ModelTexts model(const std::string& name) {
    ModelTexts t;
    // Only the first two texts are filled. The rest stay empty, which is enough to tell one saved
    // model from another.
    t[0] = name;
    t[1] = "2";
    return t;
}

struct stat statOf(const std::string& p) {
    // Zeroed first, so a failed stat yields zeros and not leftover stack contents.
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st;
}

std::size_t entries(const TempDir& dir) {
    // Counts direct entries only, hidden files included. The tests use it to notice a temporary
    // file that a save left behind; a link or a subfolder counts as one.
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir.path("")), fs::directory_iterator()));
}

std::string saveError(const std::string& path, const std::string& cause) {
    return "Die Modelldatei \"" + path + "\" kann nicht gespeichert werden: " + cause;
}

// ---- one German text for every cause

struct ErrorText {
    // An empty text means that the exact wording is not fixed for this error. Such a case must
    // still pass the general checks.
    const char* name;
    int error;
    const char* text;
};

class FileErrorTexts : public ::testing::TestWithParam<ErrorText> {};

TEST_P(FileErrorTexts, AreGermanWithoutANumber) {
    const std::string text = FileErrorText(GetParam().error);
    if (*GetParam().text) {
        EXPECT_EQ(text, GetParam().text);
    }
    // These two checks apply to each listed error, with or without a fixed wording. The digit
    // search catches a fallback that merely prints the error number.
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find_first_of("0123456789"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    FileAccess, FileErrorTexts,
    ::testing::Values(ErrorText{"EACCES", EACCES, "Zugriff verweigert"},
                      ErrorText{"EPERM", EPERM, "Zugriff verweigert"},
                      ErrorText{"ENOENT", ENOENT, "Pfad nicht gefunden"},
                      ErrorText{"ENOTDIR", ENOTDIR, "Pfad nicht gefunden"},
                      ErrorText{"ENOSPC", ENOSPC, "Datenträger voll"},
                      ErrorText{"EDQUOT", EDQUOT, "Speicherplatz-Kontingent überschritten"},
                      ErrorText{"EROFS", EROFS, "Datenträger ist schreibgeschützt"},
                      ErrorText{"EISDIR", EISDIR, "Der Name bezeichnet ein Verzeichnis"},
                      ErrorText{"ENODEV", ENODEV, "Der Name bezeichnet keine gewöhnliche Datei"},
                      ErrorText{"ENAMETOOLONG", ENAMETOOLONG, "Dateiname zu lang"},
                      ErrorText{"ELOOP", ELOOP,
                                "Zu viele Ebenen symbolischer Verknüpfungen (Schleife)"},
                      ErrorText{"EFBIG", EFBIG, "Datei zu groß"},
                      ErrorText{"EIO", EIO, "Ein-/Ausgabefehler"}, ErrorText{"ENXIO", ENXIO, ""},
                      ErrorText{"EOVERFLOW", EOVERFLOW, ""}, ErrorText{"EMFILE", EMFILE, ""},
                      ErrorText{"ENFILE", ENFILE, ""}, ErrorText{"ENOMEM", ENOMEM, ""},
                      ErrorText{"EEXIST", EEXIST, ""}, ErrorText{"ETXTBSY", ETXTBSY, ""},
                      ErrorText{"EBUSY", EBUSY, ""}, ErrorText{"EAGAIN", EAGAIN, ""},
                      ErrorText{"ENOLCK", ENOLCK, ""}, ErrorText{"EXDEV", EXDEV, ""},
                      ErrorText{"EINVAL", EINVAL, ""}, ErrorText{"EILSEQ", EILSEQ, ""},
                      ErrorText{"EMLINK", EMLINK, ""}, ErrorText{"EOPNOTSUPP", EOPNOTSUPP, ""},
                      ErrorText{"ESTALE", ESTALE, ""}, ErrorText{"ETIMEDOUT", ETIMEDOUT, ""},
                      ErrorText{"EHOSTDOWN", EHOSTDOWN, ""}, ErrorText{"EINTR", EINTR, ""},
                      ErrorText{"EBADF", EBADF, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what a save keeps

TEST(SaveKeeps, OwnerAndGroup) {
    // Changing a file's owner needs root, so an ordinary run skips this test.
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    TempDir dir;
    const std::string p = dir.write("verein.dam", "alt\r\n");
    ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    ::chmod(p.c_str(), 0664);
    // The saving process is root here. A replacement file would belong to root unless the save
    // passes on the old owner, group and mode.
    WriteModelFile(p, model("neu"));
    const struct stat st = statOf(p);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0664u);
    EXPECT_EQ(*ReadModelFile(p).texts, model("neu"));
}

// An access list (user "nobody" may read) in the kernel's binary form, and a
// user attribute: both stay byte for byte.
std::string accessList() {
    std::string acl;
    const auto u32 = [&](std::uint32_t v) {
        // Writes the lowest byte first whatever the host's byte order, because the kernel defines
        // this attribute as little-endian.
        for (int i = 0; i < 4; ++i) acl += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    const auto entry = [&](std::uint16_t tag, std::uint16_t perm, std::uint32_t id) {
        acl += static_cast<char>(tag & 0xFF);
        acl += static_cast<char>(tag >> 8);
        acl += static_cast<char>(perm & 0xFF);
        acl += static_cast<char>(perm >> 8);
        u32(id);
    };
    // One 32-bit word comes first, then five entries of 8 bytes each, 44 bytes in all. The kernel
    // expects the entries in this order and requires a mask as soon as a single user is named.
    // Entries that name nobody in particular carry 0xFFFFFFFF as their id.
    u32(2);
    entry(0x01, 6, 0xFFFFFFFF); // owner rw
    entry(0x02, 4, 65534);      // user nobody r
    entry(0x04, 4, 0xFFFFFFFF); // group r
    entry(0x10, 4, 0xFFFFFFFF); // mask r
    entry(0x20, 0, 0xFFFFFFFF); // others nothing
    return acl;
}

std::string attribute(const std::string& p, const char* name) {
    // 256 bytes are ample for the 44-byte list. A missing attribute, or one too large for the
    // buffer, comes back as "(none)", which differs from an attribute that is present but empty.
    std::string v(256, '\0');
    const ssize_t n = ::getxattr(p.c_str(), name, v.data(), v.size());
    return n < 0 ? "(none)" : v.substr(0, static_cast<std::size_t>(n));
}

TEST(SaveKeeps, ExtendedAttributesAndAccessLists) {
    TempDir dir;
    const std::string p = dir.write("acl.dam", "alt\r\n");
    const std::string acl = accessList();
    // The length 6 leaves out the terminating null of "Verein". If either attribute cannot be set,
    // the test is skipped, since there would be nothing to keep.
    if (::setxattr(p.c_str(), "user.kalmora.herkunft", "Verein", 6, 0) != 0 ||
        ::setxattr(p.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
        GTEST_SKIP() << "the file system keeps no extended attributes";
    WriteModelFile(p, model("neu"));
    EXPECT_EQ(attribute(p, "user.kalmora.herkunft"), "Verein");
    EXPECT_EQ(attribute(p, "system.posix_acl_access"), acl);
    // With a mask in the list, the group bits of the mode show the mask: 6 for the owner, 4 for
    // the mask, 0 for others.
    EXPECT_EQ(statOf(p).st_mode & 0777, 0640u);
}

TEST(SaveKeeps, HardLinksOneFile) {
    TempDir dir;
    const std::string a = dir.write("a.dam", "alt\r\n");
    const std::string b = dir.path("b.dam");
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    // Replacing the file by renaming a new one over it would leave b.dam with the old content. The
    // save has to write into the existing file, which the equal inode numbers and the link count
    // of 2 confirm.
    WriteModelFile(a, model("neu"));
    EXPECT_EQ(readBytes(b), FormatModelFile(model("neu")));
    EXPECT_EQ(statOf(a).st_ino, statOf(b).st_ino);
    EXPECT_EQ(statOf(a).st_nlink, 2u);
    EXPECT_EQ(entries(dir), 2u);
    // A shorter content leaves nothing of the longer one behind.
    WriteModelFile(b, ModelTexts{});
    EXPECT_EQ(readBytes(a), FormatModelFile(ModelTexts{}));
}

// ---- links and names

TEST(SaveLinks, DanglingLinkCreatesItsTarget) {
    TempDir dir;
    fs::create_directory(dir.path("modelle"));
    const std::string link = dir.path("link.dam");
    // The target is relative, so it has to be resolved from the folder of the link and not from
    // the working directory. Its folder exists already; only the file is missing.
    fs::create_symlink("modelle/ziel.dam", link);
    WriteModelFile(link, model("neu"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(dir.path("modelle/ziel.dam")), FormatModelFile(model("neu")));
    // The link and the folder are the two entries. A temporary file left beside the link would
    // make three.
    EXPECT_EQ(entries(dir), 2u);
}

TEST(SaveLinks, LinkLoopFailsWithAMessage) {
    TempDir dir;
    const std::string a = dir.path("a.dam"), b = dir.path("b.dam");
    // Each link points to the other, so following them never reaches a file. Saving, reading a
    // model and loading an airfoil must all report the same cause.
    fs::create_symlink("b.dam", a);
    fs::create_symlink("a.dam", b);
    const std::string cause = "Zu viele Ebenen symbolischer Verknüpfungen (Schleife)";
    EXPECT_EQ(messageOf([&] { WriteModelFile(a, model("neu")); }), saveError(a, cause));
    EXPECT_EQ(messageOf([&] { ReadModelFile(a); }),
              "Die Modelldatei \"" + a + "\" kann nicht gelesen werden: " + cause);
    TProfil2 airfoil;
    EXPECT_EQ(messageOf([&] { (void)airfoil.LoadCoordinates(a); }),
              std::string(kFileUnreadablePrefix) + cause);
    // The failed save must not have replaced either link with an ordinary file.
    EXPECT_TRUE(fs::is_symlink(a));
    EXPECT_TRUE(fs::is_symlink(b));
    EXPECT_EQ(entries(dir), 2u);
}

class LongName : public ::testing::TestWithParam<std::size_t> {};

// The temporary file beside a name of up to 255 bytes must not exceed the limit.
TEST_P(LongName, IsSavedAndSavedAgain) {
    TempDir dir;
    // Multi-byte characters, so that a shortened name could cut one in two.
    std::string name;
    while (name.size() + 4 < GetParam()) name += name.size() % 3 ? "a" : "ö";
    // The loop alternates a two-byte and a one-byte character, so its length can differ from the
    // target. The resize sets it to the parameter minus 4, leaving room for ".dam"; for 255 that
    // is 251.
    name.resize(GetParam() - 4, 'b');
    name += ".dam";
    ASSERT_EQ(name.size(), GetParam());
    const std::string p = dir.path(name);
    WriteModelFile(p, model("eins"));
    // The first save creates the file and the second replaces it, so both ways are tried at each
    // length. Only the model itself may remain in the folder.
    WriteModelFile(p, model("zwei"));
    EXPECT_EQ(*ReadModelFile(p).texts, model("zwei"));
    EXPECT_EQ(entries(dir), 1u);
}

INSTANTIATE_TEST_SUITE_P(FileAccess, LongName, ::testing::Values(244, 245, 250, 254, 255),
                         [](const auto& info) { return std::to_string(info.param) + "Bytes"; });

TEST(SaveLinks, NameLongerThanTheLimitIsRefused) {
    TempDir dir;
    // 252 + 4 = 256 bytes, one more than the limit. The save has to refuse the name and must not
    // store under a shortened one.
    const std::string p = dir.path(std::string(252, 'x') + ".dam");
    EXPECT_EQ(messageOf([&] { WriteModelFile(p, model("neu")); }),
              saveError(p, "Dateiname zu lang"));
    EXPECT_EQ(entries(dir), 0u);
}

// ---- failures at each step

// Runs `check` in a child process (its limits and signals stay there) and
// returns its result.
bool passesInChild(const std::function<bool()>& check) {
    // The check reports through its return value, because a failed EXPECT inside the child would
    // not count in the parent. A failed fork counts as not passed.
    const pid_t child = ::fork();
    if (child < 0) return false;
    // _exit ends the child without running destructors or exit handlers, so it neither deletes the
    // parent's temporary folder nor continues with the remaining tests.
    if (child == 0) ::_exit(check() ? 0 : 1);
    int status = 0;
    // A child killed by a signal has no exit status, so it counts as a failure just like a nonzero
    // result.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SaveFails, BeyondTheFileSizeLimitWithItsCause) {
    TempDir dir;
    const std::string p = dir.write("segler.dam", "alt\r\n");
    EXPECT_TRUE(passesInChild([&] {
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write fail with EFBIG, which the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        // Both the soft and the hard limit are 16 bytes. An ordinary process cannot raise a hard
        // limit again, which is why this must happen in a child.
        const rlimit limit{16, 16};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return messageOf([&] { WriteModelFile(p, model("neu")); }) == saveError(p, "Datei zu groß");
    }));
    // This file has a single name, so the new content goes to a temporary file first. The old one
    // stays untouched and the unfinished one is removed.
    EXPECT_EQ(readBytes(p), "alt\r\n");
    EXPECT_EQ(entries(dir), 1u);
}

enum class Step { ReadPartWay, WritePartWay, Truncate, Flush };

// Passes each call on to the real file system except at the chosen step, where it sets errno and
// reports failure as the system call would. This reaches error paths that a real disk rarely
// produces on demand.
class FailingFileSystem : public FileSystem {
  public:
    explicit FailingFileSystem(Step step, int error) : step_(step), error_(error) {}
    long read(int fd, char* buffer, std::size_t size) override {
        if (step_ != Step::ReadPartWay) return FileSystem::read(fd, buffer, size);
        // The comma expression sets errno first and then returns -1. Unlike the other steps,
        // reading keeps failing from here on, since a read has nothing to restore.
        if (done_) return errno = error_, -1;
        done_ = true;
        return FileSystem::read(fd, buffer, std::min<std::size_t>(size, 8));
    }
    long write(int fd, const char* data, std::size_t size, std::uint64_t offset) override {
        // The first write stores only half, so the caller must come back for the rest, and that
        // second call fails. From the third call on writes work again, which allows the old
        // content to be restored.
        if (step_ != Step::WritePartWay || failed_)
            return FileSystem::write(fd, data, size, offset);
        if (done_) return failed_ = true, errno = error_, -1;
        done_ = true;
        return FileSystem::write(fd, data, size / 2, offset);
    }
    bool truncate(int fd, std::uint64_t size) override {
        // Fails on the first call only. Putting the old content back may need to truncate as well,
        // and that later call goes through.
        if (step_ == Step::Truncate && !failed_) return failed_ = true, errno = error_, false;
        return FileSystem::truncate(fd, size);
    }
    bool flush(int fd) override {
        if (step_ == Step::Flush && !failed_) return failed_ = true, errno = error_, false;
        return FileSystem::flush(fd);
    }

  private:
    Step step_;
    int error_;
    bool done_ = false;
    bool failed_ = false; // once: the old content may then be put back
};

struct InPlaceFault {
    const char* name;
    Step step;
    int error;
    const char* cause;
};

class InPlaceSave : public ::testing::TestWithParam<InPlaceFault> {};

// A file with two names is written in place; a failure puts the old content back.
TEST_P(InPlaceSave, FailurePutsTheOldContentBack) {
    TempDir dir;
    // The old text is longer than half of the new one, so a half-finished write leaves a mixture
    // of both. Only a real restoration makes the comparison below succeed.
    const std::string old = "alter Inhalt, länger als der halbe neue\r\n";
    const std::string a = dir.write("a.dam", old);
    const std::string b = dir.path("b.dam");
    // The second name is what makes the save write in place; with one name the old content would
    // not be touched before the end.
    ASSERT_EQ(::link(a.c_str(), b.c_str()), 0);
    FailingFileSystem failing(GetParam().step, GetParam().error);
    EXPECT_EQ(messageOf([&] { WriteModelFile(a, model("neu"), failing); }),
              saveError(a, GetParam().cause));
    EXPECT_EQ(readBytes(a), old);
    // Restoring must also happen within the same file. A fresh copy under a.dam would have the
    // right bytes but would separate the two names.
    EXPECT_EQ(statOf(a).st_ino, statOf(b).st_ino);
    EXPECT_EQ(entries(dir), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    FileAccess, InPlaceSave,
    ::testing::Values(InPlaceFault{"WritePartWay", Step::WritePartWay, ENOSPC, "Datenträger voll"},
                      InPlaceFault{"Truncate", Step::Truncate, EIO, "Ein-/Ausgabefehler"},
                      InPlaceFault{"Flush", Step::Flush, EDQUOT,
                                   "Speicherplatz-Kontingent überschritten"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFails, PartWayWithItsCause) {
    TempDir dir;
    const std::string m = dir.write("segler.dam", "Segler\r\n2\r\n");
    // The first read delivers 8 bytes, exactly "Segler" with its line end. What arrived looks like
    // a complete first line, so the failure must be reported and not taken for the end of a short
    // file.
    FailingFileSystem failing(Step::ReadPartWay, EIO);
    EXPECT_EQ(messageOf([&] { ReadModelFile(m, failing); }),
              "Die Modelldatei \"" + m + "\" kann nicht gelesen werden: Ein-/Ausgabefehler");
    const std::string d = dir.write("profil.dat", "Profil\n1 0\n0 0\n1 0\n");
    FailingFileSystem failingToo(Step::ReadPartWay, ESTALE);
    TProfil2 airfoil;
    // The wording for ESTALE is not fixed by the table above, so the expected cause is taken from
    // FileErrorText itself.
    EXPECT_EQ(messageOf([&] { (void)airfoil.LoadCoordinates(d, failingToo); }),
              std::string(kFileUnreadablePrefix) + FileErrorText(ESTALE));
}

// Names that are no valid UTF-8 (Latin-1 from an old disk) are bytes like any other.
TEST(FileNames, NotValidUtf8AreReadAndSaved) {
    TempDir dir;
    const std::string p = dir.path("M\xF6we.dam");
    // The name holds ö as one Latin-1 byte while the text inside holds it as two UTF-8 bytes. Each
    // must come through unchanged, without one being converted to suit the other.
    WriteModelFile(p, model("M\xC3\xB6we"));
    EXPECT_EQ(*ReadModelFile(p).texts, model("M\xC3\xB6we"));
    TProfil2 airfoil;
    // The literal is split because f is a hexadecimal digit: written in one piece, the escape
    // would take it in as part of the number.
    const std::string d = dir.write("Pr\xF6"
                                    "fil.dat",
                                    "Profil\n1 0\n0 0.05\n0 -0.05\n1 0\n");
    EXPECT_EQ(airfoil.LoadCoordinates(d), LoadOutcome::Complete);
    EXPECT_EQ(airfoil.fileName, "Pr\xF6"
                                "fil.dat");
}

} // namespace

#endif
