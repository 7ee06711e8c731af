// Planform geometry, neutral points, trim-table band and calculators on the
// model state alone, without a form.
#include "calc/calculators.h"
#include "calc/errors.h"
#include "calc/neutral_point.h"
#include "calc/number_text.h"
#include "calc/planform_geometry.h"
#include "calc/trim_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>

using namespace kalmora;

namespace {

// Many results below are compared as rounded text, so an expected value can be written to the
// decimals that matter instead of as an exact float.
std::string fixed(double v, int decimals) {
    return FormatFixed(v, 0, decimals);
}

// A one-trapezoid surface computed into the geometry that `surface` selects.
void computeRectangle(ModelState& m, int surface, float span, float chord) {
    // The selector must be set before the computation: 1 writes to the wing, the 0 used here for
    // the tail. The planform is reset so that no ribs of the previous surface remain. The span is
    // stored last, so the value given here stands whatever the computation does to that geometry.
    m.currentSurface = surface;
    m.planform = Planform{};
    m.planform.trapezoidCount = 1;
    m.planform.ribSpan[1] = span;
    m.planform.ribChord[0] = chord;
    m.planform.ribChord[1] = chord;
    ComputePlanformGeometry(m);
    (surface == 1 ? m.wingGeometry : m.tailGeometry).span = span;
}

// Wing 2000 x 200 mm, tail 500 x 120 mm, tail distance 800 mm.
ModelState workedState() {
    // The order matters, since each step reads what earlier ones stored in the model. The lever
    // arm needs both surfaces' neutral points: 800 - 50 + 30 = 780. The three neutral point
    // methods come after it.
    ModelState m;
    computeRectangle(m, 1, 2000, 200);
    computeRectangle(m, 0, 500, 120);
    m.modelData.tailDistance = 800;
    ComputeLeverArm(m);
    ComputeNeutralPointSchenk(m);
    ComputeNeutralPointAltenkirch(m);
    ComputeNeutralPointRussow(m);
    return m;
}

} // namespace

TEST(PlanformGeometry, WorkedSurfacesAsTheNeutralPointMethodsNeedThem) {
    const ModelState m = workedState();
    // Lengths are in mm and areas in dm²: 2000 x 200 = 400000 mm² = 40 dm². The aspect ratio is
    // 2000 / 200 = 10, and the neutral point of an unswept rectangle lies at a quarter of its
    // chord, 50.
    EXPECT_EQ(m.wingGeometry.area, 40.0f);
    EXPECT_EQ(m.wingGeometry.aspectRatio, 10.0f);
    EXPECT_EQ(m.wingGeometry.meanChord, 200.0f);
    EXPECT_EQ(m.wingGeometry.neutralPoint, 50.0f);
    EXPECT_EQ(m.tailGeometry.area, 6.0f);
    EXPECT_EQ(m.tailGeometry.aspectRatio, 4.1666665f);
    EXPECT_EQ(m.tailGeometry.neutralPoint, 30.0f);
}

TEST(PlanformGeometry, RibsAtTheSameSpanFailAfterAreaAndAspectRatioAreStored) {
    ModelState m;
    m.currentSurface = 1;
    m.wingGeometry.meanChord = 123; // from an earlier run
    m.planform.trapezoidCount = 2;
    // Ribs 1 and 2 share span 1000, so the second trapezoid has no width. The area is still valid:
    // 1000 x (200 + 180) / 2 = 190000 mm², or 19 dm².
    m.planform.ribSpan = {0, 1000, 1000, 0, 0};
    m.planform.ribChord = {200, 180, 150, 0, 0};
    EXPECT_THROW(ComputePlanformGeometry(m), ArithmeticError);
    EXPECT_EQ(m.wingGeometry.area, 19.0f);
    EXPECT_GT(m.wingGeometry.aspectRatio, 0.0f);
    // The 123 from before is gone although the run failed, so a caller that catches the error
    // finds zeros here and no stale result.
    EXPECT_EQ(m.wingGeometry.meanChord, 0.0f);
    EXPECT_EQ(m.wingGeometry.neutralPoint, 0.0f);
}

TEST(PlanformGeometry, ZeroAreaFailsWithTheGeometryCleared) {
    ModelState m;
    m.currentSurface = 0;
    m.tailGeometry.area = 5;
    m.planform.trapezoidCount = 1;
    // Only a rib span is given and the chords stay at their defaults, so the area comes to 0 and
    // the old 5 must not survive.
    m.planform.ribSpan[1] = 500;
    EXPECT_THROW(ComputePlanformGeometry(m), ArithmeticError);
    EXPECT_EQ(m.tailGeometry.area, 0.0f);
}

