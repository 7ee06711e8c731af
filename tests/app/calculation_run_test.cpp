// "Rechnen" on the in-memory form: geometry table, neutral-point panel, trim
// table with its highlight, and what stays on screen when a run fails.
#include "app/headless_window.h"
#include "app/messages.h"
#include "app/tform1.h"
#include "tests/app/model_fixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace kalmora;
using namespace kalmora::fixtures;

namespace {

constexpr const char* kInputError = "Fehler bei den Eingabewerten!";

// The fixture is itself a window, so tests use its form and f directly, and gtest builds a new one
// for every test.
struct Run : ::testing::Test, HeadlessWindow {

    void press() {
        f.handle([this] { f.Button1MouseDown(); });
    }
    // A run that must go through without any message.
    void run() {
        // Messages are not cleared first: one left over from an earlier failing press would fail
        // this run too. An ASSERT inside a helper leaves only the helper, so the test itself goes
        // on after a failure.
        press();
        ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    }
    // A run that must end with exactly this one message.
    void runExpecting(const std::string& message) {
        form.messages.clear();
        press();
        ASSERT_EQ(form.messages.size(), 1u);
        EXPECT_EQ(form.messages.front(), message);
        EXPECT_TRUE(nonFiniteTexts(screenOf(form)).empty());
    }
    // The geometry table has the wing in column 2 and the tail in column 3; rows 1 to 4 are area
    // in dm², mean chord, aspect ratio and neutral point.
    std::string wing(int row) const { return form.cell(GridId::StringGrid3, 2, row); }
    std::string tail(int row) const { return form.cell(GridId::StringGrid3, 3, row); }
    // Columns 1 to 12 are the lift coefficients. Row 0 is the heading, followed by SP, ewd, stabi,
    // speed and Reynolds number.
    std::string trim(int col, int row) const { return form.cell(GridId::StringGrid4, col, row); }
    std::string label(int n) const { return form.caption(Label(n)); }
    GridRect band() const { return form.selection(GridId::StringGrid4); }
};

// ---- the geometry table

struct GeometryCase {
    const char* name;
    // Number of trapezoids, root chord, then span, chord and sweep of the tip, then the same three
    // for the kinks from the inside out.
    Surface wing;
    const char* area;
    const char* meanChord;
    const char* aspectRatio;
    const char* neutralPoint;
};

void PrintTo(const GeometryCase& c, std::ostream* os) {
    *os << c.name;
}

// Run already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct Geometry : Run, ::testing::WithParamInterface<GeometryCase> {};

TEST_P(Geometry, WingColumn) {
    const auto& c = GetParam();
    typeWing(form, c.wing);
    // The tail count may not be empty even for a flying wing, which this is, as no distance is
    // typed.
    form.setText(EditId::Edit2, "1");
    run();
    EXPECT_EQ(wing(1), c.area);
    EXPECT_EQ(wing(2), c.meanChord);
    EXPECT_EQ(wing(3), c.aspectRatio);
    EXPECT_EQ(wing(4), c.neutralPoint);
}

// TaperedSwept by hand: area 2000 * (300 + 150) / 2 = 450000 mm² = 45 dm²; aspect ratio 2000² /
// 450000 = 8.89; the mean chord of 233.33 starts 44.44 mm behind the root's leading edge, and a
// quarter of it more gives 102.78. In TwoTrapezoids the 1000 is the full span at the kink, so the
// outer part adds 1400 mm: 23.5 + 25.2 = 48.70 dm².
INSTANTIATE_TEST_SUITE_P(
    FourWings, Geometry,
    ::testing::Values(GeometryCase{"Rectangle",
                                   {"1", "200", {"1000", "200", "0"}, {}},
                                   " 20.00",
                                   "200.00",
                                   "  5.00",
                                   " 50.00"},
                      GeometryCase{"TaperedSwept",
                                   {"1", "300", {"2000", "150", "100"}, {}},
                                   " 45.00",
                                   "233.33",
                                   "  8.89",
                                   "102.78"},
                      GeometryCase{"TwoTrapezoids",
                                   {"2", "250", {"2400", "140", "60"}, {{"1000", "220", "10"}}},
                                   " 48.70",
                                   "208.23",
                                   " 11.83",
                                   " 71.57"},
                      GeometryCase{"SmallTapered",
                                   {"1", "120", {"600", "90", "30"}, {}},
                                   "  6.30",
                                   "105.71",
                                   "  5.71",
                                   " 40.71"},
                      // 41.085 dm² stored as a float32 is 41.0849991: shown 41.08, where
                      // arithmetic in double throughout would show 41.09.
                      GeometryCase{"Float32StoredArea",
                                   {"1", "316", {"1650", "182", "107"}, {}},
                                   " 41.08",
                                   "255.01",
                                   "  6.63",
                                   "112.45"},
                      // Hidden kink rows keep their texts but are never read.
                      GeometryCase{
                          "TwoTrapezoidsWithTextInHiddenRows",
                          {"2",
                           "250",
                           {"2400", "140", "60"},
                           {{"1000", "220", "10"}, {"3000", "50", "900"}, {"x", "7", "-3"}}},
                          " 48.70",
                          "208.23",
                          " 11.83",
                          " 71.57"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the worked model: tail column, panel and trim table

TEST_F(Run, WorkedModel) {
    typeWorkedModel(form);
    run();
    EXPECT_EQ(wing(1), " 40.00");
    EXPECT_EQ(wing(3), " 10.00");
    EXPECT_EQ(tail(1), "  6.00");
    EXPECT_EQ(tail(2), "120.00");
    EXPECT_EQ(tail(3), "  4.17");
    EXPECT_EQ(tail(4), " 30.00");
    EXPECT_EQ(label(35), "Relative Fläche HLW = 15.0%");

    EXPECT_EQ(label(36), "");
    EXPECT_EQ(label(30), "Schwerpkt bei 8%");
    EXPECT_EQ(label(31), "Schwerpkt bei 16%");
    // One row per method: neutral point, then the centre of gravity 8 % and 16 % of the 200 mm
    // chord ahead of it, 107.9 - 16 = 91.9 and 107.9 - 32 = 75.9.
    const char* panel[3][3] = {{" 107.9", "  91.9", "  75.9"},
                               {" 103.0", "  87.0", "  71.0"},
                               {" 100.8", "  84.8", "  68.8"}};
    for (int k = 0; k < 3; ++k) {
        // The labels run by column: 18 to 20 hold the neutral points, 21 to 23 the 8 % values, 32
        // to 34 the 16 % values.
        EXPECT_EQ(label(18 + k), panel[k][0]);
        EXPECT_EQ(label(21 + k), panel[k][1]);
        EXPECT_EQ(label(32 + k), panel[k][2]);
    }

    // Typed in as the rectangle, the Reynolds number is taken at its 200 mm chord.
    const char* col1[] = {"0.1", "150.00", " -1.40", "-24.62", " 24.49", "342.93"};
    // SP is 50 - cm0 / ca * 200: with cm0 -0.05 that is 150 at 0.1 and 70 at 0.5. The speed falls
    // with the root of the coefficient, 24.49 / √5 = 10.95.
    const char* col5[] = {"0.5", " 70.00", "  1.00", " 15.38", " 10.95", "153.36"};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(trim(1, r), col1[r]) << "row " << r;
        EXPECT_EQ(trim(5, r), col5[r]) << "row " << r;
    }
    EXPECT_EQ(trim(2, 3), "  0.38");
    EXPECT_EQ(trim(3, 3), "  8.72");
    EXPECT_EQ(trim(6, 3), " 17.05");
    EXPECT_EQ(trim(12, 0), "1.2");
    // Columns 3 to 5, rows 1 to 3; speed and Reynolds number stay outside the highlight.
    EXPECT_EQ(band(), (GridRect{3, 1, 5, 3}));
    EXPECT_EQ(label(46), "200.00");
    EXPECT_EQ(label(26), "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)");
}

TEST_F(Run, TwoRunsInARowGiveTheSameScreen) {
    typeWorkedModel(form);
    run();
    // A second run must not build on what the first left behind, such as sums that were not reset.
    const Screen first = screenOf(form);
    run();
    EXPECT_EQ(screenOf(form), first);
    EXPECT_TRUE(nonFiniteTexts(first).empty());
}

TEST_F(Run, NoWeightGivesZeroSpeedAndReynoldsNumber) {
    typeWorkedModel(form);
    // An empty weight counts as 0 and is accepted, unlike a negative one, which stops the table.
    form.setText(EditId::Edit11, "");
    run();
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(trim(c, 4), "  0.00");
        EXPECT_EQ(trim(c, 5), "  0.00");
    }
}

// ---- the band of recommended columns

struct BandCase {
    const char* name;
    const char* cm0;
    RadioId range;
    GridRect band;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.name;
}

struct Band : Run, ::testing::WithParamInterface<BandCase> {};

TEST_P(Band, Highlight) {
    typeWorkedModel(form);
    form.setText(EditId::Edit5, GetParam().cm0);
    f.handle([this] {
        // The range must be set before the run that computes the table. RadioButton1 needs no
        // click, being the choice of a new window.
        if (GetParam().range == RadioId::RadioButton2) f.Click2();
        if (GetParam().range == RadioId::RadioButton3) f.Click3();
    });
    run();
    EXPECT_EQ(band(), GetParam().band);
}

// A margin from 7 up to 17 % puts a column in the band. SP is 50 - cm0 / ca * 200, so with a
// negative cm0 it moves forward and the margin grows from column to column: at -0.08 it is 90 mm
// in column 4 and 82 mm in column 5, where the band begins. If every margin is too large, nothing
// is marked; if all are too small, the last column is.
INSTANTIATE_TEST_SUITE_P(
    Margins, Band,
    ::testing::Values(
        BandCase{"WorkedCase", "-0.05", RadioId::RadioButton1, {3, 1, 5, 3}},
        // Below 7 % up to column 4, below 17 % up to column 9.
        BandCase{"ColumnsFiveToNine", "-0.08", RadioId::RadioButton1, {5, 1, 9, 3}},
        // cm0 0: every SP is the wing's neutral point, every margin 25 %.
        BandCase{"EveryMarginAboveSeventeen", "0", RadioId::RadioButton1, kNoSelection},
        BandCase{"EveryMarginBelowSevenShowsColumnTwelve",
                 "-0.3",
                 RadioId::RadioButton1,
                 {12, 1, 12, 3}},
        BandCase{"EveryMarginInTheBand", "-0.21", RadioId::RadioButton3, {1, 1, 12, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Run, ZeroMomentPutsEverySpOnTheWingNeutralPoint) {
    typeWorkedModel(form);
    form.setText(EditId::Edit5, "0");
    run();
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(trim(c, 1), " 50.00");
}

TEST_F(Run, RangeHeadingsAndCaptionFollowTheChosenRange) {
    typeWorkedModel(form);
    // Headings and caption are read after the run that follows a click. Going from the third range
    // to the second and then the first shows that no earlier choice sticks.
    f.Click3();
    run();
    EXPECT_EQ(trim(1, 0), "1.2");
    EXPECT_EQ(trim(12, 0), "2.3");
    EXPECT_EQ(label(26), "(gerechnet für Auftriebsbeiwerte von 1,2 bis 2,3)");
    f.Click2();
    run();
    EXPECT_EQ(trim(1, 0), "0.5");
    EXPECT_EQ(trim(12, 0), "1.6");
    EXPECT_EQ(label(26), "(gerechnet für Auftriebsbeiwerte von 0,5 bis 1,6)");
    f.Click1();
    run();
    EXPECT_EQ(trim(1, 0), "0.1");
    EXPECT_EQ(label(26), "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)");
}

// ---- flying wings

TEST_F(Run, FlyingWingPanel) {
    // A rectangle 2000 x 200 swept back 140 mm at the tip: xw 120, cw 200.
    typeWing(form, {"1", "200", {"2000", "200", "140"}, {}});
    form.setText(EditId::Edit2, "1");
    form.setText(EditId::Edit3, "0");
    run();
    // The mean chord's leading edge lies 70 mm back, half the tip's sweep, and a quarter of 200 mm
    // is added: 70 + 50 = 120.
    EXPECT_EQ(wing(4), "120.00");
    EXPECT_EQ(label(36), "( Nurflügel )");
    EXPECT_EQ(label(18), "120.00");
    // A flying wing gets smaller margins, 4 and 8 % instead of 8 and 16: 120 - 8 = 112 and 120 -
    // 16 = 104.
    EXPECT_EQ(label(21), " 112.0");
    EXPECT_EQ(label(32), " 104.0");
    // The rows of the other two methods hold a single blank, not an empty text, while the tail
    // column below is truly empty.
    for (int l : {19, 20, 22, 23, 33, 34}) EXPECT_EQ(label(l), " ") << "Label" << l;
    EXPECT_EQ(label(30), "Schwerpkt bei 4%");
    EXPECT_EQ(label(31), "Schwerpkt bei 8%");
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(tail(r), "");
    EXPECT_EQ(label(35), "");
}

TEST_F(Run, FlyingWingAfterAModelWithTailShowsNoneOfItsTable) {
    typeWorkedModel(form);
    run();
    const Screen before = screenOf(form);
    // Copied before the second run, to show below that the model keeps the old neutral points and
    // tail although the screen no longer shows them.
    const NeutralPoints np = f.model().neutralPoints;
    form.setText(EditId::Edit3, "");
    form.setText(EditId::Edit2, "kein Leitwerk"); // not read for a flying wing
    run();
    for (int c = 1; c <= 12; ++c) {
        EXPECT_EQ(trim(c, 0), before.at("StringGrid4(" + std::to_string(c) + ",0)"));
        for (int r = 1; r <= 5; ++r) EXPECT_EQ(trim(c, r), "");
    }
    EXPECT_EQ(band(), kNoSelection);
    EXPECT_EQ(label(46), "");
    EXPECT_EQ(f.model().neutralPoints.russow, np.russow);
    EXPECT_EQ(f.model().tailGeometry.area, 6.0f);
    EXPECT_EQ(tail(1), "");
}

// ---- what a failure leaves on screen

TEST_F(Run, EmptyCountFieldsAreRefusedBeforeAnythingIsRead) {
    typeWorkedModel(form);
    run();
    // A root chord of 300 would raise the wing area from 40 to 50 dm², so a run that got as far as
    // the geometry table would show.
    form.setCell(GridId::StringGrid1, 2, 1, "300");
    form.setText(EditId::Edit1, "");
    const Screen before = screenOf(form);
    runExpecting("Anzahl der Trapeze min. 1");
    EXPECT_EQ(screenOf(form), before);
    form.setText(EditId::Edit1, "1");
    form.setText(EditId::Edit2, "");
    form.setText(EditId::Edit3, "0"); // also for a flying wing
    runExpecting("Anzahl der Trapeze min. 1");
    // Still the first snapshot, although Edit1 to Edit3 have changed since: screenOf does not
    // record those inputs.
    EXPECT_EQ(screenOf(form), before);
}

struct CountCase {
    const char* name;
    const char* wingCount;
    const char* tailCount;
    const char* message;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

struct Count : Run, ::testing::WithParamInterface<CountCase> {};

TEST_P(Count, OutOfRangeIsRefusedWithTheTypingMessage) {
    typeWorkedModel(form);
    run();
    const ModelState model = f.model();
    form.setText(EditId::Edit1, GetParam().wingCount);
    form.setText(EditId::Edit2, GetParam().tailCount);
    const Screen before = screenOf(form);
    runExpecting(GetParam().message);
    EXPECT_EQ(screenOf(form), before);
    EXPECT_EQ(f.model().planform.ribChord, model.planform.ribChord);
    EXPECT_EQ(f.model().currentSurface, model.currentSurface);
}

// 2147483647 is the largest 32-bit signed integer: it still reads as a number and is refused as
// too many, not as an input error.
INSTANTIATE_TEST_SUITE_P(
    Counts, Count,
    ::testing::Values(CountCase{"WingFive", "5", "1", "Anzahl der Trapeze max. 4"},
                      CountCase{"WingHuge", "2147483647", "1", "Anzahl der Trapeze max. 4"},
                      CountCase{"WingZero", "0", "1", "Anzahl der Trapeze min. 1"},
                      CountCase{"WingNegative", "-3", "1", "Anzahl der Trapeze min. 1"},
                      CountCase{"TailThree", "1", "3", "Anzahl der Trapeze max. 2"},
                      CountCase{"TailZero", "1", "0", "Anzahl der Trapeze min. 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Run, TailCountNotAnIntegerStopsAfterTheWingColumn) {
    typeWorkedModel(form);
    run();
    form.setCell(GridId::StringGrid1, 2, 1, "300");
    form.setText(EditId::Edit2, "1.5");
    const Screen before = screenOf(form);
    runExpecting(kInputError);
    // The new wing is shown, 2000 * (300 + 200) / 2 mm² = 50 dm², while the tail column and the
    // panel keep the previous run's texts.
    EXPECT_EQ(wing(1), " 50.00");
    EXPECT_EQ(tail(1), before.at("StringGrid3(3,1)"));
    EXPECT_EQ(label(18), before.at("Label18"));
    // Still the wing: the tail's count fails before the surface index moves on.
    EXPECT_EQ(f.model().currentSurface, 0);
}

TEST_F(Run, TailCountIsNotJudgedForAFlyingWing) {
    typeWing(form, {"1", "200", {"2000", "200", "0"}, {}});
    // 7 is over the tail's limit of 2, but without a distance there is no tail to judge. An empty
    // count would be refused even here.
    form.setText(EditId::Edit2, "7");
    run();
    EXPECT_EQ(label(36), "( Nurflügel )");
}

TEST_F(Run, WingCountNotAnIntegerChangesNothingOnScreen) {
    typeWorkedModel(form);
    run();
    form.setText(EditId::Edit1, "x");
    const Screen before = screenOf(form);
    runExpecting(kInputError);
    EXPECT_EQ(screenOf(form), before);
    // Unlike the screen, the model has changed: the ribs are already cleared when the count fails,
    // while the surface index keeps the 1 of the finished run.
    EXPECT_EQ(f.model().currentSurface, 1);
    EXPECT_EQ(f.model().planform.ribChord[0], 0.0f);
}

TEST_F(Run, EmptyKinkSpanStopsBeforeTheWingColumn) {
    typeWorkedModel(form);
    run();
    typeWing(form, {"2", "250", {"2400", "140", "60"}, {{"", "220", "10"}}});
    const Screen before = screenOf(form);
    runExpecting(kInputError);
    EXPECT_EQ(screenOf(form), before);
}

TEST_F(Run, ZeroKinkSpanBetweenNonZeroNeighboursIsAnInputError) {
    typeWing(form,
             {"3", "250", {"2400", "140", "60"}, {{"1000", "220", "10"}, {"0", "200", "20"}}});
    typeTail(form, workedModel().tail);
    runExpecting(kInputError);
    // No earlier run has filled the table in this window, so the empty cell shows that no area was
    // written.
    EXPECT_EQ(wing(1), "");
}

TEST_F(Run, ZeroTailSpanShowsTheNewWingThenStops) {
    typeWorkedModel(form);
    run();
    form.setCell(GridId::StringGrid1, 2, 1, "300");
    // Column 1 of row 2 is the span at the tail's tip; left empty, it reads as 0.
    form.setCell(GridId::StringGrid2, 1, 2, "");
    const Screen before = screenOf(form);
    runExpecting(kInputError);
    EXPECT_EQ(wing(1), " 50.00");
    // In this copy the new wing column is put back to the old texts; equality then proves that
    // nothing else recorded from the screen moved.
    Screen after = screenOf(form);
    for (int r = 1; r <= 4; ++r)
        after["StringGrid3(2," + std::to_string(r) + ")"] =
            before.at("StringGrid3(2," + std::to_string(r) + ")");
    EXPECT_EQ(after, before);
}

TEST_F(Run, ZeroLeverArmShowsTheTailThenStopsInRussow) {
    typeWorkedModel(form);
    run();
    form.setText(EditId::Edit3, "20"); // 20 - 50 + 30 = 0
    const Screen before = screenOf(form);
    runExpecting(kInputError);
    EXPECT_EQ(tail(1), "  6.00");
    // Schenk is stored before Russow fails: without a lever arm the tail adds nothing, and the
    // wing's own 50 mm remain. The panel still shows the previous run.
    EXPECT_EQ(f.model().neutralPoints.schenk, 50.0f);
    EXPECT_EQ(label(18), before.at("Label18"));
    EXPECT_EQ(trim(5, 1), before.at("StringGrid4(5,1)"));
}

TEST_F(Run, NegativeWeightStopsTheTableAfterThePanel) {
    typeWorkedModel(form);
    run();
    // Taken before the new inputs are typed and then edited below into the screen the failure must
    // leave.
    Screen before = screenOf(form);
    form.setText(EditId::Edit11, "-1.5");
    // A changed cm0, so the last check can tell that it was stored before the table failed.
    form.setText(EditId::Edit5, "-0.08");
    runExpecting(kInputError);
    // The same planform: geometry and panel as before; the table fails in its
    // first column, so none of it shows.
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 5; ++r)
            before["StringGrid4(" + std::to_string(c) + "," + std::to_string(r) + ")"] = "";
    before["StringGrid4.selection"] = "-1,-1,-1,-1";
    before["Label46"] = "";
    before["Label28"] = kBandNoteText;
    before["Edit10"] = ""; // the single values went with the old results
    EXPECT_EQ(screenOf(form), before);
    EXPECT_EQ(f.model().airfoilCoefficients.cm0, -0.08f);
}

TEST_F(Run, OverflowingInputsNeverReachTheScreen) {
    typeWorkedModel(form);
    run();
    // 3e38 still fits a float, so there the overflow comes from the calculation; 1e39 exceeds a
    // float, and 1e999 exceeds even a double.
    for (const char* chord : {"3e38", "1e39", "1e999"}) {
        form.setCell(GridId::StringGrid1, 2, 1, chord);
        form.setCell(GridId::StringGrid1, 2, 2, chord);
        const Screen before = screenOf(form);
        runExpecting(kInputError);
        EXPECT_EQ(screenOf(form), before) << chord;
    }
}

TEST_F(Run, NegativeTailDistanceIsRefusedAfterTheWingColumn) {
    typeWorkedModel(form);
    run();
    // The good run's distance must still be stored at the end: the sign is judged before the new
    // value is written.
    const float distance = f.model().modelData.tailDistance;
    form.setCell(GridId::StringGrid1, 2, 1, "300");
    form.setText(EditId::Edit3, "-800");
    const Screen before = screenOf(form);
    runExpecting("Der Abstand Flügel–Höhenleitwerk darf nicht negativ sein.");
    EXPECT_EQ(wing(1), " 50.00");
    Screen after = screenOf(form);
    for (int r = 1; r <= 4; ++r)
        after["StringGrid3(2," + std::to_string(r) + ")"] =
            before.at("StringGrid3(2," + std::to_string(r) + ")");
    EXPECT_EQ(after, before);
    EXPECT_EQ(f.model().modelData.tailDistance, distance);
}

TEST_F(Run, EmptyDistanceIsAFlyingWing) {
    typeWorkedModel(form);
    form.setText(EditId::Edit3, "");
    run();
    EXPECT_EQ(label(36), "( Nurflügel )");
    EXPECT_EQ(trim(1, 1), "");
    EXPECT_EQ(label(46), "");
    // Without a tail the lever arm is plain 0, not 0 - 50 + 30 = -20.
    EXPECT_EQ(f.model().neutralPoints.leverArm, 0.0f);
}

} // namespace

namespace {

// A tail typed in full and an empty distance (a click into the field empties
// it) is computed as a flying wing, and the results say so.
struct TailDistanceCase {
    const char* name;
    const char* distance;
    bool tailTyped;
    bool saysFlyingWing;
};
void PrintTo(const TailDistanceCase& c, std::ostream* os) {
    *os << c.name;
}

struct IgnoredTail : Run, ::testing::WithParamInterface<TailDistanceCase> {};

TEST_P(IgnoredTail, IsSaidInTheResults) {
    const TailDistanceCase& c = GetParam();
    Model m = workedModel();
    m.tailDistance = c.distance;
    // The count stays at 1, since an empty one would be refused before the run.
    if (!c.tailTyped) m.tail = Surface{"1", "", {"", "", ""}, {}};
    typeModel(form, m);
    run();
    // All four cases are computed as flying wings; they differ in the note checked next.
    EXPECT_EQ(form.caption(result_label::kFlyingWing), "( Nurflügel )");
    EXPECT_EQ(form.caption(result_label::kBandNote),
              c.saysFlyingWing ? "Abstand zum Höhenleitwerk leer: als Nurflügel gerechnet."
                               : kBandNoteText);
}

// The note appears when the distance is empty or blank and a tail is typed. A typed 0 states the
// flying wing outright, and without a tail there is nothing that was left out.
INSTANTIATE_TEST_SUITE_P(Distances, IgnoredTail,
                         ::testing::Values(TailDistanceCase{"EmptyWithTail", "", true, true},
                                           TailDistanceCase{"BlanksWithTail", "  ", true, true},
                                           TailDistanceCase{"ZeroWithTail", "0", true, false},
                                           TailDistanceCase{"EmptyWithoutTail", "", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
