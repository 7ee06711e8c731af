// Files as they come from forums, club mates and old disks: unreadable ones,
// binary garbage, NUL bytes, a 10 MB line, far too many points or lines. Both
// readers give either the content or one of their own messages, and a message
// never carries more than a short piece of the file; a save that cannot be done
// leaves the previous file as it was.
#include "airfoil/t_prof.h"
#include "calc/errors.h"
#include "modelfile/model_file.h"
#include "tests/support/error_message.h"
#ifndef _WIN32 // fork, setuid
#include "tests/support/ordinary_user.h"
#endif
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#ifndef _WIN32 // modes, fifos
#include <sys/stat.h>
#endif

using namespace kalmora;
using kalmora::testing::messageOf;
using kalmora::testing::readBytes;
using kalmora::testing::TempDir;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;
// Longer messages than this would only fill the message box with file content.
constexpr std::size_t kLongestMessage = 200;

std::string garbage(std::size_t size, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

#ifndef _WIN32 // modes
// A folder an ordinary user may enter, for the checks run as one.
void openToEveryone(const TempDir& dir) {
    ::chmod(dir.path("").c_str(), 0777);
}
#endif

// ---- airfoil coordinate files

struct AirfoilFault {
    const char* name;
    std::function<std::string()> bytes;
    // The whole message, or its start for a conversion error; "" for a file that
    // loads and evaluates, nullptr where any of the reader's own errors will do.
    const char* error;
};

void PrintTo(const AirfoilFault& c, std::ostream* os) {
    *os << c.name;
}

std::string pointLines(int count) {
    std::string s = "viele Punkte\n";
    for (int i = 0; i < count; ++i) s += "0.5 0.01\n";
    return s;
}

class AirfoilFile : public ::testing::TestWithParam<AirfoilFault> {};

TEST_P(AirfoilFile, LoadsOrFailsWithAShortMessageAndEvaluatesSafely) {
    TempDir dir;
    const std::string path = dir.write("profil.dat", GetParam().bytes());
    TProfil2 airfoil;
    const std::string message = messageOf([&] {
        (void)airfoil.LoadCoordinates(path);
        airfoil.Evaluate();
    });
    if (const char* error = GetParam().error; error && *error == '\0') {
        EXPECT_EQ(message, "");
    } else if (error) {
        EXPECT_EQ(message.rfind(error, 0), 0u) << message.substr(0, kLongestMessage);
    }
    EXPECT_LE(message.size(), kLongestMessage);
    EXPECT_TRUE(std::isfinite(airfoil.zeroLiftAngle));
    EXPECT_TRUE(std::isfinite(airfoil.zeroMomentCoefficient));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AirfoilFile,
    ::testing::Values(
        AirfoilFault{"BinaryGarbage", [] { return garbage(64 * 1024, 1); }, nullptr},
        AirfoilFault{"NulBytesInANumber",
                     [] { return std::string("NUL\n1 0\n0.5\0 0.1\n0 0\n", 20); }, nullptr},
        AirfoilFault{"OnlyNulBytes", [] { return std::string(4096, '\0'); }, kNoCoordinates},
        AirfoilFault{
            "TenMegabyteHeader",
            [] { return std::string(kTenMegabytes, 'h') + "\n1 0\n0 0.05\n0 -0.05\n1 0\n"; }, ""},
        AirfoilFault{"TenMegabyteNumber",
                     [] { return "h\n1 0\n" + std::string(kTenMegabytes, '7') + "x 0\n"; },
                     "Zeile 3 ("},
        AirfoilFault{"SeventyThousandPoints", [] { return pointLines(70000); }, kTooManyPoints}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef _WIN32 // modes, owners, fifos and devices are POSIX
TEST(AirfoilFile, WithoutReadPermissionIsDenied) {
    TempDir dir;
    openToEveryone(dir);
    const std::string path = dir.write("geheim.dat", "h\n1 0\n0 0\n1 0\n");
    ::chmod(path.c_str(), 0200);
    EXPECT_TRUE(kalmora::testing::passesAsOrdinaryUser([&] {
        TProfil2 airfoil;
        return messageOf([&] { (void)airfoil.LoadCoordinates(path); }) ==
               std::string(kFileUnreadablePrefix) + "Zugriff verweigert";
    }));
}
#endif

// ---- model files

#ifndef _WIN32 // modes, owners, fifos and devices are POSIX
TEST(ModelFileFaults, UnreadableFilesNameTheCause) {
    TempDir dir;
    openToEveryone(dir);
    const std::string path = dir.write("geheim.dam", "Segler\r\n");
    ::chmod(path.c_str(), 0200);
    EXPECT_TRUE(kalmora::testing::passesAsOrdinaryUser([&] {
        return messageOf([&] { ReadModelFile(path); }) ==
               "Die Modelldatei \"" + path + "\" kann nicht gelesen werden: Zugriff verweigert";
    }));
}
#endif

// Whatever a file holds reads as some model that is saved and read back unchanged.
void expectSavedAsRead(const TempDir& dir, const ModelFileContents& read) {
    ASSERT_TRUE(read.texts);
    const std::string copy = dir.path("kopie.dam");
    WriteModelFile(copy, *read.texts);
    EXPECT_EQ(*ReadModelFile(copy).texts, *read.texts);
}

TEST(ModelFileFaults, BinaryGarbageReadsAsSomeModel) {
    TempDir dir;
    const ModelFileContents read = ReadModelFile(dir.write("müll.dam", garbage(256 * 1024, 2)));
    expectSavedAsRead(dir, read);
}

TEST(ModelFileFaults, NulBytesStayInTheirTexts) {
    TempDir dir;
    const std::string name("Seg\0ler", 7);
    const ModelFileContents read = ReadModelFile(dir.write(
        "nullbytes.dam", name + std::string("\r\n2\r\n\0\r\n", 7) + std::string(3, '\0')));
    ASSERT_TRUE(read.texts);
    EXPECT_EQ((*read.texts)[0], name);
    EXPECT_EQ((*read.texts)[2], std::string(1, '\0'));
    EXPECT_EQ((*read.texts)[3], std::string(3, '\0'));
    expectSavedAsRead(dir, read);
}

// A name that fills a whole 1 MiB file is kept whole; one byte more and the
// file is no model: refused before it is read, and such a model is not saved.
TEST(ModelFileFaults, LongestFileIsKeptWholeLargerIsRefused) {
    TempDir dir;
    ModelTexts texts;
    texts[1] = "1";
    texts[0] = std::string(kMaxModelFileBytes - 61, 'M');
    const std::string path = dir.write("lang.dam", FormatModelFile(texts));
    ASSERT_EQ(fs::file_size(path), kMaxModelFileBytes);
    const ModelFileContents read = ReadModelFile(path);
    ASSERT_TRUE(read.texts);
    EXPECT_EQ(*read.texts, texts);
    expectSavedAsRead(dir, read);

    const std::string tooLarge =
        "\" wird nicht geöffnet: Mit mehr als 1 MiB ist sie keine Modelldatei.";
    texts[0] += 'M';
    EXPECT_EQ(
        messageOf([&] { WriteModelFile(path, texts); }),
        "Die Modelldatei \"" + path +
            "\" kann nicht gespeichert werden: Mit mehr als 1 MiB wäre sie keine Modelldatei.");
    EXPECT_EQ(fs::file_size(path), kMaxModelFileBytes);
    for (const char* big : {"lang.dam", "nullbytes.dam"}) {
        const std::string file =
            dir.write(big, std::string(kMaxModelFileBytes + 1, big[0] == 'n' ? '\0' : 'M'));
        EXPECT_EQ(messageOf([&] { ReadModelFile(file); }), "Die Datei \"" + file + tooLarge);
    }
}

// 10 000 lines are 333 full records and ten lines of another: the last record
// wins, its missing lines empty.
TEST(ModelFileFaults, TenThousandLinesGiveTheLastRecord) {
    TempDir dir;
    std::string bytes;
    for (int i = 1; i <= 10000; ++i) bytes.append("z").append(std::to_string(i)).append("\r\n");
    const ModelFileContents read = ReadModelFile(dir.write("viele.dam", bytes));
    ASSERT_TRUE(read.texts);
    ModelTexts expected;
    for (int i = 0; i < 10; ++i)
        expected[static_cast<std::size_t>(i)] = std::string("z").append(std::to_string(9991 + i));
    EXPECT_EQ(*read.texts, expected);
}

#ifndef _WIN32 // modes, owners, fifos and devices are POSIX
// A folder the user may not write to: a writable file there is written in
// place (the same file, nothing left beside it); a new file cannot be made.
TEST(ModelFileFaults, SavingIntoAnUnwritableFolderWritesInPlace) {
    TempDir dir;
    const std::string path = dir.write("segler.dam", "alt\r\n");
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.path("").c_str(), 0555);
    ModelTexts texts;
    texts[0] = "neu";
    struct stat before {};
    ::stat(path.c_str(), &before);
    const std::string fresh = dir.path("neu.dam");
    EXPECT_TRUE(kalmora::testing::passesAsOrdinaryUser([&] {
        return messageOf([&] { WriteModelFile(path, texts); }).empty() &&
               messageOf([&] { WriteModelFile(fresh, texts); }) ==
                   "Die Modelldatei \"" + fresh +
                       "\" kann nicht gespeichert werden: Zugriff verweigert";
    }));
    ::chmod(dir.path("").c_str(), 0700);
    EXPECT_EQ(readBytes(path), FormatModelFile(texts));
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path("")), fs::directory_iterator()), 1);
}
#endif

