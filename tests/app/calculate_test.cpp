// The calculation without a window: Calculate gives the window's run its results
// and model state byte for byte, says how far a failing run went, and refuses
// inputs as a whole before it writes anything.
#include "app/headless_window.h"
#include "app/messages.h"
#include "app/tform1.h"
#include "calc/number_text.h"
#include "calc/trim_table.h"
#include "model/calculation.h"
#include "modelfile/model_file.h"
#include "output/report_json.h"
#include "tests/app/model_fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <type_traits>

using namespace kalmora;
using namespace kalmora::fixtures;

namespace {

template <class T> bool sameBytes(const T& a, const T& b) {
    // Structs of 4-byte members only: no padding, every byte a stored value.
    static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % 4 == 0);
    // Compares bits, not values: 0.0 and -0.0 count as different, while a NaN equals a NaN with
    // the same bits. With == both would come out the other way.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Every stored value of the state, the lattice's included.
void expectSameState(const ModelState& a, const ModelState& b) {
    EXPECT_TRUE(sameBytes(a.modelData, b.modelData));
    EXPECT_TRUE(sameBytes(a.planform, b.planform));
    EXPECT_TRUE(sameBytes(a.trapezoid, b.trapezoid));
    EXPECT_TRUE(sameBytes(a.wingGeometry, b.wingGeometry));
    EXPECT_TRUE(sameBytes(a.tailGeometry, b.tailGeometry));
    EXPECT_TRUE(sameBytes(a.neutralPoints, b.neutralPoints));
    EXPECT_TRUE(sameBytes(a.airfoilCoefficients, b.airfoilCoefficients));
    for (auto [x, y] : {std::pair{a.planformAreaMm2, b.planformAreaMm2},
                        {a.chordSquareIntegral, b.chordSquareIntegral},
                        {a.chordMomentIntegral, b.chordMomentIntegral},
                        {a.reynoldsChord, b.reynoldsChord},
                        {a.macLeadingEdge, b.macLeadingEdge}})
        EXPECT_TRUE(sameBytes(x, y));
    EXPECT_EQ(a.currentSurface, b.currentSurface);
    EXPECT_EQ(a.trimTableRange, b.trimTableRange);
    const LatticeResult &la = a.latticeResult, &lb = b.latticeResult;
    EXPECT_EQ(la.solved, lb.solved);
    EXPECT_TRUE(sameBytes(la.neutralPoint, lb.neutralPoint));
    EXPECT_TRUE(sameBytes(la.liftSlope, lb.liftSlope));
    EXPECT_EQ(la.panels, lb.panels);
    EXPECT_EQ(la.failure, lb.failure);
}

// The tail height is set last, since ModelFromTexts returns a whole new model and would replace a
// height set before it.
AircraftModel modelOf(const FormView& form) {
    AircraftModel m = ModelFromTexts(CollectModelTexts(form));
    m.tailHeight.text = form.text(model_edit::kTailHeight);
    return m;
}

// Goes through a form, so the model holds the texts as typed: a rectangular wing of 2000 by 200
// mm, a tail of 500 by 120 mm, 800 mm apart.
AircraftModel workedAircraft() {
    HeadlessWindow w;
    typeWorkedModel(w.form);
    return modelOf(w.form);
}

// ---- the same figures as the window's run

struct ExampleCase {
    const char* file;
    std::int32_t range;
};
// gtest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// ExampleCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ExampleCase& c, std::ostream* os) {
    *os << c.file << " range " << c.range;
}

class SameAsTheWindow : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(SameAsTheWindow, ResultsAndModelState) {
    const std::string path = std::string(KALMORA_SOURCE_DIR) + "/examples/" + GetParam().file;
    HeadlessWindow w;
    w.f.handle([&] {
        // The range is chosen before the file is opened and has to survive the loading.
        // kRange01To12 needs no click: a new window already starts with it.
        if (GetParam().range == kRange05To16) w.f.Click2();
        if (GetParam().range == kRange12To23) w.f.Click3();
        w.f.openModelFile(path);
        w.f.Button1MouseDown();
    });
    ASSERT_TRUE(w.form.messages.empty()) << w.form.messages.front();
    ASSERT_NE(w.f.results(), nullptr);

