// The vortex lattice against independent lattice results for flat models, its
// convergence, the tail's height above the wing's plane, a layout that does not
// depend on how a trapezoid is split, and the models it refuses.
#include "lattice/vortex_lattice.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <ostream>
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
            surface({{0, 1500, 0},
                     {1414.2136, 500, 1414.2136 * std::tan(53.54 * std::numbers::pi / 180)}}),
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

// Three models with a tail: a forward-swept, tapered wing (300/150 mm chords,
// 2000 mm span, tip 150 mm ahead; tail 150/100 x 600 at 850 mm), a short-coupled
// sport model and the example glider (examples/segler.dam).
LatticeSurface forwardSweptWing() {
    return surface({{0, 300, 0}, {1000, 150, -150}});
}
LatticeSurface forwardSweptTail() {
    return surface({{0, 150, 0}, {300, 100, 0}}, 850);
}
LatticeSurface sportWing() {
    return surface({{0, 260, 0}, {700, 190, 20}});
}
LatticeSurface sportTail() {
    return surface({{0, 150, 0}, {270, 110, 25}}, 520);
}
LatticeSurface gliderWing() {
    return surface({{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}});
}
LatticeSurface gliderTail() {
    return surface({{0, 120, 0}, {250, 120, 0}}, 800);
}

// A plain horseshoe lattice, written apart from the one under test: no vortex
// core, straight legs 10 km long instead of infinite ones, every surface
// divided by one cosine law over its whole span, control points in the middle
// of their strips. It converges slowly, but it needs no core as long as the
// tail is well above the wing's wake.
namespace plain {

struct Point {
    double x, y, z;
};

// Upward velocity at p of a unit vortex from a to b (Biot–Savart).
double upwash(Point a, Point b, Point p) {
    const Eigen::Vector3d r0(b.x - a.x, b.y - a.y, b.z - a.z);
    const Eigen::Vector3d r1(p.x - a.x, p.y - a.y, p.z - a.z);
    const Eigen::Vector3d r2(p.x - b.x, p.y - b.y, p.z - b.z);
    const Eigen::Vector3d c = r1.cross(r2);
    if (c.squaredNorm() < 1e-12) return 0;
    return c.z() / c.squaredNorm() * r0.dot(r1.normalized() - r2.normalized()) /
           (4 * std::numbers::pi);
}

double horseshoe(Point a, Point b, Point p) {
    const double far = 1e7;
    return upwash({a.x + far, a.y, a.z}, a, p) + upwash(a, b, p) +
           upwash(b, {b.x + far, b.y, b.z}, p);
}

struct Vortex {
    Point a, b, control;
};

void divide(std::vector<Vortex>& out, const LatticeSurface& s, int strips, int chordwise) {
    const double tip = s.ribs.back().y;
    const auto x = [&](double y, double fraction) {
        std::size_t i = 0;
        while (i + 2 < s.ribs.size() && y > s.ribs[i + 1].y) ++i;
        const LatticeRib &r0 = s.ribs[i], &r1 = s.ribs[i + 1];
        const double t = (y - r0.y) / (r1.y - r0.y);
        return s.xOffset + r0.sweep + t * (r1.sweep - r0.sweep) +
               fraction * (r0.chord + t * (r1.chord - r0.chord));
    };
    for (int k = 0; k < strips; ++k) {
        const double ya = tip * std::sin(std::numbers::pi / 2 * k / strips);
        const double yb = tip * std::sin(std::numbers::pi / 2 * (k + 1) / strips);
        const double ym = (ya + yb) / 2;
        for (int c = 0; c < chordwise; ++c) {
            const double bound = (c + 0.25) / chordwise, control = (c + 0.75) / chordwise;
            out.push_back({{x(ya, bound), ya, s.zOffset},
                           {x(yb, bound), yb, s.zOffset},
                           {x(ym, control), ym, s.zOffset}});
        }
    }
}

double neutralPoint(const LatticeSurface& wing, const LatticeSurface& tail) {
    std::vector<Vortex> v;
    divide(v, wing, 100, 4);
    divide(v, tail, 50, 4);
    const auto n = static_cast<Eigen::Index>(v.size());
    Eigen::MatrixXd m(n, n);
    for (Eigen::Index i = 0; i < n; ++i)
        for (Eigen::Index j = 0; j < n; ++j) {
            const Vortex& s = v[std::size_t(j)];
            const Point p = v[std::size_t(i)].control;
            // The left half's horseshoe runs from b's mirror image to a's.
            m(i, j) = horseshoe(s.a, s.b, p) +
                      horseshoe({s.b.x, -s.b.y, s.b.z}, {s.a.x, -s.a.y, s.a.z}, p);
        }
    const Eigen::VectorXd gamma = m.partialPivLu().solve(Eigen::VectorXd::Constant(n, -1.0));
    double lift = 0, moment = 0;
    for (Eigen::Index j = 0; j < n; ++j) {
        const Vortex& s = v[std::size_t(j)];
        lift += gamma(j) * (s.b.y - s.a.y);
        moment += gamma(j) * (s.b.y - s.a.y) * (s.a.x + s.b.x) / 2;
    }
    return moment / lift;
}

} // namespace plain

struct HeightCase {
    std::string name;
    LatticeSurface wing, tail;
};
void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

