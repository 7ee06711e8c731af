// The exact thin-airfoil values: the closed forms of the NACA four-digit camber
// lines, invariance under the chord's scale and position, closing an open
// contour, and the contours that cannot be evaluated.
#include "airfoil/cosine_grid.h"
#include "airfoil/thin_airfoil.h"
#include "calc/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace kalmora;
using kalmora::airfoil::EvaluateThinAirfoil;

namespace {

using Points = std::vector<TKoordinate>;
constexpr long double kPi = std::numbers::pi_v<long double>;

// A NACA four-digit section with both surfaces at the same x (thickness added
// normal to the chord, closed trailing edge), `perSurface` cosine-spaced points per surface,
// trailing edge first, the nose point once.
Points naca4(long double m, long double p, long double t, int perSurface) {
    const auto camber = [m, p](long double x) {
        if (m == 0) return 0.0L;
        if (x < p) return m / (p * p) * (2 * p * x - x * x);
        return m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x);
    };
    const auto thickness = [t](long double x) {
        return 5 * t *
               (0.2969L * std::sqrt(x) - 0.1260L * x - 0.3516L * x * x + 0.2843L * x * x * x -
                0.1036L * x * x * x * x);
    };
    const auto station = [&](int i) { return (1 - std::cos(kPi * i / (perSurface - 1))) / 2; };
    Points pts;
    for (int i = perSurface - 1; i >= 0; --i)
        pts.push_back({station(i), camber(station(i)) + thickness(station(i))});
    for (int i = 1; i < perSurface; ++i)
        pts.push_back({station(i), camber(station(i)) - thickness(station(i))});
    return pts;
}

struct ClosedForm {
    const char* name;
    long double m, p;
    long double a0, cm0; // Glauert's integrals of the camber line in closed form
};

class NacaCamberLine : public ::testing::TestWithParam<ClosedForm> {};

