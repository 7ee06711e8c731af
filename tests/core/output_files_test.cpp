// The output formats' one table and the one writer every output goes through:
// endings, dialog filters, the names it takes (long, linked, not UTF-8) and the
// message with the cause.
#include "calc/errors.h"
#include "output/output_files.h"

#include "platform/path_text.h"
#include "tests/support/error_message.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace kalmora {
namespace {

using testing::messageOf;
using testing::readBytes;
using testing::TempDir;

TEST(OutputFormats, EachCommandTakesItsEndingsInAnyCase) {
    EXPECT_EQ(OutputEndingsText(output_use::Picture), ".png oder .svg");
    EXPECT_EQ(OutputEndingsText(output_use::Plan), ".pdf, .svg oder .dxf");
    EXPECT_EQ(OutputDialogFilter(output_use::Picture),
              "PNG-Bild(*.png)|*.png|SVG-Grafik(*.svg)|*.svg");
    EXPECT_EQ(OutputDialogFilter(output_use::PlanExport),
              "SVG-Grafik(*.svg)|*.svg|DXF-Zeichnung(*.dxf)|*.dxf");
    EXPECT_EQ(OutputDialogFilter(output_use::ResultsPage), "PDF-Datei(*.pdf)|*.pdf");

    EXPECT_TRUE(TakesOutputName(output_use::Picture, "a/Bild.SVG"));
    EXPECT_TRUE(TakesOutputName(output_use::Plan, "plan.Dxf"));
    EXPECT_FALSE(TakesOutputName(output_use::Picture, "plan.dxf"));
    EXPECT_FALSE(TakesOutputName(output_use::Plan, "png")); // a name, no ending
    EXPECT_FALSE(TakesOutputName(output_use::Plan, "ordner.pdf/plan"));
    EXPECT_EQ(FileEnding("ordner.x/name"), "");
    EXPECT_EQ(FileEnding("M\xf6we.PDF"), "pdf");

    EXPECT_TRUE(HasInputEnding("segler.DAM"));
    EXPECT_TRUE(HasInputEnding("mh32.dat"));
    EXPECT_TRUE(HasInputEnding("segler.Kalmora"));
    EXPECT_FALSE(HasInputEnding("segler.dam.pdf"));
}

// 246 bytes, as a model file's name may be.
const std::string kLongName = std::string(242, 'p') + ".svg";

// Names the writer must take as the model save does.
struct NameCase {
    const char* name;
    std::string (*prepare)(const TempDir& dir); // returns the name to write to
    std::string written;                        // the file that then holds the content
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class OutputNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(OutputNames, AreWrittenWholeUnderTheirBytes) {
    TempDir dir;
    const std::string path = GetParam().prepare(dir);
    WriteOutputFile(path, "NEU");
    EXPECT_EQ(readBytes(dir.path(GetParam().written)), "NEU");
    // Nothing left beside it: no temporary file.
    for (const std::string& entry : dir.entries())
        EXPECT_EQ(entry.find(".tmp-"), std::string::npos) << entry;
}

std::vector<NameCase> nameCases() {
    return {// The temporary name beside it must be shortened to fit.
            NameCase{"LongName", [](const TempDir& dir) { return dir.path(kLongName); }, kLongName},
#ifndef _WIN32 // names are UTF-8 on Windows; links need a privilege there
            NameCase{"NotUtf8", [](const TempDir& dir) { return dir.path("M\xf6we.pdf"); },
                     "M\xf6we.pdf"},
            NameCase{"DanglingLinkCreatesItsTarget",
                     [](const TempDir& dir) {
                         std::filesystem::create_symlink("ziel.dxf", dir.path("link.dxf"));
                         return dir.path("link.dxf");
                     },
                     "ziel.dxf"},
#endif
            NameCase{"Umlauts", [](const TempDir& dir) { return dir.path("Möwe Łódź 模型.pdf"); },
                     "Möwe Łódź 模型.pdf"},
            NameCase{"HardLinkKeepsBothNames",
                     [](const TempDir& dir) {
                         const std::string a = dir.write("a.png", "ALT");
                         std::filesystem::create_hard_link(PathFromBytes(a),
                                                           PathFromBytes(dir.path("b.png")));
                         return a;
                     },
                     "b.png"}};
}

INSTANTIATE_TEST_SUITE_P(Cases, OutputNames, ::testing::ValuesIn(nameCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OutputFile, AFailureNamesTheFileAndTheCauseAndKeepsWhatWasThere) {
    TempDir dir;
    std::filesystem::create_directory(dir.path("ordner.svg"));
    EXPECT_EQ(messageOf([&] { WriteOutputFile(dir.path("ordner.svg"), "x"); }),
              "Die Datei \"" + dir.path("ordner.svg") +
                  "\" kann nicht geschrieben werden: Der Name bezeichnet ein Verzeichnis");
#ifdef _WIN32
    const std::string device = "NUL";
#else
    const std::string device = "/dev/null";
#endif
    EXPECT_EQ(messageOf([&] { WriteOutputFile(device, "x"); }),
              "Die Datei \"" + device +
                  "\" kann nicht geschrieben werden: Der Name bezeichnet keine gewöhnliche Datei");
    EXPECT_EQ(messageOf([&] { WriteOutputFile(dir.path("fehlt/plan.dxf"), "x"); }),
              "Die Datei \"" + dir.path("fehlt/plan.dxf") +
                  "\" kann nicht geschrieben werden: Pfad nicht gefunden");
    // A name longer than the folder takes at all.
    const std::string tooLong = dir.path(std::string(256, 'n') + ".pdf");
    EXPECT_EQ(messageOf([&] { WriteOutputFile(tooLong, "x"); }),
              "Die Datei \"" + tooLong + "\" kann nicht geschrieben werden: Dateiname zu lang");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path("ordner.svg")));
}

} // namespace
} // namespace kalmora
