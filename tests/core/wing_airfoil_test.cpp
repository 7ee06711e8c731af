// The wing's a0 and cm0 from its section airfoils and washout, against a
// two-panel wing worked out by hand.
#include "calc/errors.h"
#include "calc/wing_airfoil.h"

#include <gtest/gtest.h>

using namespace kalmora;

namespace {

// Half span 1000 mm: a rectangle of chord 200 to the kink at 500 mm, then
// tapered to 100 mm at the tip. a0 -2° at root and kink, -1° at the tip; cm0
// -0.05, -0.05, -0.02; 2° washout in the outer panel only.
//   inner panel: ∫(a0+w)c = -2·200·500 = -200000, ∫c = 100000,
//                ∫cm0·c² = -0.05·200²·500 = -1000000, ∫c² = 20000000
//   outer panel (t from 0 to 1, dy = 500 dt): a0+w = -2+3t, c = 200-100t,
//                ∫(a0+w)c = 500·(-400+400-100) = -50000, ∫c = 75000,
//                cm0 = -0.05+0.03t: ∫cm0·c² = 500·(-2000+1600-1700/3+75) = -445833.3,
//                ∫c² = 500·(40000-20000+10000/3) = 11666666.7
//   a0 = -250000/175000 = -10/7; cm0 = -1445833.3/31666666.7 = -4337.5/95000
TEST(WingAirfoil, TwoPanelsAsWorkedOutByHand) {
    const std::vector<Station> stations{{0, 200, 0}, {500, 200, 0}, {1000, 100, 50}};
    const std::vector<SectionAirfoil> airfoils{{-2, -0.05}, {-2, -0.05}, {-1, -0.02}};
    const WingAirfoilValues v = WingAirfoilFromSections(stations, airfoils, {0, 2});
    EXPECT_NEAR(v.a0, -10.0 / 7, 1e-12);
    EXPECT_NEAR(v.cm0, -4337.5 / 95000, 1e-12);
    // The washout raises the zero-lift angle by its chord-weighted mean:
    // ∫w·c = 500·∫2t(200-100t)dt = 500·(200-200/3) = 66666.7 over 175000.
    const WingAirfoilValues untwisted = WingAirfoilFromSections(stations, airfoils, {});
    EXPECT_NEAR(v.a0 - untwisted.a0, 66666.66666666667 / 175000, 1e-12);
    EXPECT_EQ(v.cm0, untwisted.cm0);
}

TEST(WingAirfoil, OneAirfoilAndNoWashoutGiveItsOwnValues) {
    // Whatever the planform; a washout list shorter than the trapezoids repeats.
    const std::vector<Station> stations{{0, 250, 0}, {300, 220, 10}, {700, 90, 80}};
    const SectionAirfoil e205{-2.235, -0.0462};
    const WingAirfoilValues v = WingAirfoilFromSections(stations, {e205, e205, e205}, {});
    EXPECT_NEAR(v.a0, e205.a0, 1e-12);
    EXPECT_NEAR(v.cm0, e205.cm0, 1e-12);
    const WingAirfoilValues repeated = WingAirfoilFromSections(stations, {e205, e205, e205}, {1});
    const WingAirfoilValues both = WingAirfoilFromSections(stations, {e205, e205, e205}, {1, 1});
    EXPECT_EQ(repeated.a0, both.a0);
    EXPECT_GT(repeated.a0, v.a0);
}

TEST(WingAirfoil, RefusesAWingWithoutAreaOrSections) {
    const SectionAirfoil a{-2, -0.05};
    EXPECT_THROW(WingAirfoilFromSections({{0, 200, 0}}, {a}, {}), ArithmeticError);
    EXPECT_THROW(WingAirfoilFromSections({{0, 200, 0}, {500, 200, 0}}, {a}, {}), ArithmeticError);
    EXPECT_THROW(WingAirfoilFromSections({{0, 0, 0}, {500, 0, 0}}, {a, a}, {}), ArithmeticError);
}

} // namespace