class TailHeight : public testing::TestWithParam<HeightCase> {
  protected:
    double neutralPoint(double height, const LatticeDensity& density = {}) const {
        LatticeSurface tail = GetParam().tail;
        tail.zOffset = height;
        return SolveLattice(GetParam().wing, &tail, density).neutralPoint;
    }
    double mac() const { return SolveLattice(GetParam().wing, nullptr).referenceChord; }
};

// Out of the wing's wake the tail feels less downwash and carries more of the
// model's lift change: the neutral point moves aft as the tail rises, and by
// 50 mm the core is gone and the result is the plain lattice's.
TEST_P(TailHeight, NeutralPointMovesAftAndMeetsALatticeWithoutCore) {
    const double at0 = neutralPoint(0), at25 = neutralPoint(25), at50 = neutralPoint(50);
    EXPECT_LT(at0, at25);
    EXPECT_LT(at25, at50);
    LatticeSurface raised = GetParam().tail;
    raised.zOffset = 50;
    EXPECT_NEAR(at50, plain::neutralPoint(GetParam().wing, raised), 0.005 * mac());
    // Below the wing is the mirror image of above.
    EXPECT_NEAR(neutralPoint(-50), at50, 1e-9 * mac());
}

TEST_P(TailHeight, DefaultLatticeIsWithinAThirdPercentOfAFourTimesFinerOne) {
    for (double height : {0.0, 25.0, 50.0})
        EXPECT_NEAR(neutralPoint(height), neutralPoint(height, LatticeDensity{}.finer(4)),
                    0.003 * mac())
            << height << " mm";
}

INSTANTIATE_TEST_SUITE_P(Models, TailHeight,
                         testing::Values(HeightCase{"ForwardSwept", forwardSweptWing(),
                                                    forwardSweptTail()},
                                         HeightCase{"ShortCoupled", sportWing(), sportTail()},
                                         HeightCase{"Glider", gliderWing(), gliderTail()}),
                         [](const auto& info) { return info.param.name; });

// Every trapezoid cut into two identical ones.
LatticeSurface halved(const LatticeSurface& s) {
    LatticeSurface out = s;
    out.ribs.clear();
    for (std::size_t i = 0; i + 1 < s.ribs.size(); ++i) {
        const LatticeRib &a = s.ribs[i], &b = s.ribs[i + 1];
        out.ribs.push_back(a);
        out.ribs.push_back({(a.y + b.y) / 2, (a.chord + b.chord) / 2, (a.sweep + b.sweep) / 2});
    }
    out.ribs.push_back(s.ribs.back());
    return out;
}

// The forward-swept wing as the window passes it, in three trapezoids cut at a
// third and two thirds of the span: the ribs carry the rounding of float.
LatticeSurface forwardSweptInThirds() {
    const float span[] = {0, 666.6667f, 1333.3334f, 2000};
    const float chord[] = {300, 250, 200, 150};
    const float sweep[] = {0, -50, -100, -150};
    SurfacePlanform p;
    for (int i = 0; i < 4; ++i) p.stations.push_back({double(span[i]) / 2, chord[i], sweep[i]});
    return MakeLatticeSurface(p, 0);
}

struct SplitCase {
    std::string name;
    LatticeSurface wing, splitWing;
    std::optional<LatticeSurface> tail, splitTail;
};
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

SplitCase halves(std::string name, const LatticeSurface& wing,
                 const std::optional<LatticeSurface>& tail) {
    std::optional<LatticeSurface> splitTail;
    if (tail) splitTail = halved(*tail);
    return {std::move(name), wing, halved(wing), tail, splitTail};
}

class SplitTrapezoids : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTrapezoids, LeaveTheNeutralPointWhereItWas) {
    const SplitCase& c = GetParam();
    const LatticeSolution whole = SolveLattice(c.wing, c.tail ? &*c.tail : nullptr);
    const LatticeSolution split = SolveLattice(c.splitWing, c.splitTail ? &*c.splitTail : nullptr);
    EXPECT_NEAR(split.neutralPoint, whole.neutralPoint, 0.001 * whole.referenceChord);
    EXPECT_NEAR(split.liftSlope, whole.liftSlope, 0.001 * whole.liftSlope);
}

INSTANTIATE_TEST_SUITE_P(
    Models, SplitTrapezoids,
    testing::Values(halves("ForwardSwept", forwardSweptWing(), forwardSweptTail()),
                    halves("ShortCoupled", sportWing(), sportTail()),
                    halves("Glider", gliderWing(), gliderTail()),
                    // examples/vierfach.dam and examples/nurfluegel.dam
                    halves("FourTrapezoids",
                           surface({{0, 260, 0},
                                    {500, 250, 6},
                                    {1000, 220, 25},
                                    {1450, 180, 60},
                                    {1750, 120, 110}}),
                           surface({{0, 150, 0}, {200, 130, 18}, {350, 90, 55}}, 1000)),
                    halves("FlyingWing", surface({{0, 320, 0}, {350, 280, 110}, {900, 170, 330}}),
                           std::nullopt),
                    halves("RectangularWingAndTail", rectWing(), rectTail()),
                    SplitCase{"ForwardSweptInThirdsFromFloats", forwardSweptWing(),
                              forwardSweptInThirds(), forwardSweptTail(), forwardSweptTail()}),
    [](const auto& info) { return info.param.name; });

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
