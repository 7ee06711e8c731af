// "Bauplan drucken…", "Bauplan als PDF speichern…" and "Bauplan exportieren…" on
// the in-memory form, with the dialogs answered from a script.
#include "app/form_table.h"
#include "app/headless_window.h"
#include "output/plan_dxf.h"
#include "output/plan_sheets.h"

#include "model_fixtures.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace kalmora {
namespace {

std::string readFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

struct PlanCommands : ::testing::Test, HeadlessWindow {
    PlanCommands() {
        form.setText(EditId::Edit7, "Testsegler");
        fixtures::typeWorkedModel(form);
    }
    void run(void (TForm1::*handler)()) {
        f.handle([&] { (f.*handler)(); });
    }
    bool planHasText(const std::string& text) {
        const auto items = f.BuildingPlan();
        return std::any_of(items.begin(), items.end(),
                           [&](const PlanItem& it) { return it.text == text; });
    }
    testing::TempDir dir;
};

TEST(PlanMenu, TheThreeCommandsFollowTheResultsPdf) {
    std::vector<std::string_view> names, captions;
    for (const MenuDesc& m : menuTable()) {
        names.push_back(m.name);
        captions.push_back(m.caption);
    }
    const auto at = std::find(names.begin(), names.end(), "AlsPDF1") - names.begin();
    ASSERT_LT(at + 3, static_cast<long>(names.size()));
    EXPECT_EQ(names[at + 1], "BauplanDrucken1");
    EXPECT_EQ(captions[at + 1], "&Bauplan drucken…");
    EXPECT_EQ(names[at + 2], "BauplanPDF1");
    EXPECT_EQ(captions[at + 2], "Bauplan &als PDF speichern…");
    EXPECT_EQ(names[at + 3], "BauplanExportieren1");
    EXPECT_EQ(captions[at + 3], "Bauplan e&xportieren…");
}

TEST_F(PlanCommands, MarksOnlyWhatTheLastRunComputedFromTheseInputs) {
    EXPECT_FALSE(planHasText("NP Rußow 100.8 mm"));
    run(&TForm1::Button1MouseDown);
    ASSERT_TRUE(form.messages.empty());
    EXPECT_TRUE(planHasText("NP Rußow 100.8 mm"));
    EXPECT_TRUE(planHasText("NP Schenk 107.9 mm"));
    EXPECT_TRUE(planHasText("Schwerpunkt 8 %: 84.8 mm"));
    EXPECT_TRUE(planHasText("Schwerpunkt 16 %: 68.8 mm"));
    // A changed rib after the run: the old results no longer belong to the plan.
    form.setCell(GridId::StringGrid1, 2, 1, "220");
    EXPECT_FALSE(planHasText("NP Rußow 100.8 mm"));
    EXPECT_TRUE(planHasText("Wurzelrippe 220.0 mm"));
    // A failed run marks nothing, even on the inputs of an earlier good run.
    form.setCell(GridId::StringGrid1, 2, 1, "200");
    run(&TForm1::Button1MouseDown);
    EXPECT_TRUE(planHasText("NP Rußow 100.8 mm"));
    form.setText(EditId::Edit11, "-1"); // negative weight fails in the trim table
    run(&TForm1::Button1MouseDown);
    EXPECT_EQ(form.messages, std::vector<std::string>{"Fehler bei den Eingabewerten!"});
    EXPECT_FALSE(planHasText("NP Rußow 100.8 mm"));
}

TEST_F(PlanCommands, PrintsOnTheChosenPaperOverAsManySheetsAsTheTilingNeeds) {
    run(&TForm1::Button1MouseDown);
    dialogs.paperAnswers.push_back(PaperSize::A3);
    run(&TForm1::BauplanDrucken1Click);
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    const Tiling t = f.SheetPlan(PaperSize::A3).second;
    EXPECT_EQ(static_cast<int>(printer.planCanvas.sheets.size()), t.printedSheets());
    EXPECT_EQ(printer.planCanvas.pageWidth, t.landscape ? 420 : 297);
    // The next time the dialog offers the paper chosen last; cancelling prints nothing.
    printer.planCanvas.sheets.clear();
    dialogs.paperAnswers.push_back(std::nullopt);
    run(&TForm1::BauplanDrucken1Click);
    EXPECT_EQ(dialogs.paperRequests.back(), PaperSize::A3);
    EXPECT_TRUE(printer.planCanvas.sheets.empty());
}

TEST_F(PlanCommands, PdfAsksPaperThenFileAndWritesTheSheets) {
    dialogs.answers.push_back(dir.path("plan.pdf"));
    run(&TForm1::BauplanPDF1Click);
    ASSERT_TRUE(form.messages.empty());
    EXPECT_EQ(dialogs.paperRequests, std::vector<PaperSize>{PaperSize::A4});
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].first, DialogId::PlanPdfDialog);
    EXPECT_EQ(dialogs.requests[0].second.filter, "PDF-Datei(*.pdf)|*.pdf");
    EXPECT_EQ(printer.planPdfPaths, std::vector<std::string>{dir.path("plan.pdf")});
    EXPECT_GE(printer.planPdfCanvas.sheets.size(), 2u);
}

