// The model's ribs on the in-memory form: made from the planform in the window
// and the build data of the project, shown by "Rippen…", saved by the window's
// buttons, and drawn into the building plan; faults said, not raised.
#include "app/headless_window.h"
#include "app/i18n.h"
#include "app/tform1.h"
#include "model/project_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace kalmora;
using kalmora::testing::readBytes;
namespace fs = std::filesystem;

namespace {

const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

struct RibCommands : ::testing::Test, HeadlessWindow {
    kalmora::testing::TempDir scratch;
    std::string path(const char* name) const { return (scratch.root() / name).string(); }

    void openProject() {
        open(kExamples + "segler.kalmora");
        ASSERT_TRUE(form.messages.empty()) << form.messages[0];
    }
    // The plan's polylines of one colour (the build data's ribs, spars and
    // sheeting edges each have their own).
    std::vector<PlanItem> plan(Rgb colour) const {
        std::vector<PlanItem> out;
        for (const PlanItem& it : f.BuildingPlan())
            if (it.kind == PlanItem::Polyline && it.color == colour) out.push_back(it);
        return out;
    }
};

// Half-span stations of examples/segler.dam at 60 mm rib spacing.
std::vector<double> expectedStations(std::initializer_list<std::pair<double, double>> trapezoids) {
    std::vector<double> out{0};
    for (const auto& [from, to] : trapezoids) {
        const int bays = static_cast<int>(std::ceil((to - from) / 60 - 1e-9));
        for (int k = 1; k <= bays; ++k) out.push_back(from + (to - from) * k / bays);
    }
    return out;
}

constexpr Rgb kBuiltRib{90, 90, 200}, kSpar{150, 80, 0}, kSheetingEdge{0, 140, 160};

} // namespace

TEST_F(RibCommands, TheProjectsRibsComeFromItsBuildData) {
    openProject();
    const RibView v = f.ribView();
    EXPECT_EQ(v.error, "");
    ASSERT_EQ(v.ribs.size(), 28u);
    EXPECT_EQ(v.ribs.front().label, "WR1");
    EXPECT_EQ(v.ribs[21].label, "WR22");
    EXPECT_DOUBLE_EQ(v.ribs[21].span, 1200);
    EXPECT_DOUBLE_EQ(v.ribs[21].chord, 140);
    EXPECT_EQ(v.ribs[22].label, "HR1");
    EXPECT_EQ(f.ribTrapezoids(true), 2);
    EXPECT_EQ(f.ribTrapezoids(false), 1);
    run(&TForm1::Rippen1Click);
    EXPECT_TRUE(form.ribWindowVisible);
}

TEST_F(RibCommands, FaultsAreSaidNotRaised) {
    // A .dam model has no airfoil file for its ribs: the section is named.
    open(kExamples + "segler.dam");
    RibView v = f.ribView();
    EXPECT_TRUE(v.ribs.empty());
    EXPECT_NE(v.error.find("Flügel, Wurzel: Für die Rippen fehlt die Profildatei"),
              std::string::npos)
        << v.error;
    // A value the check refuses names its key.
    ribs::RibBuildData d = ribs::DefaultBuildData();
    d.ribThickness = -1;
    f.setBuildData(d);
    EXPECT_EQ(f.ribView().error, "Baudaten: ungültiger Wert für „ribThickness“.");
    // And in English.
    LanguageScope english(Language::English);
    EXPECT_EQ(f.ribView().error.find("Baudaten"), std::string::npos);
}