TEST_P(NacaCamberLine, MatchesTheClosedForm) {
    const ClosedForm& c = GetParam();
    const auto r = EvaluateThinAirfoil(naca4(c.m, c.p, 0.12L, 121));
    EXPECT_NEAR(r.zeroLiftAngle, c.a0, 0.002);
    EXPECT_NEAR(r.zeroMomentCoefficient, c.cm0, 0.0001);
    EXPECT_NEAR(r.maxCamber, c.m * 100, 0.01);
    EXPECT_NEAR(r.maxCamberPosition, c.p * 100, 0.5);
    EXPECT_NEAR(r.maxThickness, 12, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, NacaCamberLine,
    ::testing::Values(ClosedForm{"naca2412", 0.02L, 0.4L, -2.07724L, -0.053120L},
                      ClosedForm{"naca4412", 0.04L, 0.4L, -4.15448L, -0.106239L},
                      ClosedForm{"naca0012", 0, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThinAirfoil, SymmetricSectionGivesExactlyZero) {
    const auto r = EvaluateThinAirfoil(naca4(0, 0.4L, 0.12L, 61));
    EXPECT_EQ(r.zeroLiftAngle, 0);
    EXPECT_EQ(r.zeroMomentCoefficient, 0);
    EXPECT_EQ(r.maxCamber, 0);
}

TEST(ThinAirfoil, ChordScaleAndPositionDoNotMatter) {
    const Points base = naca4(0.04L, 0.3L, 0.1L, 41);
    Points moved = base;
    for (auto& p : moved) p = {p.x * 180 + 25, p.y * 180 - 7}; // millimetres, shifted
    const auto a = EvaluateThinAirfoil(base);
    const auto b = EvaluateThinAirfoil(moved);
    EXPECT_NEAR(a.zeroLiftAngle, b.zeroLiftAngle, 1e-12);
    EXPECT_NEAR(a.zeroMomentCoefficient, b.zeroMomentCoefficient, 1e-12);
    ASSERT_EQ(b.contour.size(), base.size());
    EXPECT_NEAR(b.contour.front().x, 1, 1e-15);
    EXPECT_EQ(b.contour[40].x, 0);
    EXPECT_EQ(b.camber.size(), static_cast<std::size_t>(airfoil::kCamberIntervals / 8 + 1));
    EXPECT_EQ(b.camber.back().x, 1);
}

TEST(ThinAirfoil, ReversedOrderAndDoubledNoseGiveTheSameValues) {
    const Points base = naca4(0.03L, 0.35L, 0.1L, 41);
    Points reversed(base.rbegin(), base.rend());
    Points doubled = base;
    doubled.insert(doubled.begin() + 41, doubled[40]);
    const auto a = EvaluateThinAirfoil(base);
    for (const Points& other : {reversed, doubled}) {
        const auto b = EvaluateThinAirfoil(other);
        EXPECT_NEAR(a.zeroLiftAngle, b.zeroLiftAngle, 1e-12);
        EXPECT_NEAR(a.zeroMomentCoefficient, b.zeroMomentCoefficient, 1e-12);
    }
}

TEST(ThinAirfoil, OpenContourIsClosedToTheOtherTrailingEdge) {
    // A symmetric section whose last lower point was dropped: closed, it is
    // symmetric again; extended, it would come out cambered.
    Points open = naca4(0, 0.4L, 0.12L, 41);
    open.resize(open.size() - 4);
    ASSERT_LT(open.back().x, 0.98L);
    const auto r = EvaluateThinAirfoil(open);
    EXPECT_NEAR(r.zeroLiftAngle, 0, 0.01);
    EXPECT_NEAR(r.zeroMomentCoefficient, 0, 0.0005);
    EXPECT_EQ(r.contour.size(), open.size() + 1);
}

TEST(ThinAirfoil, ContoursWithoutSurfacesAreRefused) {
    EXPECT_THROW(EvaluateThinAirfoil({{1, 0}, {0, 0}}), AirfoilError);
    EXPECT_THROW(EvaluateThinAirfoil({{1, 0}, {0.5L, 0.1L}, {0, 0}}), AirfoilError);
    EXPECT_THROW(EvaluateThinAirfoil({{0, 0}, {0, 0}, {0, 0}}), AirfoilError);
    EXPECT_THROW(EvaluateThinAirfoil({{0, 0}, {0, 0.1L}, {0, 0}}), AirfoilError);
}

} // namespace

namespace {

// The grid table made at build time is the grid worked out here, to the bit.
TEST(ThinAirfoilGrid, BuiltTableIsTheComputedGrid) {
    auto computed = std::make_unique<airfoil::CosineGrid>();
    airfoil::ComputeCosineGrid(*computed);
    const airfoil::CosineGrid& table = airfoil::kCosineGrid;
    EXPECT_EQ(table.x, computed->x);
    EXPECT_EQ(table.u, computed->u);
    EXPECT_EQ(table.a0Half, computed->a0Half);
    EXPECT_EQ(table.cmHalf, computed->cmHalf);
    EXPECT_EQ(table.a0Quarter, computed->a0Quarter);
    EXPECT_EQ(table.cmQuarter, computed->cmQuarter);
    EXPECT_EQ(table.x.front(), 0.0);
    EXPECT_EQ(table.x.back(), 1.0);
}

// a0 and cm0 without the picture are the same values, to the bit; the picture
// (and its marks of thickness and camber) is left out.
TEST(ThinAirfoilGrid, ValuesWithoutThePictureAreTheSame) {
    const Points section = naca4(0.04L, 0.4L, 0.12L, 81);
    const auto full = EvaluateThinAirfoil(section);
    const auto bare = EvaluateThinAirfoil(section, airfoil::ThinAirfoilPicture::Without);
    EXPECT_EQ(bare.zeroLiftAngle, full.zeroLiftAngle);
    EXPECT_EQ(bare.zeroMomentCoefficient, full.zeroMomentCoefficient);
    EXPECT_NEAR(full.maxThickness, 12, 0.05);
    EXPECT_EQ(bare.maxThickness, 0);
    EXPECT_FALSE(full.contour.empty());
    EXPECT_FALSE(full.camber.empty());
    EXPECT_TRUE(bare.contour.empty());
    EXPECT_TRUE(bare.camber.empty());
}

} // namespace