TEST(PlanformGeometry, ForwardSweepPutsTheNeutralPointAheadOfTheRootQuarterChord) {
    ModelState m;
    m.currentSurface = 1;
    m.planform.trapezoidCount = 1;
    m.planform.ribSpan = {0, 2000, 0, 0, 0};
    m.planform.ribChord = {200, 200, 0, 0, 0};
    // With a constant chord the mean chord sits at half the panel's span, where the sweep is -300
    // / 2 = -150. Adding the quarter chord of 50 gives -100.
    m.planform.ribSweep = {0, -300, 0, 0, 0};
    ComputePlanformGeometry(m);
    EXPECT_EQ(fixed(m.wingGeometry.neutralPoint, 2), "-100.00");
}

TEST(NeutralPoint, WorkedCase) {
    const ModelState m = workedState();
    EXPECT_EQ(m.neutralPoints.leverArm, 780.0f);
    const SchenkTerms s = ComputeSchenkTerms(m);
    EXPECT_EQ(s.x, 0.78f);
    EXPECT_EQ(s.q, 1.0f);
    EXPECT_EQ(fixed(s.k, 4), "2.0464");
    EXPECT_EQ(fixed(s.d, 5), "0.65893");
    EXPECT_EQ(fixed(m.neutralPoints.schenk, 2), "107.87");
    EXPECT_EQ(fixed(m.neutralPoints.altenkirch, 2), "103.01");
    EXPECT_EQ(fixed(m.neutralPoints.russow, 2), "100.77");
}

TEST(NeutralPoint, TailWiderThanTheWingScalesTheSchenkFactor) {
    ModelState m = workedState();
    m.tailGeometry.span = 2500;
    // When the tail is wider, the factor is wing span over tail span, 2000 / 2500 = 0.8. Otherwise
    // it is 1, and equal spans belong to that case.
    EXPECT_EQ(ComputeSchenkTerms(m).q, 0.8f);
    m.tailGeometry.span = 2000;
    EXPECT_EQ(ComputeSchenkTerms(m).q, 1.0f);
}

TEST(NeutralPoint, ZeroLeverArmGivesTheWingNeutralPointThenFailsAfterRussow) {
    ModelState m = workedState();
    m.modelData.tailDistance = 20; // 20 - 50 + 30 = 0
    m.neutralPoints.russow = 99;
    // The lever arm is stored in the model, so it must be computed again after the tail distance
    // changes. At 0 the tail adds nothing for Schenk and Altenkirch, which both return the wing's
    // own 50.
    ComputeLeverArm(m);
    EXPECT_EQ(m.neutralPoints.leverArm, 0.0f);
    ComputeNeutralPointSchenk(m);
    ComputeNeutralPointAltenkirch(m);
    EXPECT_EQ(m.neutralPoints.schenk, 50.0f);
    EXPECT_EQ(m.neutralPoints.altenkirch, 50.0f);
    EXPECT_EQ(ComputeSchenkTerms(m).k, 1.65f);
    EXPECT_THROW(ComputeNeutralPointRussow(m), ArithmeticError);
    // Russow throws before it stores, so the earlier 99 is kept.
    EXPECT_EQ(m.neutralPoints.russow, 99.0f);
}

TEST(NeutralPoint, ZeroTailAreaFailsSchenk) {
    ModelState m = workedState();
    m.tailGeometry.area = 0;
    EXPECT_THROW(ComputeNeutralPointSchenk(m), ArithmeticError);
}

struct FactorCase {
    const char* name;
    float x;
    double k;
};

// GoogleTest calls this overload when it reports a parameter, so a failure shows the case name
// instead of raw bytes.
void PrintTo(const FactorCase& c, std::ostream* os) {
    *os << c.name;
}

class SchenkFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(SchenkFactorTest, FollowsTheRangeOfX) {
    EXPECT_NEAR(SchenkFactor(GetParam().x), GetParam().k, 1e-6);
}

// The nextafter cases pin which side owns each limit: 0.6 gives 2.248 but the float just below
// gives 2.25, and 0.2 gives 4.5 while anything tested below it falls back to 1.65. Between limits
// the expected values are linear, for example 2.55 at 0.5, midway between 2.85 and 2.25.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SchenkFactorTest,
    ::testing::Values(FactorCase{"AtOne", 1.0f, 1.8}, FactorCase{"AtOnePointSix", 1.6f, 1.65},
                      FactorCase{"AboveOnePointSix", 3.0f, 1.65},
                      FactorCase{"JustBelowOnePointSix", std::nextafter(1.6f, 0.0f), 1.65},
                      FactorCase{"WorkedCase", 0.78f, 2.0464},
                      FactorCase{"AtPointSix", 0.6f, 2.248},
                      FactorCase{"JustBelowPointSix", std::nextafter(0.6f, 0.0f), 2.25},
                      FactorCase{"AtPointFour", 0.4f, 2.85},
                      FactorCase{"JustBelowPointFour", std::nextafter(0.4f, 0.0f), 2.85},
                      FactorCase{"Half", 0.5f, 2.55}, FactorCase{"AtPointTwo", 0.2f, 4.5},
                      FactorCase{"JustBelowPointTwo", std::nextafter(0.2f, 0.0f), 1.65},
                      FactorCase{"Zero", 0.0f, 1.65}),
    [](const auto& info) { return std::string(info.param.name); });

struct BandCase {
    const char* name;
    int m7, m17, offset;
    std::optional<TrimBand> band;
};

void PrintTo(const BandCase& c, std::ostream* os) {
    *os << c.name;
}

class TrimHighlightTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(TrimHighlightTest, BandFromTheMarks) {
    const auto& c = GetParam();
    EXPECT_EQ(TrimHighlight(c.m7, c.m17, c.offset), c.band);
}

INSTANTIATE_TEST_SUITE_P(
    Marks, TrimHighlightTest,
    ::testing::Values(BandCase{"NoColumnBelowSeventeen", 0, 0, 0, std::nullopt},
                      BandCase{"AllInTheBand", 0, 12, 0, TrimBand{1, 12}},
                      BandCase{"AllBelowSevenShowsOnlyTheLast", 13, 12, 0, TrimBand{12, 12}},
                      BandCase{"WorkedCase", 3, 5, 0, TrimBand{3, 5}},
                      BandCase{"JumpOverTheBand", 5, 4, 0, TrimBand{4, 5}},
                      BandCase{"HighRangeAllInTheBand", 0, 23, 11, TrimBand{1, 12}},
                      BandCase{"HighRangeAllBelowSeven", 24, 23, 11, TrimBand{12, 12}},
                      BandCase{"MiddleRange", 8, 12, 4, TrimBand{4, 8}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TrimTable, NegativeWeightFailsInTheFirstColumnAfterTheInputsAreStored) {
    ModelState m = workedState();
    int columns = 0;
    EXPECT_THROW(ComputeTrimColumns(m, -0.05, -2, -1, [&](const TrimColumn&) { ++columns; }),
                 ArithmeticError);
    // The error comes before the first callback, so a caller receives no partial table, yet the
    // rejected weight is already in the model.
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(m.modelData.weight, -1.0f);
    EXPECT_EQ(m.macLeadingEdge, 0.0f);
}

TEST(TrimTable, ZeroWingAreaFailsAlsoWithoutWeight) {
    ModelState m = workedState();
    m.wingGeometry.area = 0;
    // Weight 0 excludes the negative-weight failure, so the zero area alone must raise the error.
    EXPECT_THROW(ComputeTrimColumns(m, -0.05, -2, 0, [](const TrimColumn&) {}), ArithmeticError);
}

TEST(Calculators, FactorsOfTheWorkedCase) {
    ModelState m = workedState();
    const DecalageFactors f = FormDecalageFactors(m);
    EXPECT_EQ(fixed(f.f1, 4), "10.9428");
    EXPECT_EQ(fixed(f.f2, 3), "2.053");
    EXPECT_EQ(fixed(f.f3, 5), "2.41091");
}

TEST(Calculators, ZeroMarginStopsJustAheadOfTheNeutralPoint) {
    ModelState m = workedState();
    m.airfoilCoefficients = {-0.05f, -2.0f};
    const CalculatorValues v = CalculateFromStabi(m, 0);
    EXPECT_NE(v.sp, m.neutralPoints.russow);
    // A margin of 0 is replaced by 0.00001 percent of the 200 mm chord, which is 0.00002 mm.
    // Floats near 100 are about 0.0000076 apart, so the difference survives the conversion to
    // float and the result stays distinct from the neutral point.
    EXPECT_EQ(v.sp, static_cast<float>(double(m.neutralPoints.russow) - 0.00001 * 200 / 100));
}

TEST(Calculators, BeforeAnyRunEveryCalculationFails) {
    // A fresh model has no geometry yet. All three calculators must report that as an error and
    // not hand back infinity or NaN.
    const ModelState m;
    EXPECT_THROW(CalculateFromSp(m, 70), ArithmeticError);
    EXPECT_THROW(CalculateFromEwd(m, 1), ArithmeticError);
    EXPECT_THROW(CalculateFromStabi(m, 10), ArithmeticError);
}