#ifndef _WIN32 // modes, owners, fifos and devices are POSIX
// In a shared folder with the sticky bit (like /tmp) no one may replace
// another's file; a file the user may write is written in place.
TEST(ModelFileFaults, SavingAnothersWritableFileInAStickyFolderWritesInPlace) {
    TempDir dir;
    const std::string path = dir.write("gemeinsam.dam", "alt\r\n");
    ::chmod(path.c_str(), 0666);
    ::chmod(dir.path("").c_str(), 01777);
    ModelTexts texts;
    texts[0] = "neu";
    struct stat before {};
    ::stat(path.c_str(), &before);
    EXPECT_TRUE(kalmora::testing::passesAsOrdinaryUser(
        [&] { return messageOf([&] { WriteModelFile(path, texts); }).empty(); }));
    EXPECT_EQ(readBytes(path), FormatModelFile(texts));
    struct stat after {};
    ::stat(path.c_str(), &after);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path("")), fs::directory_iterator()), 1);
}
#endif

#ifndef _WIN32 // modes, owners, fifos and devices are POSIX
// A pipe (or a device) of that name is not replaced by a plain file.
TEST(ModelFileFaults, SavingOverAPipeIsRefused) {
    TempDir dir;
    const std::string path = dir.path("rohr.dam");
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    EXPECT_EQ(messageOf([&] { WriteModelFile(path, ModelTexts{}); }),
              "Die Modelldatei \"" + path +
                  "\" kann nicht gespeichert werden: Der Name bezeichnet keine gewöhnliche Datei");
    EXPECT_TRUE(fs::is_fifo(path));
}
#endif

#ifndef _WIN32 // modes, owners, fifos and devices are POSIX
// A pipe or a device given as the file is refused at once: reading it would wait
// for a writer or never end.
TEST(FileFaults, PipesAndDevicesAreNotRead) {
    TempDir dir;
    const std::string pipe = dir.path("rohr");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    for (const std::string& path : {pipe, std::string("/dev/zero")}) {
        EXPECT_EQ(messageOf([&] { ReadModelFile(path); }),
                  "Die Modelldatei \"" + path +
                      "\" kann nicht gelesen werden: Der Name bezeichnet keine gewöhnliche Datei");
        TProfil2 airfoil;
        EXPECT_EQ(messageOf([&] { (void)airfoil.LoadCoordinates(path); }),
                  std::string(kFileUnreadablePrefix) +
                      "Der Name bezeichnet keine gewöhnliche Datei");
    }
}
#endif

} // namespace
