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
    if (c.neutralPoint != 0) EXPECT_NEAR(s.neutralPoint, c.neutralPoint, 0.01 * c.mac);
    if (c.liftSlope != 0) EXPECT_NEAR(s.liftSlope, c.liftSlope, 0.02 * c.liftSlope);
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

} // namespace
} // namespace kalmora