    const ModelFileContents contents = ReadModelFile(path);
    ASSERT_TRUE(contents.texts);
    AircraftModel model = ModelFromTexts(*contents.texts);
    model.tailHeight.text = "0"; // as the window shows a .dam file's model
    ModelState state;
    const CalculationResults r = Calculate(model, GetParam().range, state);
    EXPECT_TRUE(r.complete);
    EXPECT_FALSE(r.failure);
    EXPECT_EQ(r.inputs, w.f.results()->inputs);
    EXPECT_EQ(ResultsJson(r), ResultsJson(*w.f.results()));
    // A flying wing has no trim table, so its complete run ends one step earlier.
    EXPECT_EQ(r.reached, r.withTail ? CalculationStep::TrimTable : CalculationStep::NeutralPoints);
    expectSameState(state, w.f.model());
}

INSTANTIATE_TEST_SUITE_P(Samples, SameAsTheWindow,
                         ::testing::Values(ExampleCase{"segler.dam", kRange01To12},
                                           ExampleCase{"segler.dam", kRange12To23},
                                           ExampleCase{"vierfach.dam", kRange05To16},
                                           ExampleCase{"nurfluegel.dam", kRange01To12}),
                         [](const auto& info) {
                             // gtest names must be unique and free of dots: the extension is cut
                             // off, and the range number tells the two segler.dam cases apart.
                             const std::string n = info.param.file;
                             return n.substr(0, n.find('.')) + std::to_string(info.param.range);
                         });

// ---- the worked model

TEST(Calculate, WorkedModel) {
    ModelState s;
    const CalculationResults r = Calculate(workedAircraft(), kRange01To12, s);
    ASSERT_TRUE(r.complete);
    // 2000 by 200 mm is 40 dm², and the neutral point of a rectangle lies at a quarter of its
    // chord, 50 mm.
    EXPECT_EQ(r.wing.area, 40.0f);
    EXPECT_EQ(r.wing.neutralPoint, 50.0f);
    ASSERT_TRUE(r.tail);
    EXPECT_EQ(r.tail->area, 6.0f);
    EXPECT_EQ(FormatFixed(r.relativeTailAreaPct, 0, 1), "15.0");
    // 800 mm of distance, less the wing's 50 mm, plus the tail's own 30 mm.
    EXPECT_EQ(s.neutralPoints.leverArm, 780.0f);
    ASSERT_EQ(r.neutralPoints.size(), 4u); // three handbook methods and the lattice
    EXPECT_EQ(FormatFixed(r.neutralPoints[0].neutralPoint, 0, 1), "107.9");
    // 8 % of the 200 mm chord ahead of the neutral point: 107.9 - 16 = 91.9.
    EXPECT_EQ(FormatFixed(r.neutralPoints[0].cgAtSlope, 0, 1), "91.9");
    EXPECT_EQ(r.neutralPoints[3].method, NeutralPointMethod::VortexLattice);
    ASSERT_EQ(r.trim.size(), 12u);
    // Both ends belong to the band and count columns from 1, while r.trim counts from 0: column 5
    // is r.trim[4].
    EXPECT_EQ(r.band, (TrimBand{3, 5}));
    EXPECT_EQ(FormatFixed(r.trim[0].values.ewd, 0, 2), "-1.40");
    EXPECT_EQ(FormatFixed(r.trim[4].values.stabi, 0, 2), "15.38");
    for (const TrimResult& t : r.trim)
        EXPECT_EQ(t.preferred, t.values.column >= 3 && t.values.column <= 5) << t.values.column;
    EXPECT_EQ(r.reynoldsChord, 200.0f);
    EXPECT_FALSE(r.tailIgnored);
}

TEST(Calculate, ReynoldsChordIsTheTipFromSeventyMillimetres) {
    HeadlessWindow w;
    typeWing(w.form, {"2", "250", {"2400", "70", "60"}, {{"1000", "220", "10"}}});
    w.form.setText(EditId::Edit2, "1");
    ModelState s;
    Calculate(modelOf(w.form), kRange01To12, s);
    EXPECT_EQ(s.reynoldsChord, 70.0f);
    // Just under 70 mm the tip no longer counts, and the kink rib's 220 mm is taken instead; 70
    // itself is still enough.
    w.form.setCell(GridId::StringGrid1, 2, 2, "69.9");
    Calculate(modelOf(w.form), kRange01To12, s);
    EXPECT_EQ(s.reynoldsChord, 220.0f);
}