TEST_F(PlanCommands, ExportsSvgOrDxfByTheNameGivenAndRefusesOtherEndings) {
    run(&TForm1::Button1MouseDown);
    dialogs.answers.push_back(dir.path("plan.svg"));
    run(&TForm1::BauplanExportieren1Click);
    dialogs.answers.push_back(dir.path("plan.DXF"));
    run(&TForm1::BauplanExportieren1Click);
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    EXPECT_EQ(dialogs.requests[0].second.filter,
              "SVG-Grafik(*.svg)|*.svg|DXF-Zeichnung(*.dxf)|*.dxf");
    const std::string svg = readFile(dir.path("plan.svg"));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("NP Rußow 100.8 mm"), std::string::npos);
    const std::string dxf = readFile(dir.path("plan.DXF"));
    EXPECT_NE(dxf.find("$INSUNITS\n 70\n4\n"), std::string::npos);
    EXPECT_NE(dxf.find("NP Ru\xdfow 100.8 mm"), std::string::npos); // Windows-1252

    dialogs.answers.push_back(dir.path("plan.txt"));
    run(&TForm1::BauplanExportieren1Click);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_NE(form.messages[0].find(".svg"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.path("plan.txt")));
}

TEST_F(PlanCommands, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    const std::string path = dir.write("plan.svg", "alter Plan");
    std::filesystem::create_directory(dir.path("ordner.svg"));
    std::vector<std::string> targets{dir.path("fehlt/plan.svg"), dir.path("ordner.svg")};
#ifndef _WIN32 // /dev/full
    // A name that leads to a device that is always full.
    std::filesystem::create_symlink("/dev/full", dir.path("voll.svg"));
    targets.push_back(dir.path("voll.svg"));
#endif
    for (const std::string& target : targets) {
        form.messages.clear();
        dialogs.answers.push_back(target);
        run(&TForm1::BauplanExportieren1Click);
        ASSERT_EQ(form.messages.size(), 1u) << target;
        EXPECT_NE(form.messages[0].find("kann nicht geschrieben werden"), std::string::npos)
            << form.messages[0] << " " << target;
    }
    EXPECT_EQ(readFile(path), "alter Plan");
}

TEST_F(PlanCommands, APlanTooLargeForPaperSaysSoBeforeAskingForAFile) {
    form.setCell(GridId::StringGrid1, 1, 2,
                 "40000"); // 40 m span: sheets enough even without the empty ones
    dialogs.answers.push_back(dir.path("gross.pdf"));
    run(&TForm1::BauplanPDF1Click);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_NE(form.messages[0].find("Blätter A4; gedruckt werden höchstens 100"), std::string::npos)
        << form.messages[0];
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(printer.planPdfCanvas.sheets.empty());
    // As a drawing for the cutter it is still fine.
    form.messages.clear();
    dialogs.answers.clear();
    dialogs.answers.push_back(dir.path("gross.dxf"));
    run(&TForm1::BauplanExportieren1Click);
    EXPECT_TRUE(form.messages.empty());
    EXPECT_TRUE(std::filesystem::exists(dir.path("gross.dxf")));
}