// The window says what is missing in its own words: no command-line option,
// no conversion error of an emptied count.
TEST_F(RibCommands, FaultsAreSaidInTheWindowsWords) {
    struct Case {
        const char* name;
        void (*prepare)(HeadlessWindow&);
        const char* says;
    };
    const Case cases[] = {
        {"dam model", [](HeadlessWindow&) {},
         "Flügel, Wurzel: Für die Rippen fehlt die Profildatei. Eine Modelldatei nennt nur den "
         "Profilnamen; bitte im Fenster „Rippen“ (Modell → Rippen…) für jeden Schnitt eine "
         "Profildatei angeben."},
        {"after Neu", [](HeadlessWindow& w) { w.run(&TForm1::Neu1Click); },
         "Für die Rippen braucht das Modell die Anzahl der Trapeze (Flügel 1 bis 4, "
         "Höhenleitwerk 1 bis 2)."},
        {"count clicked empty", [](HeadlessWindow& w) { w.run(&TForm1::Edit1MouseDown); },
         "Für die Rippen braucht das Modell die Anzahl der Trapeze (Flügel 1 bis 4, "
         "Höhenleitwerk 1 bis 2)."},
        {"count 5", [](HeadlessWindow& w) { w.form.setText(EditId::Edit1, "5"); },
         "Für die Rippen braucht das Modell die Anzahl der Trapeze (Flügel 1 bis 4, "
         "Höhenleitwerk 1 bis 2)."},
        // Refused like "Rechnen" refuses it, not made without the tail.
        {"tail count 3", [](HeadlessWindow& w) { w.form.setText(EditId::Edit2, "3"); },
         "Für die Rippen braucht das Modell die Anzahl der Trapeze (Flügel 1 bis 4, "
         "Höhenleitwerk 1 bis 2)."},
        {"no wing",
         [](HeadlessWindow& w) {
             w.form.setText(EditId::Edit1, "1");
             for (int col : {1, 2}) w.form.setCell(GridId::StringGrid1, col, 2, "");
             w.form.setCell(GridId::StringGrid1, 2, 1, "");
         },
         "Für die Rippen fehlen Spannweite und Profiltiefen des Flügels."},
    };
    for (const Case& c : cases) {
        run(&TForm1::Neu1Click);
        open(kExamples + "segler.dam");
        c.prepare(*this);
        EXPECT_EQ(f.ribView().error, c.says) << c.name;
        // The same words when a save button is pressed.
        form.messages.clear();
        run(&TForm1::RippenSpeichernClick);
        EXPECT_EQ(form.messages, std::vector<std::string>{c.says}) << c.name;
        EXPECT_TRUE(dialogs.requests.empty() ||
                    dialogs.requests.back().first != DialogId::RibFileDialog)
            << c.name;
    }
    LanguageScope english(Language::English);
    run(&TForm1::Neu1Click);
    EXPECT_EQ(f.ribView().error,
              "The ribs need the number of trapezoids (wing 1 to 4, horizontal tail 1 to 2).");
}

TEST_F(RibCommands, SavesTheRibsAndTheCoresAsTheCommandLineDoes) {
    openProject();
    dialogs.answers.push_back(path("rippen.dxf"));
    run(&TForm1::RippenSpeichernClick);
    ASSERT_TRUE(form.messages.empty()) << form.messages[0];
    EXPECT_EQ(dialogs.requests.back().first, DialogId::RibFileDialog);
    EXPECT_EQ(dialogs.requests.back().second.filter,
              "PDF-Datei(*.pdf)|*.pdf|SVG-Grafik(*.svg)|*.svg|DXF-Zeichnung(*.dxf)|*.dxf");
    const std::string dxf = readBytes(path("rippen.dxf"));
    EXPECT_NE(dxf.find("AC1015"), std::string::npos);
    EXPECT_NE(dxf.find("WR22"), std::string::npos);
    // R12 on the window's choice.
    f.ribDxf = DxfVersion::R12;
    dialogs.answers.push_back(path("rippen12.dxf"));
    run(&TForm1::RippenSpeichernClick);
    EXPECT_NE(readBytes(path("rippen12.dxf")).find("AC1009"), std::string::npos);
    // A sheet that does not read is refused before the name is asked for.
    f.ribSheet = "B5";
    const std::size_t asked = dialogs.requests.size();
    run(&TForm1::RippenSpeichernClick);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], "Unbekanntes Blattformat „B5“.");
    EXPECT_EQ(dialogs.requests.size(), asked);
    form.messages.clear();

    fs::create_directory(path("kerne"));
    dialogs.answers.push_back(path("kerne"));
    run(&TForm1::KerneSpeichernClick);
    ASSERT_TRUE(form.messages.empty()) << form.messages[0];
    EXPECT_EQ(dialogs.requests.back().first, DialogId::CoreFolderDialog);
    for (const char* name : {"W1_innen.dat", "W1_aussen.dat", "W2_innen.dat", "W2_aussen.dat"})
        EXPECT_TRUE(fs::exists(path("kerne") + "/" + name)) << name;
    // Beside each pair what the cutter is set up with: panel, sweep, washout.
    EXPECT_EQ(readBytes(path("kerne/W2.txt")).substr(0, 185),
              "Kernpaar W2: W2_innen.dat (innen), W2_aussen.dat (außen)\n"
              "Länge des Trapezes: 700.0 mm\n"
              "Nasenleiste außen hinter innen: 50.0 mm\n"
              "Schränkung außen: 1.50° (Nase nach unten)\n"
              "Je Schnitt ");
    // Cancelled: nothing asked further, nothing written.
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::KerneSpeichernClick);
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(RibCommands, ThePlanDrawsEveryRibWithItsSparsAndSheeting) {
    openProject();
    const std::vector<PlanItem> ribs = plan(kBuiltRib);
    // Wing ribs at their half-span stations, then the tail's.
    const std::vector<double> wing = expectedStations({{0, 500}, {500, 1200}});
    const std::vector<double> tail = expectedStations({{0, 250}});
    ASSERT_EQ(ribs.size(), wing.size() + tail.size());
    for (std::size_t k = 0; k < wing.size(); ++k) {
        ASSERT_EQ(ribs[k].points.size(), 2u);
        EXPECT_NEAR(ribs[k].points[0].x, wing[k], 1e-9) << k;
        EXPECT_NEAR(ribs[k].points[1].x, wing[k], 1e-9) << k;
    }
    // The root rib from its leading edge to the trailing-edge stock (8 mm).
    EXPECT_NEAR(ribs[0].points[0].y, 0, 1e-9);
    EXPECT_NEAR(ribs[0].points[1].y, 250 - 8, 1e-6);
    // The tail's at the tail distance (800 mm).
    for (std::size_t k = 0; k < tail.size(); ++k)
        EXPECT_NEAR(ribs[wing.size() + k].points[0].x, tail[k], 1e-9) << k;
    EXPECT_NEAR(ribs[wing.size()].points[0].y, 800, 1e-9);

    // One spar per trapezoid, 10 mm wide, 60 mm behind the root's leading edge.
    const std::vector<PlanItem> spars = plan(kSpar);
    ASSERT_EQ(spars.size(), 2u);
    EXPECT_TRUE(spars[0].closed);
    EXPECT_EQ(spars[0].points[0], (PlanPoint{0, 60}));
    EXPECT_EQ(spars[0].points[3], (PlanPoint{0, 70}));
    EXPECT_EQ(spars[1].points[1], (PlanPoint{1200, 60 + 35}));
    // The sheeting ends at 25 % of every chord, top and bottom alike: one edge.
    const std::vector<PlanItem> sheeting = plan(kSheetingEdge);
    ASSERT_EQ(sheeting.size(), 1u);
    EXPECT_EQ(sheeting[0].points.front(), (PlanPoint{0, 62.5}));
    EXPECT_EQ(sheeting[0].points.back(), (PlanPoint{1200, 60 + 35}));
}

TEST_F(RibCommands, WithoutRibsThePlanStaysAsItWas) {
    open(kExamples + "segler.dam");
    const std::vector<PlanItem> before = f.BuildingPlan();
    EXPECT_TRUE(plan(kBuiltRib).empty());
    // Build data that makes no ribs (no airfoil file) changes nothing either.
    f.setBuildData(ribs::DefaultBuildData());
    EXPECT_EQ(f.BuildingPlan(), before);
}
