// The PDF writer without Qt: its text encoding and paper, and the files of the
// command line's --pdf and --plan (sheet counts, failed writes, the same bytes
// twice). tests/pdf/check_pdf_files.py reads the files back with poppler.
#include "app/cli.h"
#include "output/pdf_file.h"
#include "tests/support/failing_file_system.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

namespace kalmora {
namespace {

using testing::FailingFileSystem;
using testing::readBytes;
using testing::TempDir;
using testing::WriteFault;

std::string example(const char* name) {
    return std::string(kalmora_test_paths::SourceDir()) + "/examples/" + name;
}

// The page objects of a PDF (not the page tree's).
int pageCount(const std::string& pdf) {
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

TEST(PdfText, GermanTextInWinAnsiAndWhatItLacksAsQuestionMarks) {
    const struct {
        const char* utf8;
        const char* winAnsi;
    } cases[] = {
        {"Flügel Höhe Maß Ä Ö Ü", "Fl\xfcgel H\xf6he Ma\xdf \xc4 \xd6 \xdc"},
        {"„Möwe“ – 1…2", "\x84M\xf6we\x93 \x96 1\x85"
                         "2"},
        {"100 € ± 2 °", "100 \x80 \xb1 2 \xb0"},
        {"模型 Łódź", "?? ?\xf3"
                      "d?"},
        {"Tab\tEnde\x7f", "Tab?Ende?"},
    };
    for (const auto& c : cases) EXPECT_EQ(PdfText(c.utf8), c.winAnsi) << c.utf8;
}

TEST(PdfPaper, WholePointsAsPrintersNameThem) {
    EXPECT_EQ(PdfPagePoints(210), 595);
    EXPECT_EQ(PdfPagePoints(297), 842);
    EXPECT_EQ(PdfPagePoints(420), 1191);
    EXPECT_EQ(PdfPagePoints(215.9), 612);
    EXPECT_EQ(PdfPagePoints(279.4), 792);
}

// --plan-tail-true: the four-trapezoid glider's tail at its true distance
// behind the wing takes more sheets than beside it, the default.
TEST(PdfFiles, PlanTailAtTrueDistanceOnRequest) {
    TempDir dir;
    const auto sheets = [&](bool trueDistance) {
        const std::string out = dir.path(trueDistance ? "wahr.pdf" : "neben.pdf");
        std::ostringstream err;
        cli::PageOptions o{out, example("vierfach.dam")};
        o.tailAtTrueDistance = trueDistance;
        EXPECT_EQ(cli::runPlan(o, err), 0) << err.str();
        return pageCount(readBytes(out));
    };
    const int beside = sheets(false), behind = sheets(true);
    EXPECT_GT(beside, 0);
    EXPECT_GT(behind, beside);
}

// The page and the plan twice: the same bytes (no date in the file), one page
// for the results, a whole PDF each.
TEST(PdfFiles, TheSameDrawingGivesTheSameBytes) {
    TempDir dir;
    for (const bool plan : {false, true}) {
        std::string bytes[2];
        for (std::string& b : bytes) {
            std::ostringstream err;
            const cli::PageOptions o{dir.path("aus.pdf"), example("segler.dam")};
            ASSERT_EQ(plan ? cli::runPlan(o, err) : cli::runPdf(o, err), 0) << err.str();
            b = readBytes(dir.path("aus.pdf"));
        }
        EXPECT_EQ(bytes[0], bytes[1]);
        EXPECT_TRUE(bytes[0].starts_with("%PDF-"));
        EXPECT_NE(bytes[0].find("%%EOF"), std::string::npos);
        EXPECT_EQ(bytes[0].find("CreationDate"), std::string::npos);
        if (!plan) EXPECT_EQ(pageCount(bytes[0]), 1);
    }
}

// A write that fails at any step keeps the old file, for the rib templates too
// (the page and the plan: tests/qt/output_faults_qt_test.cpp).
TEST(PdfFiles, AFailedRibPdfKeepsTheOldFile) {
    for (const WriteFault fault : {WriteFault::Create, WriteFault::LateWrite, WriteFault::Rename}) {
        TempDir dir;
        const std::string path = dir.write("rippen.pdf", "ALT");
        FailingFileSystem failing(fault);
        PdfPlanSheets sheets(path, failing);
        sheets.beginDocument(297, 210);
        const PlanPoint line[] = {{10, 10}, {110, 10}};
        sheets.polyline(line, false);
        sheets.text({10, 20}, 3, "Blatt 1/1", TextAlign::Left);
        EXPECT_THROW(sheets.endDocument(), FileError);
        EXPECT_EQ(readBytes(path), "ALT");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"rippen.pdf"});
    }
}

} // namespace
} // namespace kalmora