// The Reynolds row follows the chord it is taken at: the worked model's table
// at a 150 mm chord, as for a tapered wing of the same figures.
TEST(Calculate, ReynoldsRowFollowsTheChord) {
    ModelState s;
    Calculate(workedAircraft(), kRange01To12, s);
    // Changing only this stored value isolates its effect: the Reynolds number scales with the
    // chord, 342.93 * 150 / 200 = 257.20 in column 1, and sp in column 5 stays at 70.00.
    s.reynoldsChord = 150;
    std::vector<TrimColumn> columns;
    ComputeTrimColumns(s, -0.05, -2, 1.5, [&](const TrimColumn& c) { columns.push_back(c); });
    ASSERT_EQ(columns.size(), 12u);
    EXPECT_EQ(FormatFixed(columns[0].reynolds, 6, 2), "257.20");
    EXPECT_EQ(FormatFixed(columns[4].reynolds, 6, 2), "115.02");
    EXPECT_EQ(FormatFixed(columns[4].sp, 6, 2), " 70.00");
}

TEST(Calculate, FlyingWingLeavesTheTailSpanAndTheWingCountAlone) {
    HeadlessWindow w;
    typeWorkedModel(w.form);
    // One state serves both runs: what the flying wing leaves alone shows only against the values
    // of a run with a tail.
    ModelState s;
    Calculate(modelOf(w.form), kRange01To12, s);
    typeWing(w.form, {"2", "250", {"2400", "140", "60"}, {{"1000", "220", "10"}}});
    w.form.setText(EditId::Edit3, "");
    const CalculationResults r = Calculate(modelOf(w.form), kRange01To12, s);
    EXPECT_TRUE(r.complete);
    EXPECT_FALSE(r.withTail);
    EXPECT_FALSE(r.tail);
    EXPECT_TRUE(r.tailIgnored); // the tail is still typed
    EXPECT_TRUE(r.trim.empty());
    // The surface index has moved on to the tail, yet the trapezoid count is still the wing's 2.
    // The ribs are cleared for the tail, and a flying wing reads none into them.
    EXPECT_EQ(s.currentSurface, 1);
    EXPECT_EQ(s.planform.trapezoidCount, 2);
    EXPECT_EQ(s.tailGeometry.span, 500.0f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.planform.ribSpan[i] + s.planform.ribChord[i], 0.0f);
}

// ---- how far a failing run goes

struct FailureCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything. Each spoils
    // one input of the worked model.
    void (*change)(FormView&);
    // The last step that was completed, not the one that failed.
    CalculationStep reached;
    const char* failure;
    std::size_t trimColumns;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class Failure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(Failure, StopsWhereTheWindowStops) {
    const FailureCase& c = GetParam();
    HeadlessWindow w;
    typeWorkedModel(w.form);
    c.change(w.form);
    ModelState s;
    s.neutralPoints.russow = -1; // a previous run's
    // A failing run returns its partial results with the failure in them; a refusal, by contrast,
    // is thrown.
    const CalculationResults r = Calculate(modelOf(w.form), kRange01To12, s);
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.failure, std::optional<std::string>(c.failure));
    EXPECT_EQ(r.reached, c.reached);
    EXPECT_EQ(r.trim.size(), c.trimColumns);
    // Relies on CalculationStep being declared in the order in which the steps run.
    EXPECT_EQ(r.tail.has_value(), c.reached >= CalculationStep::TailGeometry);
    // The lattice was reset at the start, and solved only when the run got there.
    EXPECT_EQ(s.latticeResult.solved, c.reached >= CalculationStep::NeutralPoints);
    // The marker survives a run that ends before the neutral points are done. That includes the
    // zero lever arm, where Russow's division fails before its value is stored.
    EXPECT_EQ(s.neutralPoints.russow == -1, c.reached < CalculationStep::NeutralPoints);

    // The window shows the same failure.
    w.f.handle([&] { w.f.Button1MouseDown(); });
    EXPECT_EQ(w.form.messages, std::vector<std::string>{c.failure});
}

