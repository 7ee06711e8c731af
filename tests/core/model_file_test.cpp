// Model files: the line and record rules, the character sets, and saving that
// never damages the previous file.
#include "calc/errors.h"
#include "modelfile/model_file.h"
#ifndef _WIN32 // fork, setuid
#include "tests/support/ordinary_user.h"
#endif
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#ifndef _WIN32 // modes
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace kalmora;
using kalmora::testing::readBytes;
using kalmora::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// Thirty lines "a1".."a30" (or another prefix), joined with the given line end.
std::string lines(const std::string& prefix, const std::string& end, int count = 30) {
    std::string s;
    // The line end follows the last line as well. A text without a final line end has to be built
    // from one line fewer, with the last one added by hand.
    for (int i = 1; i <= count; ++i) s += prefix + std::to_string(i) + end;
    return s;
}

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Texts from count on stay empty. The count must not exceed thirty, the size of the array that is
// indexed here.
ModelTexts numbered(const std::string& prefix, int count = 30) {
    ModelTexts t;
    for (int i = 1; i <= count; ++i)
        t[static_cast<std::size_t>(i - 1)] = prefix + std::to_string(i);
    return t;
}

void writeBytes(const fs::path& p, const std::string& bytes) {
    // Binary mode keeps the platform from translating line ends, which the tests compare byte for
    // byte. The stream closes on return, so the content can be read back at once.
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Only a FileError is turned into text; another exception passes through and fails the test. The
// fixed text for no error makes a missing failure show up in the comparison.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FileError& e) {
        return e.what();
    }
    return "(no error)";
}

} // namespace

// ---- line and record rules

struct RecordCase {
    const char* name;
    std::string bytes;
    // No value means the file holds no model. That differs from ModelTexts{}, a model whose thirty
    // texts are all empty.
    std::optional<ModelTexts> expected;
};

class RecordRule : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordRule, ReadsTheModelTheFileHolds) {
    const ModelFileContents c = ParseModelFile(GetParam().bytes);
    // Presence is compared first, and fatally, so the check below can read both values.
    ASSERT_EQ(c.texts.has_value(), GetParam().expected.has_value());
    if (c.texts) {
        EXPECT_EQ(*c.texts, *GetParam().expected);
    }
}

ModelTexts firstOnly(const std::string& text) {
    ModelTexts t;
    t[0] = text;
    return t;
}

ModelTexts partial(const std::string& prefix, int count) {
    ModelTexts t = numbered(prefix, count);
    return t;
}