// A count out of range is refused as "Rechnen" refuses it, the tail's too (a
// plan without the tail the model has would mislead).
TEST_F(PlanCommands, ACountOutOfRangeGivesTheMessageOfTheRunAndNoFile) {
    struct Case {
        EditId edit;
        const char* count;
        const char* message; // nullptr: the conversion's own
    };
    for (const Case& c :
         {Case{EditId::Edit1, "x", nullptr}, Case{EditId::Edit1, "0", "Anzahl der Trapeze min. 1"},
          Case{EditId::Edit1, "5", "Anzahl der Trapeze max. 4"},
          Case{EditId::Edit2, "3", "Anzahl der Trapeze max. 2"}}) {
        fixtures::typeWorkedModel(form);
        form.messages.clear();
        form.setText(c.edit, c.count);
        dialogs.answers.push_back(dir.path("plan.svg"));
        run(&TForm1::BauplanExportieren1Click);
        ASSERT_EQ(form.messages.size(), 1u) << c.count;
        if (c.message) EXPECT_EQ(form.messages[0], c.message) << c.count;
        EXPECT_TRUE(dialogs.requests.empty()) << c.count;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path("plan.svg")));
}

// Build data that make no ribs (an airfoil file not copied along) leave the
// ribs, spars and sheeting edges out of the plan: each plan command says so
// once the plan, still good for the outlines, is written.
TEST_F(PlanCommands, BuildDataThatMakeNoRibsAreSaidAfterThePlan) {
    ribs::RibBuildData d = ribs::DefaultBuildData();
    d.wing.airfoils = {dir.path("fehlt.dat")};
    f.setBuildData(d);
    const std::pair<void (TForm1::*)(), const char*> commands[] = {
        {&TForm1::BauplanExportieren1Click, "plan.svg"},
        {&TForm1::BauplanPDF1Click, "plan.pdf"},
        {&TForm1::BauplanDrucken1Click, nullptr}};
    for (const auto& [command, file] : commands) {
        form.messages.clear();
        if (file) dialogs.answers.push_back(dir.path(file));
        run(command);
        ASSERT_EQ(form.messages.size(), 1u) << (file ? file : "Drucken");
        EXPECT_EQ(form.messages[0].rfind("Der Bauplan zeigt keine Rippen, Holme und "
                                         "Beplankungskanten aus den Baudaten: ",
                                         0),
                  0u)
            << form.messages[0];
        EXPECT_NE(form.messages[0].find("fehlt.dat"), std::string::npos) << form.messages[0];
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path("plan.svg")));
    EXPECT_EQ(printer.planPdfPaths, std::vector<std::string>{dir.path("plan.pdf")});
    EXPECT_FALSE(printer.planCanvas.sheets.empty());

    // With the file there, the plan has its ribs and nothing is said.
    d.wing.airfoils = {std::string(KALMORA_SOURCE_DIR) + "/examples/mh32.dat"};
    f.setBuildData(d);
    form.messages.clear();
    dialogs.answers.push_back(dir.path("mit.svg"));
    run(&TForm1::BauplanExportieren1Click);
    EXPECT_TRUE(form.messages.empty()) << form.messages.front();
}

} // namespace
} // namespace kalmora

namespace kalmora {
namespace {

// The examples on each paper: the sheets printed, each holding a drawn part of
// the plan, numbered 1..N in the footers, at most `most` of them.
struct SheetCase {
    const char* name;
    const char* model;
    PaperSize paper;
    int most;          // printed sheets at most
    int fullGridAbove; // the grid of the plan at its true size has more sheets
};
void PrintTo(const SheetCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanSheetCounts : public ::testing::TestWithParam<SheetCase> {};

TEST_P(PlanSheetCounts, OnlySheetsWithADrawnPartArePrintedAndNumbered) {
    const SheetCase& c = GetParam();
    HeadlessWindow w;
    w.f.handle(
        [&] { w.f.openModelFile(std::string(KALMORA_SOURCE_DIR) + "/examples/" + c.model); });
    w.f.handle([&] { w.f.Button1MouseDown(); });
    ASSERT_TRUE(w.form.messages.empty()) << w.form.messages.front();
    w.dialogs.paperAnswers.push_back(c.paper);
    w.f.handle([&] { w.f.BauplanDrucken1Click(); });
    ASSERT_TRUE(w.form.messages.empty()) << w.form.messages.front();
    const auto& sheets = w.printer.planCanvas.sheets;
    const int n = static_cast<int>(sheets.size());
    EXPECT_GE(n, 1);
    EXPECT_LE(n, c.most);
    // The paper question offered every paper with the count it prints, and with
    // the count of the plan with the tail at its true distance.
    ASSERT_EQ(w.dialogs.paperOptions.size(), 6u);
    const int behind = ComputeTiling(w.f.BuildingPlan(), c.paper).printedSheets();
    for (const PaperOption& o : w.dialogs.paperOptions)
        if (o.paper == c.paper) {
            EXPECT_EQ(o.sheets, o.tailAtTrueDistance ? behind : n) << o.tailAtTrueDistance;
        }
    const Tiling full = ComputeTiling(MeasurePlan(w.f.BuildingPlan()), c.paper);
    EXPECT_GT(full.sheets(), c.fullGridAbove);
    for (int k = 0; k < n; ++k) {
        const auto& items = sheets[static_cast<std::size_t>(k)].items;
        // Some outline, rib or mark of the plan inside the sheet's window (not
        // only the sheet's own footer, marks and bar, drawn unclipped).
        const auto& clips = sheets[static_cast<std::size_t>(k)].clips;
        bool drawn = false;
        for (std::size_t i = 0; i < items.size() && !drawn; ++i) {
            if (clips[i] == std::pair<PlanPoint, PlanPoint>{}) continue;
            const auto [tl, br] = clips[i];
            for (const PlanPoint& p : items[i].points)
                drawn = drawn || (p.x >= tl.x && p.x <= br.x && p.y >= tl.y && p.y <= br.y);
        }
        EXPECT_TRUE(drawn) << "sheet " << k + 1 << " is empty";
        const std::string number = "Blatt " + std::to_string(k + 1) + "/" + std::to_string(n);
        EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const PlanItem& it) {
            return it.text.rfind(number, 0) == 0;
        })) << number;
    }
}

