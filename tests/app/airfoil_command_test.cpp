// "Profildatei": the command on the in-memory form, its success and every way it
// ends early.
#include "airfoil/plausibility.h"
#include "airfoil/t_prof.h"
#include "app/headless_window.h"
#include "app/tform1.h"
#include "calc/number_text.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace kalmora;
using kalmora::testing::TempDir;

namespace {

// Drives the "Profildatei" command without a real window or dialog: each test queues the file
// dialog's answer, fires the button handler, then checks the edit fields, the message list and the
// airfoil object the form holds. Setup puts known values in the three fields, so an early end can
// be told from a success that writes them. The parameterised suite first loads a good file and
// then a bad one, because a failed load still replaces the held airfoil while the fields must stay
// as they were.
const std::string kAirfoils = std::string(KALMORA_TEST_DATA) + "/airfoils/";

struct AirfoilCommand : ::testing::Test, HeadlessWindow {
    TempDir dir;

    // Placeholders that differ from what the loaded files yield, so a stray write to a field
    // shows. expectEditsUnchanged repeats these literals; change both together.
    void SetUp() override {
        form.setText(EditId::Edit4, "RG 15");
        form.setText(EditId::Edit5, "-0.0100");
        form.setText(EditId::Edit6, "-1.000");
    }
    // Queue the answer before the handler runs, as the command asks for it during the call.
    // std::nullopt stands for a cancelled dialog. Going through f.handle lets a failure in the
    // handler be checked as an entry in form.messages.
    void press(std::optional<std::string> answer) {
        dialogs.answers.push_back(std::move(answer));
        f.handle([&] { f.Button2MouseDown(); });
    }
    void expectEditsUnchanged() {
        EXPECT_EQ(form.text(EditId::Edit4), "RG 15");
        EXPECT_EQ(form.text(EditId::Edit5), "-0.0100");
        EXPECT_EQ(form.text(EditId::Edit6), "-1.000");
    }
};

TEST_F(AirfoilCommand, FillsNameCm0AndA0) {
    press(kAirfoils + "naca2412.dat");
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(form.beeps, 0);
    EXPECT_EQ(form.text(EditId::Edit4), "naca2412.dat");
    // The widths 6 and 4 decimals for cm0, 5 and 3 for a0, are minimums: "-0.0526" takes seven
    // characters and "-2.096" six, and neither is cut.
    EXPECT_EQ(form.text(EditId::Edit5), "-0.0526");
    EXPECT_EQ(form.text(EditId::Edit6), "-2.096");

    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].first, DialogId::OpenDialog2);
    EXPECT_EQ(dialogs.requests[0].second.filter,
              "Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro");
    EXPECT_EQ(dialogs.requests[0].second.filterIndex, 1);
    ASSERT_NE(f.currentAirfoil(), nullptr);
    EXPECT_EQ(f.currentAirfoil()->PointCount(), 35);
}

TEST_F(AirfoilCommand, ShowsFileNameNotTitleAndPadsToWidth) {
    // A symmetric section: cm0 and a0 are zero, six and five characters wide.
    press(dir.write("Profil 1.koo", "Symmetrisch, 10%\r\n1 0\r\n0.3 0.05\r\n0 0\r\n0.3 -0.05\r\n"
                                    "1 0\r\n"));
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(form.text(EditId::Edit4), "Profil 1.koo");
    EXPECT_EQ(form.text(EditId::Edit5), "0.0000");
    EXPECT_EQ(form.text(EditId::Edit6), "0.000");
    // The title ends before the comma of "Symmetrisch, 10%"; the edit field takes the file name
    // instead.
    EXPECT_EQ(f.currentAirfoil()->title, "Symmetrisch");
}

TEST_F(AirfoilCommand, CancelLeavesEverything) {
    press(kAirfoils + "clarky.dat");
    // Comparing the pointer as well as the file name shows that cancelling keeps the same object
    // rather than loading the file again.
    const TProfil2* before = f.currentAirfoil();
    const std::string cm0 = form.text(EditId::Edit5);
    press(std::nullopt);
    EXPECT_EQ(f.currentAirfoil(), before);
    EXPECT_EQ(f.currentAirfoil()->fileName, "clarky.dat");
    EXPECT_EQ(form.text(EditId::Edit4), "clarky.dat");
    EXPECT_EQ(form.text(EditId::Edit5), cm0);
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(AirfoilCommand, CancelBeforeAnyFileLeavesNoAirfoil) {
    press(std::nullopt);
    EXPECT_EQ(f.currentAirfoil(), nullptr);
    expectEditsUnchanged();
}

// A contour whose nose lies at x = 0.1 is a section of chord 0.9: its values
// are those of the same points on a chord of 1.
TEST_F(AirfoilCommand, CutContourIsTakenOnItsOwnChord) {
    press(dir.write("kurz.dat", "h\n1 0\n0.5 0.1\n0.1 0\n0.5 -0.04\n1 0\n"));
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    TProfil2 same;
    // Each point is shifted by the nose and divided by the chord 1 - 0.1 = 0.9: x = 0.5 becomes
    // 0.4/0.9, y = 0.1 becomes 0.1/0.9. The long double literals keep rounding far below the 1e-12
    // tolerance.
    same.SetContour(
        {{1, 0}, {0.4L / 0.9L, 0.1L / 0.9L}, {0, 0}, {0.4L / 0.9L, -0.04L / 0.9L}, {1, 0}});
    same.Evaluate();
    EXPECT_NEAR(f.currentAirfoil()->zeroLiftAngle, same.zeroLiftAngle, 1e-12);
    EXPECT_EQ(form.text(EditId::Edit6), FormatFixed(same.zeroLiftAngle, 5, 3));
    EXPECT_EQ(form.text(EditId::Edit5), FormatFixed(same.zeroMomentCoefficient, 6, 4));
}

struct FailureRow {
    const char* name;
    const char* bytes; // nullptr: no such file
    const char* message;
    // Counts points accepted before the failure. A reading error keeps those ahead of the bad
    // line; a section refused after reading keeps them all.
    int pointsKept; // points of the new airfoil object afterwards
    int beeps;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in FailureRow's namespace;
// without it a failing row is printed as raw bytes.
void PrintTo(const FailureRow& r, std::ostream* os) {
    *os << r.name;
}

struct AirfoilCommandFails : AirfoilCommand, ::testing::WithParamInterface<FailureRow> {};

TEST_P(AirfoilCommandFails, ReportsAndLeavesTheEdits) {
    const FailureRow& r = GetParam();
    press(kAirfoils + "naca2412.dat"); // an earlier airfoil, replaced by a new one
    // The successful load has just overwritten the fields, so they are set back to the values
    // expectEditsUnchanged looks for.
    form.setText(EditId::Edit4, "RG 15");
    form.setText(EditId::Edit5, "-0.0100");
    form.setText(EditId::Edit6, "-1.000");

    press(r.bytes ? dir.write("profil.dat", r.bytes) : dir.path("fehlt.dat"));
    // Exactly one message over both loads, so this also fails if the first load reported
    // something.
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], r.message);
    EXPECT_EQ(form.beeps, r.beeps);
    expectEditsUnchanged();
    ASSERT_NE(f.currentAirfoil(), nullptr);
    // The new object already carries the failed file's name, even when that file does not exist.
    EXPECT_EQ(f.currentAirfoil()->fileName, r.bytes ? "profil.dat" : "fehlt.dat");
    EXPECT_EQ(f.currentAirfoil()->PointCount(), r.pointsKept);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AirfoilCommandFails,
    ::testing::Values(
        FailureRow{"MissingFile", nullptr, "Datei nicht gefunden", 0, 0},
        FailureRow{"BadNumber", "h\n100 0\n50 5\n50 5-\n",
                   "Zeile 4 (\u201e50 5-\u201c): '5-' ist kein gültiger Gleitkommawert", 2, 0},
        FailureRow{"NoPoint", "NACA 0012\r\n\r\n", kNoCoordinates, 0, 0},
        FailureRow{"NoLeadingEdge", "h\n1 0\n0.5 0.1\n0 0\n", kNoLeadingEdge, 3, 0},
        FailureRow{"StoppedBeforeTwoPointsNamesTheLine", "h\n1 0\n1 2 3\n",
                   "Zeile 3 (\u201e1 2 3\u201c): mehr als zwei Zahlen in der Zeile; eine "
                   "Koordinatenzeile enthält genau ein Paar x y.",
                   1, 0},
        // The points before it would give believable values of a cut contour.
        FailureRow{"LineWithThreeNumbersNamesTheLine",
                   "h\n1 0\n0.5 0.06\n0 0\n0.5 -0.02\n1 0\n1.5,2 0.3\n0 0\n",
                   "Zeile 7 (\u201e1.5,2 0.3\u201c): mehr als zwei Zahlen in der Zeile; eine "
                   "Koordinatenzeile enthält genau ein Paar x y.",
                   5, 0},
        // The lower surface rises through the upper one.
        FailureRow{"SurfacesCross", "h\n1 0\n0.5 0.06\n0.25 0.05\n0 0\n0.25 -0.03\n0.5 0.1\n1 0\n",
                   airfoil::kSurfacesCross, 7, 0},
        // A hot-wire section: the upper and lower surface step in by the
        // sheeting's thickness at 25 % of the chord.
        FailureRow{"FoamCoreSection",
                   "W1_innen\n1 0\n0.5 0.05\n0.25 0.06\n0.2499 0.054\n0.1 0.04\n0 0\n"
                   "0.1 -0.02\n0.2499 -0.024\n0.25 -0.03\n0.5 -0.025\n1 0\n",
                   airfoil::kFoamCoreSection, 11, 0},
        FailureRow{"ThickerThanHalfTheChord", "h\n1 0\n0.5 0.4\n0 0\n0.5 -0.4\n1 0\n",
                   airfoil::kImplausibleThickness, 5, 0},
        FailureRow{"ZeroLiftAngleBeyondAnyAirfoil", "h\n1 0\n0.98 0.2\n0.5 0.3\n0 0\n1 0\n",
                   airfoil::kImplausibleA0, 5, 0},
        FailureRow{"RepeatedXAtInterpolation",
                   "h\n1 0\n0.5 0.1\n0 0\n0.5 -0.1\n0.95 -0.01\n0.95 0\n",
                   "Gleitkommadivision durch Null", 6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AirfoilCommand, TooManyPointsAreRefused) {
    std::string bytes = "h\n";
    // Every line is a valid pair, so no single line can be blamed. The repeated point forms no
    // usable contour either, so the exact message shows that the count is what stopped it.
    for (int i = 0; i < 65536; ++i) bytes += "0.5 0.1\n";
    press(dir.write("riesig.dat", bytes));
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], kTooManyPoints);
    expectEditsUnchanged();
}

} // namespace
