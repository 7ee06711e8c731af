// File names beyond ASCII open and save on every system (UTF-8 inside, UTF-16
// for Windows), and what the Windows file layer does where POSIX has owners,
// modes and fifos: another program holding the file, the read-only attribute,
// further hard links, devices.
#include "airfoil/t_prof.h"
#include "calc/errors.h"
#include "modelfile/model_file.h"
#include "output/output_files.h"
#include "platform/file_access.h"
#include "platform/path_text.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/win_text.h"
#endif

namespace kalmora {
namespace {

using testing::messageOf;
using testing::readBytes;
using testing::TempDir;

ModelTexts numbered(const std::string& prefix) {
    ModelTexts t;
    for (std::size_t i = 0; i < t.size(); ++i) t[i] = prefix + std::to_string(i + 1);
    return t;
}

struct NameCase {
    const char* name;
    const char* file; // UTF-8
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class FileNames : public ::testing::TestWithParam<NameCase> {};

// Saved, listed under the very name, read back, saved over; the airfoil reader
// shows the name as given.
TEST_P(FileNames, OpenAndSaveUnderTheirOwnName) {
    TempDir dir;
    const std::string model = dir.path(std::string(GetParam().file) + ".dam");
    WriteModelFile(model, numbered("a"));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{std::string(GetParam().file) + ".dam"});
    EXPECT_EQ(*ReadModelFile(model).texts, numbered("a"));
    WriteModelFile(model, numbered("b"));
    EXPECT_EQ(*ReadModelFile(model).texts, numbered("b"));
    EXPECT_EQ(dir.entries().size(), 1u);

    const std::string airfoil = dir.write(std::string(GetParam().file) + ".dat",
                                          "Profil\n1 0\n0.5 0.05\n0 0\n0.5 -0.02\n1 0\n");
    TProfil2 profile;
    (void)profile.LoadCoordinates(airfoil);
    EXPECT_EQ(profile.fileName, std::string(GetParam().file) + ".dat");
}

INSTANTIATE_TEST_SUITE_P(Cases, FileNames,
                         ::testing::Values(NameCase{"Umlauts", "Pröfil Möwe ÄÖÜß"},
                                           NameCase{"Polish", "Łódź żółć"},
                                           NameCase{"Cjk", "模型 グライダー"},
                                           NameCase{"OutsideTheBmp", "Segler 𝄞"}),
                         [](const auto& info) { return std::string(info.param.name); });

#ifdef _WIN32

// Another program that holds the file open without sharing it: reading and
// saving say so in their own words, and the file stays.
TEST(WindowsFiles, AFileHeldByAnotherProgramSaysSo) {
    TempDir dir;
    const std::string path = dir.write("belegt.dam", "alt\r\n");
    const HANDLE held = ::CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const std::string cause = "Die Datei wird gerade von einem anderen Programm benutzt";
    EXPECT_EQ(messageOf([&] { WriteModelFile(path, numbered("n")); }),
              "Die Modelldatei \"" + path + "\" kann nicht gespeichert werden: " + cause);
    EXPECT_EQ(messageOf([&] { ReadModelFile(path); }),
              "Die Modelldatei \"" + path + "\" kann nicht gelesen werden: " + cause);
    ::CloseHandle(held);
    EXPECT_EQ(readBytes(path), "alt\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"belegt.dam"});
}

TEST(WindowsFiles, AReadOnlyFileIsNotReplaced) {
    TempDir dir;
    const std::string path = dir.write("geschuetzt.dam", "alt\r\n");
    ASSERT_TRUE(::SetFileAttributesW(WideFromUtf8(path).c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(WriteFileSafely(path, "neu"), EACCES);
    ::SetFileAttributesW(WideFromUtf8(path).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(readBytes(path), "alt\r\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"geschuetzt.dam"});
}

TEST(WindowsFiles, DevicesAndFoldersAreRefused) {
    TempDir dir;
    std::filesystem::create_directory(PathFromBytes(dir.path("ordner.dam")));
    EXPECT_EQ(RegularFile("NUL").error(), ENODEV);
    EXPECT_EQ(RegularFile(dir.path("ordner.dam")).error(), EISDIR);
    EXPECT_EQ(WriteFileSafely("NUL", "x"), ENODEV);
    EXPECT_EQ(WriteFileSafely(dir.path("ordner.dam"), "x"), EISDIR);
    EXPECT_EQ(RegularFile(dir.path("fehlt.dam")).error(), ENOENT);
}

// A name deeper than MAX_PATH (260) opens and saves through the \\?\ form.
TEST(WindowsFiles, LongPathsOpenAndSave) {
    TempDir dir;
    std::string folder = dir.path("");
    for (int i = 0; i < 6; ++i) folder += std::string(50, static_cast<char>('a' + i)) + "\\";
    std::filesystem::create_directories(PathFromBytes(folder));
    const std::string path = folder + "modell.dam";
    ASSERT_GT(path.size(), 300u);
    EXPECT_EQ(WriteFileSafely(path, "lang"), 0);
    RegularFile file(path);
    ASSERT_EQ(file.error(), 0);
    char buffer[8] = {};
    EXPECT_EQ(file.read(buffer, sizeof buffer), 4);
    EXPECT_EQ(std::string(buffer, 4), "lang");
}

#endif

} // namespace
} // namespace kalmora