// A record is thirty lines, and the last one begun is the model. After a full record, blank lines
// alone do not begin another unless there are thirty of them: one "\r\n" after the a lines leaves
// a1 to a30, thirty of them give an empty model, and "neu" begins a record whose other lines are
// empty. The byte 1A ends the text, so the b lines behind it are not read.
INSTANTIATE_TEST_SUITE_P(
    ModelFile, RecordRule,
    ::testing::Values(
        RecordCase{"CrLf", lines("a", "\r\n"), numbered("a")},
        RecordCase{"CrOnly", lines("a", "\r"), numbered("a")},
        RecordCase{"LfOnly", lines("a", "\n"), numbered("a")},
        RecordCase{"LastLineWithoutEnd", lines("a", "\r\n", 29) + "a30", numbered("a")},
        RecordCase{"LfCrIsTwoLineEnds", "x\n\ry\r\n",
                   [] {
                       // LF ends "x", the CR after it ends an empty second line, and "y" is the
                       // third, at index 2. Only CR followed by LF counts as one line end.
                       ModelTexts t;
                       t[0] = "x";
                       t[2] = "y";
                       return t;
                   }()},
        RecordCase{"SubEndsTheText", lines("a", "\r\n", 10) + "\x1A" + lines("b", "\r\n"),
                   partial("a", 10)},
        RecordCase{"FewerLinesLeaveTheRestEmpty", lines("a", "\r\n", 5), partial("a", 5)},
        RecordCase{"EmptyFileHoldsNoModel", "", std::nullopt},
        RecordCase{"OnlySubHoldsNoModel", "\x1A" + lines("a", "\r\n"), std::nullopt},
        RecordCase{"OneEmptyLineIsAnEmptyModel", "\r\n", ModelTexts{}},
        RecordCase{"ABlankSecondRecordIsARecord", lines("a", "\r\n") + repeat("\r\n", 30),
                   ModelTexts{}},
        RecordCase{"ThirtyEmptyLinesAreAnEmptyModel", repeat("\r\n", 30), ModelTexts{}},
        RecordCase{"BlankLinesAfterTheRecordAreIgnored", lines("a", "\r\n") + "\r\n",
                   numbered("a")},
        RecordCase{"BlankLinesWithSpacesAreIgnoredToo", lines("a", "\r\n") + "  \r\n\t\n",
                   numbered("a")},
        RecordCase{"TextAfterTheRecordStartsANewOne", lines("a", "\r\n") + "neu\r\n",
                   firstOnly("neu")},
        RecordCase{"LaterCompleteRecordWins", lines("a", "\r\n") + lines("b", "\r\n"),
                   numbered("b")},
        RecordCase{"BlankLinesAfterTheSecondRecordAreIgnored",
                   lines("a", "\r\n") + lines("b", "\r\n") + "\r\n", numbered("b")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModelFile, TextsKeepTheirBlanksAndOtherBytes) {
    // Blanks at either end are kept, and the empty third line keeps its place, so the fourth text
    // is found at index 3.
    const ModelFileContents c = ParseModelFile("  Segler 1  \r\n\t2\r\n\r\n;#$%\r\n");
    ASSERT_TRUE(c.texts);
    EXPECT_EQ((*c.texts)[0], "  Segler 1  ");
    EXPECT_EQ((*c.texts)[1], "\t2");
    EXPECT_EQ((*c.texts)[2], "");
    EXPECT_EQ((*c.texts)[3], ";#$%");
}

// ---- character sets

TEST(ModelFileCharset, EightBitFilesReadAsWindows1252) {
    // The literal is split after \xE4 because a hex escape takes in all hex digits that follow,
    // and the f of "fin" is one.
    const ModelFileContents c = ParseModelFile("M\xFCller \x80 \x84Gr\xE4"
                                               "fin\x93\r\n\x81\r\n");
    ASSERT_TRUE(c.texts);
    EXPECT_EQ(c.encoding, ModelFileEncoding::Windows1252);
    EXPECT_EQ((*c.texts)[0], "Müller € „Gräfin“");
    // A byte the code page leaves undefined is kept, and written back as it was.
    EXPECT_EQ((*c.texts)[1], "\xC2\x81");
    // The first two lines take 22 bytes, 17 + 2 and 1 + 2. The comparison stops there because the
    // writer goes on with the line ends of the empty texts.
    EXPECT_EQ(FormatModelFile(*c.texts).substr(0, 22), "M\xFCller \x80 \x84Gr\xE4"
                                                       "fin\x93\r\n\x81\r\n");
}

TEST(ModelFileCharset, Utf8FilesReadAsUtf8) {
    const ModelFileContents c = ParseModelFile("Müller Ω\r\n\r\n");
    ASSERT_TRUE(c.texts);
    // The bytes are valid UTF-8 and go beyond ASCII, which is what makes the reader choose this
    // encoding.
    EXPECT_EQ(c.encoding, ModelFileEncoding::Utf8);
    EXPECT_EQ((*c.texts)[0], "Müller Ω");
    // A byte order mark in front is no part of the model name.
    EXPECT_EQ((*ParseModelFile("\xEF\xBB\xBFMüller\r\n").texts)[0], "Müller");
    // Only a mark at the very start of the file is dropped. Here the same bytes begin the second
    // record, so they stay part of its name.
    EXPECT_EQ((*ParseModelFile(lines("a", "\r\n") + "\xEF\xBB\xBFMüller\r\n").texts)[0],
              "\xEF\xBB\xBFMüller");
    // Plain ASCII and broken UTF-8 are 8-bit text.
    EXPECT_EQ(ParseModelFile("abc\r\n").encoding, ModelFileEncoding::Windows1252);
    // The lone E4 makes the text invalid as UTF-8, so all of it is read as 8-bit text: C3 A4
    // becomes two characters, not "ä".
    EXPECT_EQ((*ParseModelFile("\xC3\xA4 \xE4\r\n").texts)[0], "Ã¤ ä");
}

TEST(ModelFileCharset, WritesWindows1252AndUtf8OnlyWhenNeeded) {
    ModelTexts t;
    t[0] = "Nurflügel „Ä“ €";
    ModelFileEncoding enc{};
    std::string bytes = FormatModelFile(t, &enc);
    EXPECT_EQ(enc, ModelFileEncoding::Windows1252);
    EXPECT_EQ(bytes.substr(0, 17), "Nurfl\xFCgel \x84\xC4\x93 \x80\r\n");
    // Fifteen characters of one byte each, and thirty line ends of two bytes, since empty texts
    // are written as lines too.
    EXPECT_EQ(bytes.size(), 15 + 30 * 2u);

    // One character outside the code page, in any of the thirty texts, switches the whole file to
    // UTF-8. A file has one encoding.
    t[27] = "Ω-Profil";
    bytes = FormatModelFile(t, &enc);
    EXPECT_EQ(enc, ModelFileEncoding::Utf8);
    // The first bytes are those of the name, so no byte order mark is written. The same text now
    // takes 23 bytes plus the line end, where it took 15 before.
    EXPECT_EQ(bytes.substr(0, 25), "Nurflügel „Ä“ €\r\n");
    const ModelFileContents back = ParseModelFile(bytes);
    EXPECT_EQ(back.encoding, ModelFileEncoding::Utf8);
    EXPECT_EQ(*back.texts, t);
}

TEST(ModelFileCharset, TextsThatWouldReadAsSomethingElseAreWrittenAsUtf8) {
    ModelTexts t;
    t[0] = "Ã¤"; // in Windows-1252 the bytes C3 A4, which are UTF-8 for "ä"
    ModelFileEncoding enc{};
    // The writer has to consider how its own bytes would be read back: all characters fit
    // Windows-1252, yet the result would come back as "ä". The encoding is checked after this line
    // because the call fills it in.
    EXPECT_EQ(*ParseModelFile(FormatModelFile(t, &enc)).texts, t);
    EXPECT_EQ(enc, ModelFileEncoding::Utf8);
    t[0] = "\xEF\xBB\xBFName"; // a name that starts with a byte order mark keeps it
    // The reader drops one leading mark, so a file that began with just the name's own bytes would
    // lose it.
    EXPECT_EQ(*ParseModelFile(FormatModelFile(t)).texts, t);
}

TEST(ModelFile, LineBreaksInsideATextCannotShiftTheLines) {
    ModelTexts t = numbered("a");
    t[0] = "zwei\r\nZeilen\nund\rEnde\x1A.";
    const std::string bytes = FormatModelFile(t);
    const ModelFileContents back = ParseModelFile(bytes);
    ASSERT_TRUE(back.texts);
    // CR LF, LF and CR each become one space, and so does 1A, which would otherwise end the text
    // for the reader. Written raw, the three breaks would push the other texts down by three
    // lines.
    EXPECT_EQ((*back.texts)[0], "zwei Zeilen und Ende .");
    for (std::size_t i = 1; i < 30; ++i) EXPECT_EQ((*back.texts)[i], t[i]);
}

// ---- files on disk

TEST(ModelFileDisk, RoundTripKeepsEveryTextAndWritesCrLf) {
    TempDir dir;
    const fs::path p = dir.root() / "modell.dam";
    ModelTexts t = numbered("x");
    // The texts set here are the ones easily lost on the way: outer blanks, an empty text, a
    // single blank, letters beyond ASCII and an empty last line.
    t[0] = "  Höhenleitwerk-Test  ";
    t[4] = "";
    t[12] = " ";
    t[26] = "Eppler-ähnlich ß";
    t[29] = "";
    EXPECT_EQ(WriteModelFile(p.string(), t), ModelFileEncoding::Windows1252);
    const std::string bytes = readBytes(p);
    EXPECT_EQ(bytes.substr(0, 24), "  H\xF6henleitwerk-Test  \r\n");
    // The last text is empty but still gets its line end, directly after that of the line before.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_EQ(*ReadModelFile(p.string()).texts, t);

    t[6] = "Łódź ✓"; // outside Windows-1252
    // This saves over the file written above, so the encoding changes with the content and is not
    // taken from the old file.
    EXPECT_EQ(WriteModelFile(p.string(), t), ModelFileEncoding::Utf8);
    const ModelFileContents back = ReadModelFile(p.string());
    EXPECT_EQ(back.encoding, ModelFileEncoding::Utf8);
    EXPECT_EQ(*back.texts, t);
    // The directory holds nothing but the model: no temporary file is left after two saves.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"modell.dam"});
}

#ifndef _WIN32 // modes and owners are POSIX; Windows: win_file_access_test
TEST(ModelFileDisk, SavingKeepsPermissionsAndLinks) {
    TempDir dir;
    const fs::path real = dir.root() / "echt.dam";
    const fs::path link = dir.root() / "link.dam";
    writeBytes(real, "alt\r\n");
    ::chmod(real.c_str(), 0640);
    fs::create_symlink(real, link);
    // The save goes through the link. Renaming a new file onto the link's own path would replace
    // the link and leave the real file with its old content.
    WriteModelFile(link.string(), numbered("n"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(*ReadModelFile(real.string()).texts, numbered("n"));
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    // The mask takes the file type out of the mode and keeps the permission bits. The new content
    // must carry the old file's 0640, not the mode of a newly created file.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}
#endif

TEST(ModelFileDisk, FailuresNameTheCause) {
    TempDir dir;
    // A missing file gives this short text without the path, unlike the other failures here.
    EXPECT_EQ(errorOf([&] { ReadModelFile((dir.root() / "fehlt.dam").string()); }),
              "Datei nicht gefunden");
    EXPECT_EQ(errorOf([&] { ReadModelFile(dir.root().string()); }),
              "Die Modelldatei \"" + dir.root().string() +
                  "\" kann nicht gelesen werden: Der Name bezeichnet ein Verzeichnis");

    // A directory in the path that is really a file.
    const fs::path file = dir.root() / "datei";
    writeBytes(file, "x");
    const std::string inside = (file / "modell.dam").string();
    // A file used as a directory gives the same cause as a directory that does not exist, checked
    // next.
    EXPECT_EQ(errorOf([&] { WriteModelFile(inside, numbered("a")); }),
              "Die Modelldatei \"" + inside +
                  "\" kann nicht gespeichert werden: Pfad nicht gefunden");
    const std::string missingDir = (dir.root() / "nicht da" / "m.dam").string();
    EXPECT_EQ(errorOf([&] { WriteModelFile(missingDir, numbered("a")); }),
              "Die Modelldatei \"" + missingDir +
                  "\" kann nicht gespeichert werden: Pfad nicht gefunden");
    // A directory of that name is never replaced.
    fs::create_directory(dir.root() / "ordner.dam");
    // Only the word for directory is looked for, not the full message.
    EXPECT_NE(errorOf([&] {
                  WriteModelFile((dir.root() / "ordner.dam").string(), numbered("a"));
              }).find("Verzeichnis"),
              std::string::npos);
    // Neither refused save left a temporary file, and the directory is still there.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"datei", "ordner.dam"}));
}

#ifndef _WIN32 // modes and owners are POSIX; Windows: win_file_access_test
TEST(ModelFileDisk, WriteProtectedFileIsNotReplaced) {
    TempDir dir;
    const fs::path p = dir.root() / "geschuetzt.dam";
    writeBytes(p, "alt\r\n");
    ::chmod(p.c_str(), 0444);
    ::chmod(dir.root().c_str(), 0777); // the folder itself would allow the save
    // Saved by an ordinary user (root may write anything).
    EXPECT_TRUE(kalmora::testing::passesAsOrdinaryUser([&] {
        // With the folder open to all, the refusal has to come from the file's own mode. Replacing
        // a file by renaming needs only rights on the folder, so the save must look at the file
        // itself.
        return errorOf([&] {
                   WriteModelFile(p.string(), numbered("n"));
               }).find("Zugriff verweigert") != std::string::npos;
    }));
    EXPECT_EQ(readBytes(p), "alt\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"geschuetzt.dam"});
}
#endif

// A file system that fails at one step of the save, after doing the real work
// up to there (so the temporary file really holds part of the model).
enum class FailAt { Create, WritePartWay, Flush, Close, Rename };

// Each override fails at its own step and passes the other calls on to the real file system. A
// failure sets errno as a system call would, because the message's cause comes from it.
class FailingFileSystem : public FileSystem {
  public:
    explicit FailingFileSystem(FailAt at) : at_(at) {}
    int createTemporary(std::string& t) override {
        // Out of space: a refused folder would be written in place instead.
        if (at_ == FailAt::Create) return errno = ENOSPC, -1;
        return FileSystem::createTemporary(t);
    }
    long write(int fd, const char* data, std::size_t size, std::uint64_t offset) override {
        // The first write stores half the data and returns that short count; the next one fails.
        // The caller must go on after a short write, or this fault would never be reached.
        if (at_ != FailAt::WritePartWay) return FileSystem::write(fd, data, size, offset);
        if (written_) return errno = ENOSPC, -1;
        written_ = true;
        return FileSystem::write(fd, data, size / 2, offset);
    }
    bool flush(int fd) override {
        if (at_ == FailAt::Flush) return errno = EIO, false;
        return FileSystem::flush(fd);
    }
    bool close(int fd) override {
        // The descriptor is really closed before the failure is reported, so the test leaks none
        // and the temporary file can be removed.
        const bool ok = FileSystem::close(fd);
        if (at_ == FailAt::Close) return errno = EIO, false;
        return ok;
    }
    bool rename(const std::string& from, const std::string& to) override {
        // Not refused permission: that would be written in place instead.
        if (at_ == FailAt::Rename) return errno = EIO, false;
        return FileSystem::rename(from, to);
    }

  private:
    FailAt at_;
    // Set by the first write and not reset, so an object serves for one save.
    bool written_ = false;
};

struct FaultCase {
    const char* name;
    FailAt at;
    const char* cause;
};

class SaveFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SaveFault, LeavesThePreviousFileByteForByte) {
    TempDir dir;
    const fs::path p = dir.root() / "segler.dam";
    const std::string previous = lines("alt ä ", "\r\n");
    writeBytes(p, previous);
    FailingFileSystem failing(GetParam().at);
    // The failing file system replaces the default one through the third argument; the rest of the
    // save runs as usual.
    const std::string message =
        errorOf([&] { WriteModelFile(p.string(), numbered("neu"), failing); });
    EXPECT_EQ(message, "Die Modelldatei \"" + p.string() +
                           "\" kann nicht gespeichert werden: " + GetParam().cause);
    EXPECT_EQ(readBytes(p), previous);
    // The temporary file has to be gone after a failure at any of the steps, also when it was
    // already complete and only the rename failed.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"segler.dam"});
}

INSTANTIATE_TEST_SUITE_P(
    ModelFile, SaveFault,
    ::testing::Values(FaultCase{"Create", FailAt::Create, "Datenträger voll"},
                      FaultCase{"WritePartWay", FailAt::WritePartWay, "Datenträger voll"},
                      FaultCase{"Flush", FailAt::Flush, "Ein-/Ausgabefehler"},
                      FaultCase{"Close", FailAt::Close, "Ein-/Ausgabefehler"},
                      FaultCase{"Rename", FailAt::Rename, "Ein-/Ausgabefehler"}),
    [](const auto& info) { return std::string(info.param.name); });