// A count that is not an integer fails inside the run, at the point where it is read: "x" for the
// wing before the first step is done, "1.5" for the tail after the wing geometry. An empty or
// out-of-range count is refused up front instead, as the Refusal cases show.
INSTANTIATE_TEST_SUITE_P(
    Runs, Failure,
    ::testing::Values(
        FailureCase{"WingCountNotAnInteger", [](FormView& f) { f.setText(EditId::Edit1, "x"); },
                    CalculationStep::None, kInputError, 0},
        FailureCase{"EmptyKinkSpan",
                    [](FormView& f) {
                        typeWing(f, {"2", "250", {"2400", "140", "60"}, {{"", "220", "10"}}});
                    },
                    CalculationStep::None, kInputError, 0},
        FailureCase{"NegativeTailDistance", [](FormView& f) { f.setText(EditId::Edit3, "-800"); },
                    CalculationStep::WingGeometry, kNegativeTailDistance, 0},
        FailureCase{"TailCountNotAnInteger", [](FormView& f) { f.setText(EditId::Edit2, "1.5"); },
                    CalculationStep::WingGeometry, kInputError, 0},
        // 20 - 50 + 30 = 0: Russow divides by the lever arm.
        FailureCase{"ZeroLeverArm", [](FormView& f) { f.setText(EditId::Edit3, "20"); },
                    CalculationStep::TailGeometry, kInputError, 0},
        FailureCase{"NegativeWeight", [](FormView& f) { f.setText(EditId::Edit11, "-1.5"); },
                    CalculationStep::NeutralPoints, kInputError, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- inputs refused as a whole

struct RefusalCase {
    const char* name;
    const char* wingCount;
    const char* tailCount;
    const char* distance;
    const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, WritesNothing) {
    const RefusalCase& c = GetParam();
    HeadlessWindow w;
    typeWorkedModel(w.form);
    ModelState s;
    // A full run first, so the state holds values that a stray write would change; over an empty
    // state, a write of zeros would go unseen.
    Calculate(modelOf(w.form), kRange01To12, s);
    const ModelState before = s;
    w.form.setText(EditId::Edit1, c.wingCount);
    w.form.setText(EditId::Edit2, c.tailCount);
    w.form.setText(EditId::Edit3, c.distance);
    try {
        // Another range than in the first run: storing it before the refusal would show in
        // trimTableRange.
        Calculate(modelOf(w.form), kRange12To23, s);
        ADD_FAILURE() << "not refused";
    } catch (const CalculationRefused& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
        EXPECT_FALSE(e.malformed());
    }
    expectSameState(s, before);
}

// The bounds are 1 to 4 for the wing and 1 to 2 for the tail. An empty tail count is refused even
// at distance 0, where no tail is computed.
INSTANTIATE_TEST_SUITE_P(
    Counts, Refusal,
    ::testing::Values(RefusalCase{"WingEmpty", "", "1", "800", kTooFewTrapezoids},
                      RefusalCase{"TailEmptyForAFlyingWing", "1", "", "0", kTooFewTrapezoids},
                      RefusalCase{"WingFive", "5", "1", "800", kTooManyWingTrapezoids},
                      RefusalCase{"WingZero", "0", "1", "800", kTooFewTrapezoids},
                      RefusalCase{"TailThree", "1", "3", "800", kTooManyTailTrapezoids},
                      RefusalCase{"TailZero", "1", "0", "800", kTooFewTrapezoids}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Calculate, MalformedNumberIsRefusedWithItsField) {
    HeadlessWindow w;
    typeWorkedModel(w.form);
    w.form.setCell(GridId::StringGrid2, 2, 2, "1.5x");
    ModelState s;
    try {
        Calculate(modelOf(w.form), kRange01To12, s);
        ADD_FAILURE() << "not refused";
    } catch (const CalculationRefused& e) {
        ASSERT_TRUE(e.malformed());
        EXPECT_EQ(e.malformed()->text, "1.5x");
        EXPECT_EQ(std::string(e.what()),
                  "Höhenleitwerk, Endrippe, Profiltiefe: „1.5x“ ist keine Zahl.");
    }
    // A fresh state has a count of 0, and the wing's 1 would be here if the run had begun, so the
    // refusal came before that write.
    EXPECT_EQ(s.planform.trapezoidCount, 0);
}

TEST(LatticeSurfacesOf, AreTheSurfacesTheRunSolves) {
    AircraftModel m = workedAircraft();
    // A height other than zero, so that the two ways to the lattice would differ if one of them
    // dropped it.
    m.tailHeight.text = "40";
    const LatticeSurfaces surfaces = LatticeSurfacesOf(m);
    ASSERT_TRUE(surfaces.tail);
    // SolveLattice takes the tail as a pointer; the ASSERT above makes sure there is something to
    // point to.
    const LatticeSolution solved = SolveLattice(surfaces.wing, &*surfaces.tail);
    ModelState s;
    Calculate(m, kRange01To12, s);
    // The solver's value is narrowed to the float the state stores; without that, the exact
    // comparison could fail on the digits lost.
    EXPECT_EQ(s.latticeResult.neutralPoint, static_cast<float>(solved.neutralPoint));
    // Distance 0 means a flying wing, so the typed tail drops out of the lattice.
    m.tailDistance.text = "0";
    EXPECT_FALSE(LatticeSurfacesOf(m).tail);
}

} // namespace
