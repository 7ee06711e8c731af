// The characteristic values of a contour: exact figures for simple sections, the
// symmetries of the quadrature, a NACA 2412 within its known values, and the
// contours that cannot be evaluated.
#include "airfoil/t_prof.h"
#include "calc/errors.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

using namespace kalmora;
using kalmora::testing::TempDir;

namespace {

using Points = std::vector<TKoordinate>;
constexpr long double kPi = std::numbers::pi_v<long double>;

// A contour given here goes through SetContour, not through a file, so the tests built on it check
// the evaluation alone. An error from Evaluate leaves this helper as an exception and ends the
// calling test, so contours meant to fail are evaluated in the test body instead.
TProfil2 evaluated(Points contour) {
    TProfil2 a;
    a.SetContour(std::move(contour));
    a.Evaluate();
    return a;
}

// NACA four-digit section (camber m, its position p, thickness t as chord
// fractions), `perSurface` points on each surface with cosine spacing, trailing
// edge first, the leading-edge point once. With `sameX` both surfaces keep the
// stations' x (ordinates added normal to the chord, not to the camber line).
Points naca4(long double m, long double p, long double t, int perSurface, bool sameX = false) {
    // The five coefficients add up to 0 at x = 1 (0.2969 - 0.1260 - 0.3516 + 0.2843 - 0.1036), so
    // both surfaces meet at the trailing edge, apart from rounding, as they do at x = 0.
    const auto thickness = [t](long double x) {
        return 5 * t *
               (0.2969L * std::sqrt(x) - 0.1260L * x - 0.3516L * x * x + 0.2843L * x * x * x -
                0.1036L * x * x * x * x);
    };
    // Gives the camber line's ordinate and its slope. The two branches join at x = p: with m =
    // 0.02 and p = 0.4 both yield ordinate 0.02 and slope 0.
    const auto camber = [m, p](long double x) -> std::pair<long double, long double> {
        // Exact zeros, whatever p is, make the two surfaces exact opposites at each station.
        if (m == 0) return {0, 0};
        if (x < p) return {m / (p * p) * (2 * p * x - x * x), 2 * m / (p * p) * (p - x)};
        return {m / ((1 - p) * (1 - p)) * (1 - 2 * p + 2 * p * x - x * x),
                2 * m / ((1 - p) * (1 - p)) * (p - x)};
    };
    // side is +1 for the upper surface and -1 for the lower. Adding the thickness normal to the
    // camber line also shifts x, so the surfaces no longer share stations, and a point beside the
    // nose can lie in front of it: with 4 % camber and 60 points per surface the first upper one
    // has x of about -0.0002.
    const auto surfacePoint = [&](long double x, int side) {
        const auto [zc, slope] = camber(x);
        const long double yt = thickness(x);
        if (sameX) return TKoordinate{x, zc + side * yt};
        const long double th = std::atan(slope);
        return TKoordinate{x - side * yt * std::sin(th), zc + side * yt * std::cos(th)};
    };
    Points pts;
    // Runs from x = 1 down to 0, with points crowded at both ends. With perSurface = 61, i = 60,
    // 30 and 0 give x = 1, 0.5 and 0. perSurface must be at least 2, or the spacing divides by 0.
    for (int i = perSurface - 1; i >= 0; --i) {
        const long double x = (1 - std::cos(kPi * i / (perSurface - 1))) / 2;
        pts.push_back(surfacePoint(x, +1));
    }
    // Starting at 1 skips the nose, which the first loop has added, so the contour has 2 *
    // perSurface - 1 points.
    for (int i = 1; i < perSurface; ++i) {
        const long double x = (1 - std::cos(kPi * i / (perSurface - 1))) / 2;
        pts.push_back(surfacePoint(x, -1));
    }
    return pts;
}

struct Values {
    long double v[10];
};

// The order is a contract: the relation tables and flatPlate below address these values by index,
// lift slope at 6 and neutral point at 7.
Values valuesOf(const TProfil2& a) {
    return {{a.maxThickness, a.maxThicknessPosition, a.maxCamber, a.maxCamberPosition,
             a.zeroLiftAngle, a.zeroMomentCoefficient, a.liftSlope, a.profileNeutralPoint,
             a.idealAngle, a.idealLiftCoefficient}};
}

TEST(Evaluate, PolygonGivesTheWorkedValues) {
    // Computed by hand in exact fractions from the station and weight tables.
    const TProfil2 a =
        evaluated({{1, 0}, {0.6L, 0.07L}, {0.2L, 0.06L}, {0, 0}, {0.3L, -0.03L}, {1, -0.01L}});
    // At x = 0.6 the upper surface has the point 0.07. The lower one, interpolated between x = 0.3
    // and 1, is -0.03 + 0.3 * 0.02 / 0.7 = -0.0214286, and the difference is 0.0914286 of the
    // chord.
    EXPECT_NEAR(a.maxThickness, 9.142857142857142L, 1e-13);
    EXPECT_NEAR(a.maxThicknessPosition, 60.0L, 1e-13);
    // Half the sum of the same two ordinates: (0.07 - 0.0214286) / 2 = 0.0242857 of the chord.
    EXPECT_NEAR(a.maxCamber, 2.4285714285714284L, 1e-13);
    EXPECT_NEAR(a.maxCamberPosition, 60.0L, 1e-13);
    EXPECT_NEAR(a.zeroLiftAngle, 0.7062652169776088L, 1e-13);
    EXPECT_NEAR(a.zeroMomentCoefficient, 0.029230600357142856L, 1e-15);
    EXPECT_NEAR(a.liftSlope, 6.703595209003159L, 1e-13);
    EXPECT_NEAR(a.profileNeutralPoint, 27.45357034107143L, 1e-13);
    EXPECT_NEAR(a.idealAngle, 1.722427442595666L, 1e-13);
    EXPECT_NEAR(a.idealLiftCoefficient, 0.11162465607142857L, 1e-15);
}

TEST(Evaluate, SymmetricSectionHasNoCamberValues) {
    const TProfil2 a = evaluated(naca4(0, 0, 0.12L, 61, true));
    // Equality without a tolerance can hold because the ordinates at each x differ only in sign
    // and cancel without a rounding remainder.
    EXPECT_EQ(a.zeroLiftAngle, 0);
    EXPECT_EQ(a.zeroMomentCoefficient, 0);
    EXPECT_EQ(a.maxCamber, 0);
    EXPECT_EQ(a.maxCamberPosition, 0);
    EXPECT_EQ(a.idealAngle, 0);
    EXPECT_EQ(a.idealLiftCoefficient, 0);
    EXPECT_NEAR(a.maxThickness, 12.0L, 0.05);
    EXPECT_NEAR(a.maxThicknessPosition, 30.0L, 1.0);
    EXPECT_GT(a.liftSlope, 2 * kPi);
    EXPECT_GT(a.profileNeutralPoint, 25);
}

TEST(Evaluate, FlatPlate) {
    // The contour runs out and back along one line, so it has a nose and two surfaces but no
    // thickness. Both positions are then expected as 0, not as some arbitrary station.
    const TProfil2 a = evaluated({{1, 0}, {0.5L, 0}, {0, 0}, {0.5L, 0}, {1, 0}});
    EXPECT_EQ(a.maxThickness, 0);
    EXPECT_EQ(a.maxThicknessPosition, 0);
    EXPECT_EQ(a.maxCamber, 0);
    EXPECT_EQ(a.maxCamberPosition, 0);
    EXPECT_EQ(a.zeroLiftAngle, 0);
    EXPECT_EQ(a.zeroMomentCoefficient, 0);
    EXPECT_EQ(a.idealAngle, 0);
    EXPECT_EQ(a.idealLiftCoefficient, 0);
    EXPECT_EQ(a.liftSlope, 2 * kPi);
    EXPECT_EQ(a.profileNeutralPoint, 25);
}

TEST(Evaluate, PercentFileGivesTheChordFractionValues) {
    TempDir dir;
    std::string chord = "NACA 2412\n", percent = "NACA 2412 in %\n";
    char line[96];
    for (const auto& p : naca4(0.02L, 0.4L, 0.12L, 50)) {
        std::snprintf(line, sizeof line, "%.18Lf %.18Lf\n", p.x, p.y);
        chord += line;
        // Two decimals fewer than in the chord file, because the numbers are 100 times larger:
        // both files resolve 1e-18 of the chord, so rounding in the text cannot favour either.
        std::snprintf(line, sizeof line, "%.16Lf %.16Lf\n", p.x * 100, p.y * 100);
        percent += line;
    }
    TProfil2 a, b;
    ASSERT_EQ(a.LoadCoordinates(dir.write("c.dat", chord)), LoadOutcome::Complete);
    ASSERT_EQ(b.LoadCoordinates(dir.write("p.dat", percent)), LoadOutcome::Complete);
    a.Evaluate();
    b.Evaluate();
    const Values va = valuesOf(a), vb = valuesOf(b);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(va.v[i], vb.v[i], 1e-14) << "value " << i;
}

// How a value of a changed contour relates to the same value of the original.
enum class Relation { Same, Negated, Zero, BelowFlatPlate, Free };

struct ChangedContour {
    const char* name;
    Points original;
    Points (*change)(Points);
    // In the order of valuesOf(): thickness and its position, camber and its
    // position, zero-lift angle, zero-moment coefficient, lift slope, neutral
    // point, ideal angle, ideal lift coefficient.
    Relation relation[10];
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type; without it a failing case would be printed as raw bytes.
void PrintTo(const ChangedContour& c, std::ostream* os) {
    *os << c.name;
}

Points withRepeatedLeadingEdge(Points p) {
    const auto le =
        std::min_element(p.begin(), p.end(), [](auto& a, auto& b) { return a.x < b.x; });
    // The copy goes directly before the first point of smallest x, making two equal neighbours and
    // a segment of length 0.
    p.insert(le, *le);
    return p;
}
Points reversed(Points p) {
    return Points(p.rbegin(), p.rend());
}
// Negating y alone would leave the new lower surface first. Reversing as well puts the upper
// surface first again, so only the camber changes and not the direction of travel.
Points mirrored(Points p) {
    p = reversed(std::move(p));
    for (auto& pt : p) pt.y = -pt.y;
    return p;
}

class EvaluateChanged : public ::testing::TestWithParam<ChangedContour> {};

TEST_P(EvaluateChanged, RelatesToTheOriginalValues) {
    const ChangedContour& c = GetParam();
    const Values a = valuesOf(evaluated(c.original));
    const Values b = valuesOf(evaluated(c.change(c.original)));
    // The flat plate's lift slope and neutral point (2 pi, 25 %).
    const long double flatPlate[10] = {0, 0, 0, 0, 0, 0, 2 * kPi, 25, 0, 0};
    // Same and Negated compare exactly, so a change in the order of summation inside the
    // evaluation can fail here even if the results agree to many digits.
    for (int i = 0; i < 10; ++i) {
        switch (c.relation[i]) {
        case Relation::Same:
            EXPECT_EQ(b.v[i], a.v[i]) << "value " << i;
            break;
        case Relation::Negated:
            EXPECT_EQ(b.v[i], -a.v[i]) << "value " << i;
            break;
        case Relation::Zero:
            EXPECT_EQ(b.v[i], 0) << "value " << i;
            break;
        // Meaningful for indices 6 and 7 only; the other entries of flatPlate are placeholders.
        case Relation::BelowFlatPlate:
            EXPECT_LT(b.v[i], flatPlate[i]) << "value " << i;
            break;
        case Relation::Free:
            break;
        }
    }
}

constexpr Relation S = Relation::Same, N = Relation::Negated, Z = Relation::Zero,
                   B = Relation::BelowFlatPlate, F = Relation::Free;

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Evaluate, EvaluateChanged,
    ::testing::Values(
        // A leading-edge point given twice changes nothing.
        ChangedContour{"RepeatedLeadingEdge",
                       naca4(0.02L, 0.4L, 0.12L, 40),
                       withRepeatedLeadingEdge,
                       {S, S, S, S, S, S, S, S, S, S}},
        // Read the other way round, the camber values stay and the thickness is lost.
        ChangedContour{"ReversedOrder",
                       naca4(0.02L, 0.4L, 0.12L, 60),
                       reversed,
                       {Z, Z, F, F, S, S, B, B, S, S}},
        // Upside down, the camber values change sign.
        ChangedContour{"MirroredSection",
                       naca4(0.04L, 0.4L, 0.12L, 60),
                       mirrored,
                       {F, F, F, F, N, N, S, S, N, N}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Evaluate, Naca2412IsPlausible) {
    const TProfil2 a = evaluated(naca4(0.02L, 0.4L, 0.12L, 61)); // 121 points
    EXPECT_NEAR(a.zeroLiftAngle, -2.1L, 0.15);
    EXPECT_NEAR(a.zeroMomentCoefficient, -0.05L, 0.006);
    EXPECT_NEAR(a.maxThickness, 12.0L, 0.3);
    EXPECT_NEAR(a.maxCamber, 2.0L, 0.05);
    // The tolerance is wide because the camber line is flat around its maximum: at x = 0.37 it is
    // still 0.01989, against 0.02 at 0.4.
    EXPECT_NEAR(a.maxCamberPosition, 40.0L, 3.0);
    EXPECT_GT(a.idealAngle, 0);
    EXPECT_GT(a.idealLiftCoefficient, 0);
}

struct FailCase {
    const char* name;
    Points contour;
    const char* message;
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

class EvaluateFails : public ::testing::TestWithParam<FailCase> {};

TEST_P(EvaluateFails, WithItsReportAndKeepsTheValues) {
    TProfil2 a;
    // Marker values, set before the contour, show whether a failed evaluation overwrites these
    // three results.
    a.zeroLiftAngle = 7;
    a.zeroMomentCoefficient = 8;
    a.maxThickness = 9;
    a.SetContour(GetParam().contour);
    try {
        a.Evaluate();
        // This records a failure without leaving the test, so the marker values are still checked.
        ADD_FAILURE() << "no error";
    } catch (const KalmoraError& e) {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(a.zeroLiftAngle, 7);
    EXPECT_EQ(a.zeroMomentCoefficient, 8);
    EXPECT_EQ(a.maxThickness, 9);
}

// XFallsToTheEnd has its smallest x at the last point, leaving no lower surface. In
// LeadingEdgeBehindLastStation the nose lies at x = 0.1, so nothing covers 0 to 0.1. Both
// vertical-edge contours end with two points at x = 0.95, a segment of run 0, and differ only in
// the x of their first point, yet expect different reports. In Overflow each ordinate fits an
// 80-bit long double, whose largest value is about 1.19e4932, but the distance between the
// surfaces, 2.2e4932, does not.
INSTANTIATE_TEST_SUITE_P(
    Contours, EvaluateFails,
    ::testing::Values(
        FailCase{"NoPoint", {}, kTooFewPoints}, FailCase{"OnePoint", {{1, 0}}, kTooFewPoints},
        FailCase{"XFallsToTheEnd", {{1, 0}, {0.5L, 0.1L}, {0, 0}}, kNoLeadingEdge},
        FailCase{"LeadingEdgeBehindLastStation",
                 {{1, 0}, {0.5L, 0.1L}, {0.1L, 0}, {0.5L, -0.1L}, {1, 0}},
                 kUpperSurfaceShort},
        FailCase{"VerticalEdgeAtAPoint",
                 {{0.95L, 0}, {0.5L, 0.1L}, {0, 0}, {0.5L, -0.1L}, {0.95L, -0.01L}, {0.95L, 0}},
                 kInvalidOperation},
        FailCase{"VerticalEdgeBetweenPoints",
                 {{1, 0}, {0.5L, 0.1L}, {0, 0}, {0.5L, -0.1L}, {0.95L, -0.01L}, {0.95L, 0}},
                 kDivisionByZero},
        FailCase{"Overflow",
                 {{1, 0}, {0.5L, 1.1e4932L}, {0, 0}, {0.5L, -1.1e4932L}, {1, 0}},
                 kOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
