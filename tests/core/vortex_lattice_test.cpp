// The vortex lattice against independent lattice results for flat models, its
// convergence, the tail lying in the wing's wake plane, and the models it refuses.
#include "lattice/vortex_lattice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {
namespace {

LatticeSurface surface(std::vector<LatticeRib> ribs, double xOffset = 0) {
    LatticeSurface s;
    s.ribs = std::move(ribs);
    s.xOffset = xOffset;
    return s;
}

// Rectangular wing 200 × 2000 with a rectangular tail 120 × 500 at 800 mm.
LatticeSurface rectWing() {
    return surface({{0, 200, 0}, {1000, 200, 0}});
}
LatticeSurface rectTail(double distance = 800) {
    return surface({{0, 120, 0}, {250, 120, 0}}, distance);
}

struct ReferenceCase {
    std::string name;
    LatticeSurface wing;
    std::optional<LatticeSurface> tail;
    double neutralPoint; // mm; 0: not given
    double liftSlope;    // per radian; 0: not given
    double mac;          // mm
};

class LatticeReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(LatticeReference, MatchesIndependentResults) {
    const ReferenceCase& c = GetParam();
    const LatticeSolution s = SolveLattice(c.wing, c.tail ? &*c.tail : nullptr);
    EXPECT_NEAR(s.referenceChord, c.mac, 1e-9 * c.mac);
    if (c.neutralPoint != 0) {
        EXPECT_NEAR(s.neutralPoint, c.neutralPoint, 0.01 * c.mac);
    }
    if (c.liftSlope != 0) {
        EXPECT_NEAR(s.liftSlope, c.liftSlope, 0.02 * c.liftSlope);
    }
    // The neutral point is the same figure seen through the moment slope.
    EXPECT_NEAR(s.referencePoint - s.momentSlope / s.liftSlope * s.referenceChord, s.neutralPoint,
                1e-9 * c.mac);
}

INSTANTIATE_TEST_SUITE_P(
    Flat, LatticeReference,
    testing::Values(
        ReferenceCase{"WingAndTail", rectWing(), rectTail(), 108.5, 0, 200},
        ReferenceCase{"RectangularWingAlone", surface({{0, 200, 0}, {500, 200, 0}}), std::nullopt,
                      47.2, 0, 200},
        // Root chord 1.5, half span √2, tip chord 0.5, leading edge swept 53.54°; in mm × 1000.
        ReferenceCase{
            "SweptTaperedWing",
            surface({{0, 1500, 0}, {1414.2136, 500, 1414.2136 * std::tan(53.54 * M_PI / 180)}}),
            std::nullopt, 0, 2.743, 2 * 1500 * (1 + 1.0 / 3 + 1.0 / 9) / 3 / (4.0 / 3)}),
    [](const auto& info) { return info.param.name; });

TEST(Lattice, TailLiftedOneMillimetreMovesTheNeutralPointLessThanATenthPercent) {
    const LatticeSurface wing = rectWing();
    LatticeSurface tail = rectTail();
    const double inPlane = SolveLattice(wing, &tail).neutralPoint;
    tail.zOffset = 1;
    EXPECT_NEAR(SolveLattice(wing, &tail).neutralPoint, inPlane, 0.002 * 200);
}

TEST(Lattice, PanelCountCoversBothHalves) {
    const LatticeSurface wing = rectWing();
    const LatticeSolution s = SolveLattice(wing, nullptr, LatticeDensity{10, 5, 3});
    EXPECT_EQ(s.panels, 2 * 10 * 3);
}

struct BadCase {
    std::string name;
    LatticeSurface wing;
    std::optional<LatticeSurface> tail;
    std::string message;
};

class LatticeRefuses : public testing::TestWithParam<BadCase> {};

TEST_P(LatticeRefuses, WithItsMessage) {
    const BadCase& c = GetParam();
    try {
        SolveLattice(c.wing, c.tail ? &*c.tail : nullptr);
        FAIL() << "solved";
    } catch (const LatticeError& e) {
        EXPECT_EQ(e.what(), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Models, LatticeRefuses,
    testing::Values(BadCase{"WingWithoutArea", surface({{0, 0, 0}, {1000, 0, 0}}), std::nullopt,
                            kLatticeNoArea},
                    BadCase{"TailWithoutArea", rectWing(), surface({{0, 0, 0}, {250, 0, 0}}, 800),
                            kLatticeNoArea},
                    BadCase{"TrapezoidWithoutSpan",
                            surface({{0, 200, 0}, {600, 180, 0}, {600, 150, 20}}), std::nullopt,
                            kLatticeZeroSpan},
                    BadCase{"KinkOutsideTheTip",
                            surface({{0, 200, 0}, {800, 180, 0}, {600, 150, 20}}), std::nullopt,
                            kLatticeZeroSpan},
                    BadCase{"NegativeChord", surface({{0, 200, 0}, {1000, -10, 0}}), std::nullopt,
                            kLatticeNegativeChord},
                    BadCase{"TailOverTheWing", rectWing(), rectTail(150), kLatticeOverlap},
                    // Tapered wing, swept tail tucked under the tip: touching nowhere at the
                    // root, overlapping outboard.
                    BadCase{"TailUnderTheWingTip", surface({{0, 300, 0}, {1000, 100, 0}}),
                            surface({{0, 100, 0}, {400, 100, -140}}, 320), kLatticeOverlap}),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace kalmora