// The paper dialog's box "Höhenleitwerk im wahren Abstand": ticked, printing and
// the PDF take the plan with the tail at its true distance behind the wing (for
// the four-trapezoid glider more sheets, no note of a moved tail); the box is
// offered again as last answered; the export draws the tail there either way.
struct TailBox : ::testing::Test, HeadlessWindow {
    TailBox() {
        f.handle(
            [&] { f.openModelFile(std::string(KALMORA_SOURCE_DIR) + "/examples/vierfach.dam"); });
        f.handle([&] { f.Button1MouseDown(); });
    }
    // Prints on A4 with the box as given; the sheets printed.
    const std::vector<RecordedSheet>& print(bool tailTrue) {
        dialogs.paperAnswers.push_back(PaperChoice{PaperSize::A4, tailTrue});
        f.handle([&] { f.BauplanDrucken1Click(); });
        return printer.planCanvas.sheets;
    }
    static bool notesMovedTail(const std::vector<RecordedSheet>& sheets) {
        for (const auto& sheet : sheets)
            for (const PlanItem& it : sheet.items)
                if (it.text.rfind("HLW versetzt gezeichnet", 0) == 0) return true;
        return false;
    }
    testing::TempDir dir;
};

TEST_F(TailBox, TickedPrintsThePlanWithTheTailAtItsTrueDistance) {
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    // The true-distance plan on its own, tiled without any choice.
    const int trueSheets = ComputeTiling(f.BuildingPlan(), PaperSize::A4).printedSheets();
    const auto beside = print(false);
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    EXPECT_TRUE(notesMovedTail(beside));
    EXPECT_EQ(dialogs.tailRequests, std::vector<bool>{false});

    const auto behind = print(true);
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    EXPECT_EQ(static_cast<int>(behind.size()), trueSheets);
    EXPECT_GT(behind.size(), beside.size());
    EXPECT_FALSE(notesMovedTail(behind));

    // Remembered: offered ticked next time, and the PDF follows it.
    dialogs.answers.push_back(dir.path("plan.pdf"));
    // (no answer queued: the dialog's preset is taken)
    f.handle([&] { f.BauplanPDF1Click(); });
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    EXPECT_EQ(dialogs.tailRequests, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(static_cast<int>(printer.planPdfCanvas.sheets.size()), trueSheets);
    EXPECT_FALSE(notesMovedTail(printer.planPdfCanvas.sheets));

    // Unticked again: back to the plan that saves sheets.
    const auto again = print(false);
    EXPECT_EQ(again.size(), beside.size());
    EXPECT_TRUE(notesMovedTail(again));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, PlanSheetCounts,
    ::testing::Values(SheetCase{"SeglerA4", "segler.dam", PaperSize::A4, 16, 16},
                      SheetCase{"SeglerA3", "segler.dam", PaperSize::A3, 8, 4},
                      SheetCase{"SeglerLetter", "segler.dam", PaperSize::Letter, 16, 16},
                      SheetCase{"VierfachA4", "vierfach.dam", PaperSize::A4, 30, 30}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalmora
