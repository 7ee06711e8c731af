// The model's geometry: the stations in use for every trapezoid count, the one
// count rule with the messages of "Rechnen", and what the model as a whole
// refuses.
#include "calc/errors.h"
#include "model/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using namespace kalmora;

namespace {

// A surface of the empty model with every rib typed: rib k (0 root, then kink
// 1.., tip last in the grid's order) has span 1000 k + 100, chord 300 - 10 k,
// sweep 5 k; the tip's span is 9000.
ModelSurface typedSurface(bool wing, const std::string& count) {
    AircraftModel m = EmptyModel();
    ModelSurface s = wing ? m.wing : m.tail;
    s.trapezoids.text = count;
    for (ModelSection& sec : s.sections) {
        const int k = sec.role == SectionRole::Root   ? 0
                      : sec.role == SectionRole::Kink ? sec.kink
                                                      : 9;
        sec.span.text = sec.role == SectionRole::Root ? "-----" : std::to_string(1000 * k + 100);
        if (sec.role == SectionRole::Tip) sec.span.text = "9000";
        sec.chord.text = std::to_string(300 - 10 * k);
        sec.sweep.text = std::to_string(5 * k);
    }
    return s;
}

struct CountCase {
    bool wing;
    int count;
};

class GeometryCounts : public ::testing::TestWithParam<CountCase> {};

} // namespace

TEST_P(GeometryCounts, RootTheFirstKinksInOrderAndTheTip) {
    const auto [wing, n] = GetParam();
    const SurfacePlanform g = GeometryOf(typedSurface(wing, std::to_string(n)));
    ASSERT_EQ(g.trapezoids(), n);
    ASSERT_EQ(g.stations.size(), std::size_t(n + 1));
    // The root stands at the symmetry plane with sweep 0, whatever is typed beside it.
    EXPECT_EQ(g.root(), (Station{0, 300, 0}));
    for (int k = 1; k < n; ++k)
        EXPECT_EQ(g.stations[std::size_t(k)],
                  (Station{(1000.0 * k + 100) / 2, 300.0 - 10 * k, 5.0 * k}))
            << "kink " << k;
    // Half the span between the tip ribs of a pair.
    EXPECT_EQ(g.tip(), (Station{4500, 210, 45}));
}

INSTANTIATE_TEST_SUITE_P(Model, GeometryCounts,
                         ::testing::Values(CountCase{true, 1}, CountCase{true, 2},
                                           CountCase{true, 3}, CountCase{true, kWingMaxTrapezoids},
                                           CountCase{false, 1},
                                           CountCase{false, kTailMaxTrapezoids}),
                         [](const auto& info) {
                             return std::string(info.param.wing ? "Wing" : "Tail") +
                                    std::to_string(info.param.count);
                         });

TEST(Geometry, PanelsWithDihedralKeepTheirSpansAlongThePanelAndRise) {
    AircraftModel m = EmptyModel();
    m.wing = typedSurface(true, "2");
    m.wing.sections[2].dihedral.text = "10"; // kink 1: the inner trapezoid
    m.wing.sections[1].dihedral.text = "30"; // the tip: the outer one
    m.tail = typedSurface(false, "2");
    m.tailDistance.text = "800";
    m.tailDihedral.text = "40";
    const ModelGeometry g = GeometryOf(m);
    const double rad = std::numbers::pi / 180;
    // Wing: half spans 0, 550, 4500 along the panels.
    ASSERT_EQ(g.wing.stations.size(), 3u);
    EXPECT_EQ(g.wing.stations[1].halfSpan, 550);
    EXPECT_EQ(g.wing.stations[1].dihedral, 10);
    EXPECT_DOUBLE_EQ(g.wing.stations[1].height, 550 * std::sin(10 * rad));
    EXPECT_DOUBLE_EQ(g.wing.tip().height, 550 * std::sin(10 * rad) + 3950 * std::sin(30 * rad));
    EXPECT_DOUBLE_EQ(g.wing.projectedHalfSpan(2),
                     550 * std::cos(10 * rad) + 3950 * std::cos(30 * rad));
    EXPECT_FALSE(g.wing.flat());
    // Tail: every trapezoid at Γ.
    ASSERT_TRUE(g.tail);
    for (std::size_t i = 1; i < g.tail->stations.size(); ++i) {
        EXPECT_EQ(g.tail->stations[i].dihedral, 40);
        EXPECT_DOUBLE_EQ(g.tail->stations[i].height,
                         g.tail->stations[i].halfSpan * std::sin(40 * rad));
        EXPECT_DOUBLE_EQ(g.tail->projectedHalfSpan(i),
                         g.tail->stations[i].halfSpan * std::cos(40 * rad));
    }
    // Flat: heights 0 and the projection is the half span itself.
    m.tailDihedral.text = "";
    const ModelGeometry f = GeometryOf(m);
    EXPECT_TRUE(f.tail->flat());
    EXPECT_EQ(f.tail->projectedHalfSpan(2), f.tail->tip().halfSpan);
    EXPECT_EQ(f.tail->tip().height, 0);
}

TEST(Geometry, HalfSpansAreTheFloatInputsHalvedExactly) {
    ModelSurface s = typedSurface(true, "1");
    s.sections[1].span.text = "2000.3"; // no float32 exactly
    EXPECT_EQ(GeometryOf(s).tip().halfSpan, double(2000.3f) / 2);
}

TEST(Geometry, ACountOutOfRangeIsRefusedWithTheMessageOfTheRun) {
    struct Refused {
        bool wing;
        const char* count;
        const char* message;
    };
    for (const Refused& c :
         {Refused{true, "0", kTooFewTrapezoids}, Refused{true, "-1", kTooFewTrapezoids},
          Refused{true, "5", kTooManyWingTrapezoids}, Refused{false, "0", kTooFewTrapezoids},
          Refused{false, "3", kTooManyTailTrapezoids}}) {
        try {
            GeometryOf(typedSurface(c.wing, c.count));
            ADD_FAILURE() << c.count << " taken";
        } catch (const TrapezoidCountError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.count;
        }
    }
    // A text that is no integer is the conversion's error, as everywhere.
    EXPECT_THROW(GeometryOf(typedSurface(true, "x")), ConversionError);
    EXPECT_THROW(GeometryOf(typedSurface(true, "")), ConversionError);
}

TEST(Geometry, ANumberBeyondFloatRangeInAnUnusedKinkIsRefusedAsTheRunReadsIt) {
    ModelSurface s = typedSurface(true, "1");
    s.sections.back().chord.text = "1e39";
    EXPECT_THROW(GeometryOf(s), ArithmeticError);
}

TEST(Geometry, TheModelRefusesANegativeDistanceABadTailCountAndAnEmptyWing) {
    AircraftModel m = EmptyModel();
    m.wing = typedSurface(true, "2");
    m.tail = typedSurface(false, "3");
    const auto refusal = [&]() -> std::string {
        try {
            GeometryOf(m);
        } catch (const KalmoraError& e) {
            return e.what();
        }
        return "";
    };
    // No tail distance: a flying wing, whatever its tail rows say.
    EXPECT_EQ(refusal(), "");
    EXPECT_FALSE(GeometryOf(m).tail);
    m.tailDistance.text = "-5";
    EXPECT_EQ(refusal(), kNegativeTailDistance);
    // A tail is read, and refused like "Rechnen" refuses it (not left out).
    m.tailDistance.text = "800";
    EXPECT_EQ(refusal(), kTooManyTailTrapezoids);
    m.tail.trapezoids.text = "2";
    const ModelGeometry g = GeometryOf(m);
    ASSERT_TRUE(g.tail);
    EXPECT_EQ(g.tail->trapezoids(), 2);
    EXPECT_EQ(g.tailDistance, 800);
    EXPECT_EQ(g.wing, GeometryOf(m.wing));
    for (ModelSection& s : m.wing.sections) s.chord.text = "0";
    EXPECT_EQ(refusal(), kPlanEmpty);
    m.wing = typedSurface(true, "2");
    m.wing.sections[1].span.text = "0";
    EXPECT_EQ(refusal(), kPlanEmpty);
}
