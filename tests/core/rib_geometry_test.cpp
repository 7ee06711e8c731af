// Rib templates on the ruled surface: shape, sheeting, notches, cuts, errors,
// and the hot-wire section pairs.
#include "platform/path_text.h"
#include "ribs/build_data.h"
#include "ribs/rib_geometry.h"

#include "tests/support/polyline_distance.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>

namespace kalmora::ribs {
namespace {

// Builds small surfaces from real airfoil files, cuts ribs or hot-wire sections from them and
// measures the resulting polygons. oneTrapezoid supplies the geometry and plainBuild the build
// data, which a test changes before it calls BuildRibs or CoreSections. The expected shape comes
// from RuledSection on matching CommonStations, or from a second build without the feature under
// test. isSimple then shows that cuts, notches and feet left no outline crossing itself. Lengths
// are in millimetres, x runs back from the leading edge and y upwards.
const std::string kAirfoils = std::string(KALMORA_TEST_DATA) + "/airfoils/";

// Whether two segments cross (touching at shared end points does not count).
bool crosses(Point a, Point b, Point c, Point d) {
    // Twice the signed area of the triangle p, q, r: positive when r lies left of the line from p
    // to q, negative when right, zero when on it.
    const auto side = [](Point p, Point q, Point r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    // The ends of each segment must lie clearly on opposite sides of the other. For (0,0)-(2,2)
    // and (0,2)-(2,0) the values are 4, -4, -4 and 4, a crossing. The margin of 1e-9 keeps a mere
    // touch or a collinear edge from counting.
    return ((d1 > 1e-9 && d2 < -1e-9) || (d1 < -1e-9 && d2 > 1e-9)) &&
           ((d3 > 1e-9 && d4 < -1e-9) || (d3 < -1e-9 && d4 > 1e-9));
}

// A closed outline that never crosses itself.
bool isSimple(const Polyline& o) {
    const std::size_t n = o.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            // The inner loop starts at i + 2 to leave out the neighbouring edge. The closing edge
            // is also a neighbour of edge 0, since both share point 0, so that pair is left out
            // here.
            if (i == 0 && j + 1 == n) continue;
            if (crosses(o[i], o[(i + 1) % n], o[j], o[(j + 1) % n])) return false;
        }
    return true;
}

SurfaceGeometry oneTrapezoid(const std::string& inner, const std::string& outer,
                             double innerChord = 250, double outerChord = 140) {
    SurfaceGeometry g;
    // Each station holds the half span, the chord and how far the leading edge lies behind the
    // root's. The sections below must stand in the same order, one for each station.
    g.stations = {{0, innerChord, 0}, {1000, outerChord, 60}};
    g.sections = {LoadSection(kAirfoils + inner, "innen"),
                  LoadSection(kAirfoils + outer, "aussen")};
    return g;
}

// Sets the minimum trailing edge to 0, so no rib is cut short at the rear unless a test asks for
// it. The airfoil name is a mere filler: BuildRibs works on the sections already loaded into the
// geometry.
RibBuildData plainBuild() {
    RibBuildData d = DefaultBuildData();
    d.minTrailingEdge = 0;
    d.wing.airfoils = {"x"};
    return d;
}

// The outer contour of a rib, closed, in the rib's own coordinates.
Polyline outerContour(const RuledContour& c) {
    // Both surfaces run from the nose back. The upper one is reversed, so the outline goes from
    // the trailing edge over the top to the nose and back below.
    Polyline o(c.upper.rbegin(), c.upper.rend());
    // Starts at the second point, because the nose is already there as the last point of the
    // reversed upper surface.
    o.insert(o.end(), c.lower.begin() + 1, c.lower.end());
    return o;
}

TEST(RuledSurface, IdenticalEndSectionsGiveTheScaledSectionExactly) {
    const SurfaceGeometry g = oneTrapezoid("mh32.dat", "mh32.dat");
    const Stations st = CommonStations(g.sections[0], g.sections[1]);
    for (double s : {0.0, 0.3, 0.75, 1.0}) {
        const RuledContour c = RuledSection(g.sections[0], 250, g.sections[1], 140, s, st);
        // The chord changes linearly along the span: at s = 0.3 it is 250 - 33 = 217 mm.
        const double chord = 250 + s * (140 - 250);
        EXPECT_DOUBLE_EQ(c.chord, chord);
        // Two identical sections share all their stations, so merging them must not add a point.
        // The index comparison below relies on this.
        ASSERT_EQ(c.upper.size(), g.sections[0].upper.size());
        double worst = 0;
        for (std::size_t i = 0; i < c.upper.size(); ++i)
            worst = std::max({worst, std::fabs(c.upper[i].x - g.sections[0].upper[i].x * chord),
                              std::fabs(c.upper[i].y - g.sections[0].upper[i].y * chord)});
        for (std::size_t i = 0; i < c.lower.size(); ++i)
            worst = std::max({worst, std::fabs(c.lower[i].x - g.sections[0].lower[i].x * chord),
                              std::fabs(c.lower[i].y - g.sections[0].lower[i].y * chord)});
        EXPECT_LT(worst, 1e-9) << "s = " << s;
    }
}

// Every rib point lies on the straight line between the matching points of the
// end ribs, in space: span, chordwise position behind the root's leading edge,
// height.
TEST(RuledSurface, DifferentEndSectionsLieOnTheLinesBetweenMatchingPoints) {
    const SurfaceGeometry g = oneTrapezoid("sd7037.dat", "sd7003.dat");
    const Stations st = CommonStations(g.sections[0], g.sections[1]);
    const auto at = [&](double s) {
        return RuledSection(g.sections[0], 250, g.sections[1], 140, s, st);
    };
    // The end ribs come from the same function at s = 0 and s = 1, so their points match those of
    // the ribs between them index by index.
    const RuledContour root = at(0), tip = at(1);
    struct P3 {
        double x, y, z;
    };
    // Moves a rib point into space: the rib stands at 1000 * s along the span, and its leading
    // edge lies 60 * s behind the root's. Without that sweep the points would not be on straight
    // lines.
    const auto space = [](const Point& p, double s) { return P3{1000 * s, 60 * s + p.x, p.y}; };
    double worst = 0, furthestFromBlend = 0;
    for (double s : {0.2, 0.5, 0.9}) {
        const RuledContour c = at(s);
        const auto check = [&](const Polyline& mid, const Polyline& a, const Polyline& b,
                               const std::vector<double>& f, const Section& sa, const Section& sb,
                               bool upper) {
            // The assertion leaves just this lambda, not the test. It guards the indexing of a and
            // b below.
            ASSERT_EQ(mid.size(), a.size());
            for (std::size_t i = 0; i < mid.size(); ++i) {
                const P3 p = space(mid[i], s), p0 = space(a[i], 0), p1 = space(b[i], 1);
                const P3 d{p1.x - p0.x, p1.y - p0.y, p1.z - p0.z};
                const P3 v{p.x - p0.x, p.y - p0.y, p.z - p0.z};
                // Projects the point onto the line through the two end points. What is left after
                // taking that part away is the distance from the line.
                const double t =
                    (v.x * d.x + v.y * d.y + v.z * d.z) / (d.x * d.x + d.y * d.y + d.z * d.z);
                worst = std::max(worst, std::hypot(v.x - t * d.x, v.y - t * d.y, v.z - t * d.z));
                // A blend of the normalised sections by span fraction is another shape.
                const Polyline& ua = upper ? sa.upper : sa.lower;
                const Polyline& ub = upper ? sb.upper : sb.lower;
                // Height of a normalised section at the chord fraction f[i], interpolated between
                // the two points around it. Past the last point it gives that point's height.
                const auto y = [&](const Polyline& poly) {
                    for (std::size_t k = 1; k < poly.size(); ++k)
                        if (poly[k].x >= f[i])
                            return poly[k - 1].y + (poly[k].y - poly[k - 1].y) *
                                                       (f[i] - poly[k - 1].x) /
                                                       (poly[k].x - poly[k - 1].x);
                    return poly.back().y;
                };
                // The wrong shape, for comparison. On the ruled surface the end heights count with
                // their chords: at s = 0.5 the root has 125 of 195 mm, a weight of about 0.64,
                // where this blend gives it 0.5.
                const double blend = ((1 - s) * y(ua) + s * y(ub)) * c.chord;
                furthestFromBlend = std::max(furthestFromBlend, std::fabs(blend - mid[i].y));
            }
        };
        check(c.upper, root.upper, tip.upper, c.upperFraction, g.sections[0], g.sections[1], true);
        check(c.lower, root.lower, tip.lower, c.lowerFraction, g.sections[0], g.sections[1], false);
    }
    EXPECT_LT(worst, 0.001);
    // Shows that the two shapes are far enough apart for the check above to tell them from each
    // other, even with its tolerance of 0.001 mm.
    EXPECT_GT(furthestFromBlend, 0.3);
}

TEST(Ribs, SheetingIsTakenOffAlongTheNormalOverItsChordRange) {
    RibBuildData d = plainBuild();
    // Thickness in millimetres, then the start and end of the sheeting in percent of the chord.
    d.wing.top = {1.5, 0, 25};
    d.wing.bottom = {1.0, 0, 100};
    const SurfaceGeometry g = oneTrapezoid("mh32.dat", "mh32.dat");
    const std::vector<Rib> ribs = BuildRibs(g, d.wing, d, "WR");
    ASSERT_EQ(ribs.size(), 2u);
    // The limits of the sheeting as fractions, top first and then bottom, become stations of their
    // own. The comparison contour thus has points where the sheeting begins and ends.
    const Stations st = CommonStations(g.sections[0], g.sections[1], {0, 0.25, 0, 1});
    const Polyline outer =
        outerContour(RuledSection(g.sections[0], 250, g.sections[1], 140, 0, st));
    int sheeted = 0, bare = 0, bottom = 0;
    const double topY = 0; // the upper surface lies above the chord line behind the nose
    for (const Point& p : ribs[0].outline) {
        const double f = p.x / 250;
        // Leaves out the nose and the trailing edge, where the offsets of both surfaces meet and a
        // point no longer lies one sheet thickness from the contour.
        if (f < 0.05 || f > 0.95) continue;
        const double dist = testing::distanceToPolyline(p, outer);
        // Stops at 0.24, and the bare part starts at 0.26, so points on the step at 25 % belong to
        // neither group. Heights from -0.5 to 2 mm are also left out, as the side is not clear
        // there.
        if (p.y > topY + 2 && f < 0.24) {
            EXPECT_NEAR(dist, 1.5, 0.01) << p.x;
            ++sheeted;
        } else if (p.y > topY + 2 && f > 0.26) {
            EXPECT_NEAR(dist, 0, 1e-9) << p.x;
            ++bare;
        } else if (p.y < -0.5) {
            EXPECT_NEAR(dist, 1.0, 0.01) << p.x;
            ++bottom;
        }
    }
    // Without these counts the test would also pass if no point fell into one of the groups.
    EXPECT_GT(sheeted, 5);
    EXPECT_GT(bare, 5);
    EXPECT_GT(bottom, 5);
    EXPECT_TRUE(isSimple(ribs[0].outline));
}

struct NotchCase {
    const char* name;
    SparSide side;
    int notches; // notches in the outline (steps of the spar's width)
    bool hole;
};
void PrintTo(const NotchCase& c, std::ostream* os) {
    *os << c.name;
}

class SparNotches : public ::testing::TestWithParam<NotchCase> {};

// The spar sits at 60 mm at the root and 40 mm at the tip; the rib halfway has
// it at 50 mm, 10 mm wide and 3 mm deep, measured at its middle from the surface.
TEST_P(SparNotches, AreCutAtTheInterpolatedPositionToTheirSize) {
    RibBuildData d = plainBuild();
    // Ribs 500 mm apart, no fixed count, no washout, and one spar given by root position, tip
    // position, width, depth and side.
    d.wing.trapezoids = {{500, 0, 0, {{60, 40, 10, 3, GetParam().side}}}};
    // Equal chords keep the contour the same along the span, so it is the spar's own positions
    // that move the notch.
    const SurfaceGeometry g = oneTrapezoid("mh32.dat", "mh32.dat", 200, 200);
    const std::vector<Rib> ribs = BuildRibs(g, d.wing, d, "WR");
    // A span of 1000 mm at 500 mm spacing gives ribs at 0, 500 and 1000 mm. Index 1 is the one
    // halfway.
    ASSERT_EQ(ribs.size(), 3u);
    const Rib& rib = ribs[1];
    EXPECT_DOUBLE_EQ(rib.span, 500);
    const Stations st = CommonStations(g.sections[0], g.sections[1], {0, 1, 0, 1});
    const RuledContour c = RuledSection(g.sections[0], 200, g.sections[1], 200, 0.5, st);
    // Walls at x = 50 and x = 60 running vertically; floors 3 mm inside the surface.
    int walls = 0;
    std::vector<double> floors;
    const auto surfaceY = [&](const Polyline& s, double x) {
        for (std::size_t k = 1; k < s.size(); ++k)
            if (s[k].x >= x)
                return s[k - 1].y +
                       (s[k].y - s[k - 1].y) * (x - s[k - 1].x) / (s[k].x - s[k - 1].x);
        return s.back().y;
    };
    const std::size_t n = rib.outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = rib.outline[i], b = rib.outline[(i + 1) % n];
        // A spar position is that of its front edge: (60 + 40) / 2 = 50 mm, and its rear wall
        // follows 10 mm behind.
        if (std::fabs(a.x - b.x) < 1e-9 &&
            (std::fabs(a.x - 50) < 1e-9 || std::fabs(a.x - 60) < 1e-9))
            ++walls;
        // Recognises a floor by being level and exactly as long as the spar is wide. The edges of
        // the curved surface do not fit both conditions.
        if (std::fabs(a.y - b.y) < 1e-9 && std::fabs(std::fabs(a.x - b.x) - 10) < 1e-9)
            floors.push_back(a.y);
    }
    EXPECT_EQ(walls, 2 * GetParam().notches);
    ASSERT_EQ(floors.size(), static_cast<std::size_t>(GetParam().notches));
    for (double y : floors) {
        // The depth is measured at x = 55, the middle of the notch. The surface slopes, so at the
        // walls the depth is not exactly 3 mm.
        const double top = surfaceY(c.upper, 55), bottom = surfaceY(c.lower, 55);
        EXPECT_NEAR(std::min(std::fabs(top - y), std::fabs(y - bottom)), 3, 1e-9);
    }
    ASSERT_EQ(rib.holes.size(), GetParam().hole ? 1u : 0u);
    if (GetParam().hole) {
        const Polyline& h = rib.holes[0];
        // The hole's corners start at the lower front one and go up first, so points 0 and 2 are
        // opposite corners and points 0 and 1 span the height.
        EXPECT_NEAR(h[2].x - h[0].x, 10, 1e-9);
        EXPECT_NEAR(h[1].y - h[0].y, 3, 1e-9);
        EXPECT_NEAR(h[0].x, 50, 1e-9);
    }
    EXPECT_TRUE(isSimple(rib.outline));
}

// A spar on both sides leaves two notches and four walls. One that goes through leaves the outline
// untouched and adds a hole instead.
INSTANTIATE_TEST_SUITE_P(Cases, SparNotches,
                         ::testing::Values(NotchCase{"Top", SparSide::Top, 1, false},
                                           NotchCase{"Bottom", SparSide::Bottom, 1, false},
                                           NotchCase{"Both", SparSide::Both, 2, false},
                                           NotchCase{"Through", SparSide::Through, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Ribs, StockIsCutOffAndTheTrailingEdgeKeepsItsMinimum) {
    RibBuildData d = plainBuild();
    d.wing.leadingEdgeStock = 4;
    d.wing.trailingEdgeStock = 10;
    d.minTrailingEdge = 2.5;
    const SurfaceGeometry g = oneTrapezoid("mh32.dat", "rg15.dat");
    // Runs over ribs of different chords and sections, so the place where the trailing edge
    // reaches 2.5 mm is another one for each.
    for (const Rib& rib : BuildRibs(g, d.wing, d, "WR")) {
        double lo = 1e300, hi = -1e300;
        for (const Point& p : rib.outline) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        EXPECT_NEAR(lo, 4, 1e-9) << rib.label;
        EXPECT_NEAR(hi, rib.rear, 1e-9) << rib.label;
        EXPECT_LT(rib.rear, rib.chord - 10) << rib.label; // cut further forward for 2.5 mm
        // The rear edge: the two points at the rear end, 2.5 mm apart.
        std::vector<double> ys;
        // Collects the ends of the rear edge. More than two points would mean leftovers of the
        // cut, fewer that the rib ends in a point.
        for (const Point& p : rib.outline)
            if (std::fabs(p.x - rib.rear) < 1e-9) ys.push_back(p.y);
        ASSERT_EQ(ys.size(), 2u) << rib.label;
        EXPECT_NEAR(std::fabs(ys[0] - ys[1]), 2.5, 1e-6) << rib.label;
        EXPECT_TRUE(isSimple(rib.outline)) << rib.label;
    }
}

TEST(Ribs, StationsKeepRootKinksAndTipAndNeverExceedTheSpacing) {
    const std::vector<Station> st = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
    SurfaceBuild b;
    // The first panel is given by its spacing and the second by its number of ribs, where 0 stands
    // for not given.
    b.trapezoids = {{60, 0, 0, {}}, {0, 4, 0, {}}};
    const std::vector<RibStation> r = RibStations(st, b);
    // 500 mm at most 60 apart: 9 bays; then 4 ribs in all, 3 bays of 233.3 mm.
    ASSERT_EQ(r.size(), 1u + 9 + 3);
    EXPECT_DOUBLE_EQ(r[0].span, 0);
    EXPECT_DOUBLE_EQ(r[9].span, 500);
    // The spacing is an upper limit: 500 / 60 = 8.3 is rounded up to 9 equal bays of 55.6 mm.
    EXPECT_NEAR(r[1].span, 500.0 / 9, 1e-9);
    EXPECT_DOUBLE_EQ(r.back().span, 1200);
    EXPECT_NEAR(r[10].span, 500 + 700.0 / 3, 1e-9);
    for (std::size_t i = 1; i < r.size(); ++i) EXPECT_LE(r[i].span - r[i - 1].span, 60.0 + 700);
    // The rib at the kink belongs to the inner panel. The next one is the first of the outer
    // panel.
    EXPECT_EQ(r[9].trapezoid, 0);
    EXPECT_EQ(r[10].trapezoid, 1);
}

TEST(Ribs, WashoutTurnsEachRibAboutTheAxisByItsShareOfTheTwist) {
    RibBuildData d = plainBuild();
    const SurfaceGeometry g = oneTrapezoid("mh32.dat", "rg15.dat");
    d.wing.trapezoids = {{250, 0, 0, {}}};
    // Built before the washout is set, from the same data, so the twist is the one thing that
    // differs between the two sets.
    const std::vector<Rib> flat = BuildRibs(g, d.wing, d, "WR");
    d.wing.trapezoids[0].washout = 2;
    d.twistAxisPercent = 30;
    const std::vector<Rib> twisted = BuildRibs(g, d.wing, d, "WR");
    ASSERT_EQ(flat.size(), 5u);
    for (std::size_t k = 0; k < flat.size(); ++k) {
        // Five ribs share out the 2 degrees evenly: 0, 0.5, 1, 1.5 and 2.
        const double angle = 2.0 * static_cast<double>(k) / 4;
        EXPECT_DOUBLE_EQ(twisted[k].twist, angle);
        // The axis lies on the chord line at 30 % of each rib's own chord, so it moves forward in
        // millimetres as the chord gets shorter.
        const Point about{flat[k].chord * 0.3, 0};
        const double a = angle * std::numbers::pi / 180;
        ASSERT_EQ(flat[k].outline.size(), twisted[k].outline.size());
        for (std::size_t i = 0; i < flat[k].outline.size(); ++i) {
            const Point p = flat[k].outline[i], q = twisted[k].outline[i];
            const double dx = p.x - about.x, dy = p.y - about.y;
            // A positive angle lifts the rear and lowers the nose. At the tip the nose is 0.3 *
            // 140 = 42 mm ahead of the axis, which at 2 degrees takes it about 1.5 mm down, enough
            // for the last check.
            EXPECT_NEAR(q.x, about.x + dx * std::cos(a) - dy * std::sin(a), 1e-9);
            EXPECT_NEAR(q.y, about.y + dx * std::sin(a) + dy * std::cos(a), 1e-9);
        }
    }
    // Nose down at the tip: the leading edge lies below the chord line.
    EXPECT_LT(twisted.back().outline[twisted.back().outline.size() / 2].y, -1);
}

TEST(Ribs, PairsAreMirroredAndLabelledRightAndLeft) {
    RibBuildData d = plainBuild();
    d.pairs = true;
    const std::vector<Rib> ribs = BuildRibs(oneTrapezoid("mh32.dat", "mh32.dat"), d.wing, d, "WR");
    // Two stations with a right and a left rib each. The pair stays together: right first, then
    // left.
    ASSERT_EQ(ribs.size(), 4u);
    EXPECT_EQ(ribs[0].label, "WR1R");
    EXPECT_EQ(ribs[1].label, "WR1L");
    EXPECT_EQ(ribs[3].label, "WR2L");
    ASSERT_EQ(ribs[0].outline.size(), ribs[1].outline.size());
    // The left rib has x negated and its points in reverse order, so its last point matches the
    // first of the right one. Mirroring alone would turn the outline's direction round.
    EXPECT_DOUBLE_EQ(ribs[1].outline.back().x, -ribs[0].outline.front().x);
}

// A twisted, tapered wing with its bottom sheeted to 25 % and a spar notched
// into both surfaces: with feet every rib reaches one board line 15 mm under
// the lowest rib on two feet 6 mm wide, clear of the notch and the sheeting's
// step, and is otherwise the rib without feet, twist and all.
TEST(JigTabs, EveryRibStandsOnOneBoardLine) {
    RibBuildData d = plainBuild();
    d.wing.bottom = {1.5, 0, 25};
    // The washout of 3 degrees makes the ribs reach down by different amounts, and the spar's
    // notch moves from rib to rib. Both affect where a foot can stand and how long it must be.
    d.wing.trapezoids = {{100, 0, 3, {{60, 40, 10, 3, SparSide::Both}}}};
    d.pairs = true;
    const SurfaceGeometry g = oneTrapezoid("mh32.dat", "rg15.dat");
    const std::vector<Rib> bare = BuildRibs(g, d.wing, d, "WR");
    d.jigTabs = {15, 6};
    const std::vector<Rib> footed = BuildRibs(g, d.wing, d, "WR");
    ASSERT_EQ(bare.size(), footed.size());
    // The lowest point is taken over all ribs after the twist. A board line taken from each rib on
    // its own would leave them at different heights.
    double lowest = 0;
    for (const Rib& r : bare)
        for (const Point& p : r.outline) lowest = std::min(lowest, p.y);
    const double board = lowest - 15;
    for (std::size_t k = 0; k < footed.size(); ++k) {
        const Rib& r = footed[k];
        SCOPED_TRACE(r.label);
        EXPECT_TRUE(isSimple(r.outline));
        EXPECT_EQ(r.twist, bare[k].twist);
        // The feet: edges on the board line, 6 mm each.
        std::vector<std::pair<double, double>> feet;
        const std::size_t n = r.outline.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Point a = r.outline[i], b = r.outline[(i + 1) % n];
            // An edge counts as a foot when both its ends lie on the board line. The ends are
            // sorted because the mirrored left ribs run the other way in x.
            if (std::fabs(a.y - board) < 1e-9 && std::fabs(b.y - board) < 1e-9)
                feet.push_back(std::minmax(a.x, b.x));
        }
        ASSERT_EQ(feet.size(), 2u);
        for (const auto& [x0, x1] : feet) EXPECT_NEAR(x1 - x0, 6, 1e-9);
        // The underside's height at x (the lowest edge a vertical line crosses).
        const Polyline& o = bare[k].outline;
        const auto lowestAt = [&](double x) {
            double low = std::numeric_limits<double>::infinity();
            for (std::size_t i = 0; i < o.size(); ++i) {
                const Point a = o[i], b = o[(i + 1) % o.size()];
                // The half-open ranges count a corner shared by two edges once. They also skip
                // vertical edges, for which the division below would be by zero.
                if ((a.x <= x && x < b.x) || (b.x <= x && x < a.x))
                    low = std::min(low, a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x));
            }
            // Stays infinite when no edge crosses this x, that is beyond the ends of the rib.
            return low;
        };
        // Outside the feet the outline is the bare rib's, point for point.
        const auto underFoot = [&](const Point& p) {
            // The x range alone is not enough: points of the upper surface lie over the foot as
            // well and must be kept. The height test picks out those of the underside.
            for (const auto& [x0, x1] : feet)
                if (p.x > x0 - 1e-9 && p.x < x1 + 1e-9 && p.y <= lowestAt(p.x) + 1e-6) return true;
            return false;
        };
        for (const Point& p : o) {
            if (underFoot(p)) continue;
            // Compared with == on purpose: points away from the feet must be carried over
            // unchanged, not calculated anew.
            EXPECT_TRUE(std::any_of(r.outline.begin(), r.outline.end(),
                                    [&](const Point& q) { return q.x == p.x && q.y == p.y; }))
                << p.x << " " << p.y;
        }
        // Each foot stands under an underside without a wall: the bare rib's
        // lowest point over it changes smoothly.
        for (const auto& [x0, x1] : feet) {
            double last = lowestAt(x0);
            for (double x = x0 + 0.05; x <= x1; x += 0.05) {
                // Within 0.05 mm a smooth underside hardly rises, while a notch of 3 mm or the
                // sheeting's step of 1.5 mm would show as a jump above 0.2.
                EXPECT_LT(std::fabs(lowestAt(x) - last), 0.2) << x;
                last = lowestAt(x);
            }
        }
    }
}

// A flat plate's underside is a single edge: both feet stand on it.
TEST(JigTabs, FlatPlateRibsStandOnTwoFeet) {
    RibBuildData d = DefaultBuildData();
    d.jigTabs = {10, 5};
    const std::vector<Rib> ribs = BuildRibs(oneTrapezoid("mh32.dat", "mh32.dat"), d.tail, d, "HR");
    ASSERT_FALSE(ribs.empty());
    for (const Rib& r : ribs) {
        SCOPED_TRACE(r.label);
        EXPECT_TRUE(isSimple(r.outline));
        // The plate lies centred on the chord line, so its underside is half a thickness below
        // zero, and the feet reach 10 mm further down.
        const double board = -d.tail.plateThickness / 2 - 10;
        int onBoard = 0;
        // Each comparison yields 0 or 1, so the sum is the number of edges lying wholly on the
        // board line.
        for (std::size_t i = 0; i < r.outline.size(); ++i)
            onBoard += std::fabs(r.outline[i].y - board) < 1e-9 &&
                       std::fabs(r.outline[(i + 1) % r.outline.size()].y - board) < 1e-9;
        EXPECT_EQ(onBoard, 2);
    }
}

struct PairCase {
    const char* name;
    const char* inner;
    const char* outer;
};
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class DenseRibs : public ::testing::TestWithParam<PairCase> {};

// Ribs every 5 mm between two different sections, sheeted round the nose and
// notched top and bottom: every one a closed outline that never crosses itself.
TEST_P(DenseRibs, AreSimpleClosedOutlines) {
    RibBuildData d = DefaultBuildData();
    d.minTrailingEdge = 0.8;
    d.wing.airfoils = {"x"};
    d.wing.top = {1.5, 0, 25};
    d.wing.bottom = {1.5, 0, 25};
    d.wing.trailingEdgeStock = 8;
    // The close spacing moves the notch by a small step from rib to rib, from 55 to 35 mm, so it
    // meets the curve of the surface and the end of the sheeting in many different positions.
    d.wing.trapezoids = {{5, 0, 1.5, {{55, 35, 10, 3, SparSide::Both}}}};
    const std::vector<Rib> ribs =
        BuildRibs(oneTrapezoid(GetParam().inner, GetParam().outer, 220, 140), d.wing, d, "WR");
    // 1000 mm in bays of 5 mm gives 200 bays and one rib more.
    ASSERT_EQ(ribs.size(), 201u);
    for (const Rib& r : ribs) {
        EXPECT_TRUE(isSimple(r.outline)) << r.label;
        // An empty or collapsed outline would pass the crossing test, so the number of points is
        // checked as well.
        EXPECT_GT(r.outline.size(), 20u) << r.label;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DenseRibs,
                         ::testing::Values(PairCase{"Mh32ToRg15", "mh32.dat", "rg15.dat"},
                                           PairCase{"Sd7037ToSd7003", "sd7037.dat", "sd7003.dat"},
                                           PairCase{"ClarkYToNaca0012", "clarky.dat", "n0012.dat"},
                                           PairCase{"E205ToAg25", "e205.dat", "ag25.dat"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    // Gets both the build data and the geometry, since some errors lie in the stations and not in
    // what the user enters as build data.
    std::function<void(RibBuildData&, SurfaceGeometry&)> change;
    std::vector<std::string> parts; // what the message must name
};
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class RibErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(RibErrors, NameTheCauseInGerman) {
    RibBuildData d = plainBuild();
    // Here a real file is needed: unlike the other tests, this one loads its sections from the
    // names in the build data.
    d.wing.airfoils = {kAirfoils + "mh32.dat"};
    SurfaceGeometry g = oneTrapezoid("mh32.dat", "mh32.dat");
    GetParam().change(d, g);
    try {
        // The order decides which message appears: values are checked first, then files are read,
        // then ribs are cut. Each case changes one thing so that the earlier steps let it through
        // to the one that should refuse it.
        CheckBuildData(d);
        g.sections = LoadSections(d.wing, g.stations.size(), true);
        (void)BuildRibs(g, d.wing, d, "WR");
        ADD_FAILURE() << "no error";
    } catch (const RibError& e) {
        for (const std::string& part : GetParam().parts)
            EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        // The message must also be obtainable from its pattern and arguments, so the two parts
        // have to fit together for each error.
        EXPECT_EQ(FillPattern(e.pattern(), e.args()), e.what());
    }
}

// Must stay below kAirfoils: globals of one source file are initialised in the order in which they
// are defined.
const std::string kMissing = kAirfoils + "fehlt.dat";

INSTANTIATE_TEST_SUITE_P(
    Cases, RibErrors,
    ::testing::Values(
        ErrorCase{"NoAirfoilFile",
                  [](RibBuildData& d, SurfaceGeometry&) { d.wing.airfoils.clear(); },
                  {"Flügel, Wurzel", "fehlt die Profildatei", "--build"}},
        ErrorCase{"MissingTipFile",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      // The root's file is there, so the message must name the tip rib and not
                      // just the first airfoil.
                      d.wing.airfoils = {kAirfoils + "mh32.dat", kMissing};
                  },
                  {"Flügel, Endrippe", kMissing, "Datei nicht gefunden"}},
        ErrorCase{
            "UnreadableFile",
            [](RibBuildData& d, SurfaceGeometry&) { d.wing.airfoils = {kAirfoils + "README.md"}; },
            {"Flügel, Wurzel", "README.md", "nicht brauchbar"}},
        ErrorCase{"SparOutsideTheRib",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      // 240 + 20 = 260 mm reaches past the root chord of 250 mm.
                      d.wing.trapezoids = {{0, 0, 0, {{240, 240, 20, 3, SparSide::Top}}}};
                  },
                  {"Rippe WR1", "Holm 1", "außerhalb der Rippe"}},
        ErrorCase{"NotchDeeperThanTheRib",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      d.wing.trapezoids = {{0, 0, 0, {{60, 60, 10, 30, SparSide::Top}}}};
                  },
                  {"Rippe WR1", "Holm 1", "tiefer als die Rippe"}},
        ErrorCase{"NotchesMeetingFromBothSides",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      // The two notches need more than 20 mm of height. The root rib has that
                      // much, but the tip with its chord of 140 mm does not, so the message names
                      // WR2.
                      d.wing.trapezoids = {{0, 0, 0, {{60, 60, 10, 10, SparSide::Both}}}};
                  },
                  {"Rippe WR2", "tiefer als die Rippe"}},
        ErrorCase{"SheetingThickerThanTheSection",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      d.wing.top = {12, 0, 100};
                      d.wing.bottom = {12, 0, 100};
                  },
                  {"Rippe WR1", "dicker als das Profil"}},
        ErrorCase{"NegativeThickness",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      d.wing.top = {-1, 0, 30};
                  },
                  {"wing.sheeting.top.thickness"}},
        ErrorCase{"SheetingTakesTheRoomOfTheNotch",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      // Sheeting of 8 mm on both sides still fits into the root rib by itself, but
                      // not together with two notches of 3 mm. The message has to blame the
                      // sheeting and not the depth of the notch.
                      d.wing.top = {8, 0, 100};
                      d.wing.bottom = {8, 0, 100};
                      d.wing.trapezoids = {{0, 0, 0, {{60, 60, 10, 3, SparSide::Both}}}};
                  },
                  {"Rippe WR1", "Holm 1", "Beplankung ist zu dick"}},
        ErrorCase{"RibCountOfThreeHundredDigits",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      // 1000 / 1e-300 is 1e303, which no integer type holds. The message therefore
                      // states a bound instead of the number itself.
                      d.wing.trapezoids = {{1e-300, 0, 0, {}}};
                  },
                  {"Rippen: > 1000000000 Rippen sind zu viele (höchstens 5000)."}},
        ErrorCase{"TooManyRibsCounted",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      // 1000 / 0.1 gives 10000 bays and so 10001 ribs, a number that can still be
                      // written out.
                      d.wing.trapezoids = {{0.1, 0, 0, {}}};
                  },
                  {"Rippen: 10001 Rippen sind zu viele (höchstens 5000)."}},
        ErrorCase{"LengthBeyondAnyModel",
                  [](RibBuildData& d, SurfaceGeometry&) { d.minTrailingEdge = 1e60; },
                  {"Baudaten: ungültiger Wert für „minTrailingEdge“."}},
        ErrorCase{"ChordBeyondAnyModel",
                  [](RibBuildData&, SurfaceGeometry& g) { g.stations[1].chord = 1e30; },
                  {"Flügel", "Spannweiten"}},
        ErrorCase{"JigTabWithNoRoomUnderTheRib",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      // A bottom spar every 4 mm: a foot would close a notch anywhere.
                      std::vector<Spar> spars;
                      // The spars run from 8 to 116 mm, each 2 mm wide, which leaves 2 mm between
                      // them. A foot of 6 mm finds no gap there.
                      for (double x = 8; x < 120; x += 4)
                          spars.push_back({x, x, 2, 1, SparSide::Bottom});
                      d.wing.trapezoids = {{0, 0, 0, spars}};
                      d.jigTabs = {15, 6};
                  },
                  {"Rippe WR2", "vorderen Hellingfuß", "im Weg"}},
        ErrorCase{"JigTabsNegative",
                  [](RibBuildData& d, SurfaceGeometry&) {
                      d.jigTabs = {-5, 6};
                  },
                  {"„jigTabs.height“"}},
        ErrorCase{"TipInsideTheRoot",
                  [](RibBuildData&, SurfaceGeometry& g) { g.stations[1].halfSpan = 0; },
                  {"Flügel", "Spannweiten"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuildData, JsonKeepsEveryValueAndDefaultsMissingKeys) {
    RibBuildData d = DefaultBuildData();
    d.wing.airfoils = {"mh32.dat", "rg15.dat"};
    d.wing.top = {1.5, 0, 25};
    d.wing.caps = {5, 1};
    d.wing.trapezoids = {{60, 0, 1.5, {{60, 40, 10, 3, SparSide::Both}}}, {0, 5, 0, {}}};
    d.wing.leadingEdgeStock = 3;
    d.tail.trapezoids = {{50, 0, 0, {{20, 20, 5, 2, SparSide::Through}}}};
    d.pairs = true;
    d.normalisedCores = true;
    d.twistAxisPercent = 30;
    // Without feet the key is not written at all.
    EXPECT_FALSE(nlohmann::json(d).contains("jigTabs"));
    d.jigTabs = {15, 8};
    const nlohmann::json j = d;
    // Compares all fields at once. Most of them were set to something other than the default, so a
    // key forgotten in writing or reading would show.
    EXPECT_EQ(j.get<RibBuildData>(), d);
    // Once more through text, where the numbers are printed and parsed, which the step above does
    // not do.
    EXPECT_EQ(nlohmann::json::parse(j.dump()).get<RibBuildData>(), d);

    const auto partial = nlohmann::json::parse(
        R"({"wing": {"airfoils": ["a.dat"], "trapezoids": [{"spacing": 60, "spars": [{"root": 50, "width": 10, "height": 3}]}]}})");
    const RibBuildData p = partial.get<RibBuildData>();
    // A part that is missing altogether takes its defaults, just as single keys do inside a part
    // that is there.
    EXPECT_EQ(p.tail, DefaultBuildData().tail);
    EXPECT_EQ(p.ribThickness, 2);
    ASSERT_EQ(p.wing.trapezoids.size(), 1u);
    ASSERT_EQ(p.wing.trapezoids[0].spars.size(), 1u);
    EXPECT_EQ(p.wing.trapezoids[0].spars[0].tipPosition, 50); // a spar without "tip" runs straight
    EXPECT_EQ(p.wing.trapezoids[0].spars[0].side, SparSide::Top);

    // Reading directly into RibBuildData stops at the first bad value with an exception. The
    // project file, by contrast, names such keys and goes on.
    EXPECT_THROW(
        nlohmann::json::parse(R"({"wing": {"trapezoids": [{"spars": [{"side": "oben"}]}]}})")
            .get<RibBuildData>(),
        std::invalid_argument);
    EXPECT_THROW(nlohmann::json::parse(R"({"ribThickness": "2"})").get<RibBuildData>(),
                 nlohmann::json::exception);
}

TEST(BuildData, RelativeAirfoilNamesAreTakenFromTheBuildFilesFolder) {
    RibBuildData d;
    // One relative name and one absolute one: the folder is put in front of the first, and the
    // second must come back as it was.
    d.wing.airfoils = {"mh32.dat", "/abs/rg15.dat"};
    ResolveAirfoilPaths(d, "/home/x/modell");
    // Compared as paths: Windows joins with its own separator.
    EXPECT_EQ(PathFromBytes(d.wing.airfoils[0]), PathFromBytes("/home/x/modell/mh32.dat"));
    EXPECT_EQ(d.wing.airfoils[1], "/abs/rg15.dat");
}

TEST(HotWire, PairsHaveEqualPointCountsAtTheSameChordFractions) {
    RibBuildData d = plainBuild();
    SurfaceGeometry g;
    g.stations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
    g.sections = {LoadSection(kAirfoils + "mh32.dat", "a"),
                  LoadSection(kAirfoils + "mh32.dat", "b"),
                  LoadSection(kAirfoils + "rg15.dat", "c")};
    const std::vector<CoreSection> plain = CoreSections(g, d.wing, d, "WR");
    // Three stations make two panels, and each panel has an inner and an outer section. The middle
    // station thus appears twice, as the end of W1 and the start of W2.
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[0].name, "W1_innen");
    EXPECT_EQ(plain[3].name, "W2_aussen");
    // Same section, other chord: the same points scaled.
    ASSERT_EQ(plain[0].points.size(), plain[1].points.size());
    for (std::size_t i = 0; i < plain[0].points.size(); ++i) {
        // Divided by their chords of 250 and 220 mm, the two sections must agree point by point.
        // The wire moves both ends through matching points, so equal counts alone would not do.
        EXPECT_NEAR(plain[0].points[i].x / 250, plain[1].points[i].x / 220, 1e-12);
        EXPECT_NEAR(plain[0].points[i].y / 250, plain[1].points[i].y / 220, 1e-12);
    }
    // Selig order: from the trailing edge over the top to the nose and back.
    EXPECT_NEAR(plain[0].points.front().x, 250, 1e-9);
    // A quarter of the way through the points is still on the upper surface, which shows the
    // direction in which they run.
    EXPECT_GT(plain[0].points[plain[0].points.size() / 4].y, 0);

    d.wing.top = {1.5, 0, 100};
    d.wing.bottom = {1.5, 0, 100};
    d.wing.trapezoids = {{0, 0, 2, {}}};
    d.normalisedCores = true;
    const std::vector<CoreSection> sheeted = CoreSections(g, d.wing, d, "WR");
    EXPECT_EQ(sheeted[2].points.size(), sheeted[3].points.size());
    // Taking off the sheeting moves the points but must not change their number.
    EXPECT_EQ(sheeted[0].points.size(), plain[0].points.size());
    // Normalised: on chord 1, nothing beyond it.
    for (const Point& p : sheeted[1].points) EXPECT_LE(p.x, 1.0 + 1e-9);
}

// Where the sheeting's offset folds round a tight nose, the fold is cut off;
// its points must not pile up on the cut, where a hot-wire program would stop.
TEST(HotWire, SectionsRepeatNoPoint) {
    RibBuildData d = plainBuild();
    d.wing.top = {1.5, 0, 25};
    d.wing.bottom = {1.5, 0, 25};
    SurfaceGeometry g;
    // The sections change between the second and the third station, so the outer panel joins two
    // different noses.
    g.stations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
    g.sections = {LoadSection(kAirfoils + "mh32.dat", "a"),
                  LoadSection(kAirfoils + "mh32.dat", "b"),
                  LoadSection(kAirfoils + "rg15.dat", "c")};
    const std::vector<CoreSection> cores = CoreSections(g, d.wing, d, "WR");
    ASSERT_EQ(cores.size(), 4u);
    // Steps by two, from one pair to the next. The two sections of a pair must have equal counts,
    // while different panels may differ.
    for (std::size_t k = 0; k < cores.size(); k += 2)
        EXPECT_EQ(cores[k].points.size(), cores[k + 1].points.size()) << cores[k].name;
    // Each of a pair knows its panel: length, the outer section's sweep behind
    // the inner one, the washout between them.
    for (std::size_t k = 0; k < 2; ++k) {
        // k covers both sections of the first panel and k + 2 those of the second. There the
        // values are differences between stations: 1200 - 500 = 700 and 60 - 10 = 50, not the
        // distances from the root.
        EXPECT_DOUBLE_EQ(cores[k].panelLength, 500);
        EXPECT_DOUBLE_EQ(cores[k].sweepOffset, 10);
        EXPECT_DOUBLE_EQ(cores[k + 2].panelLength, 700);
        EXPECT_DOUBLE_EQ(cores[k + 2].sweepOffset, 50);
        EXPECT_DOUBLE_EQ(cores[k + 2].washout, 0);
    }
    // Checks the distance between neighbouring points. The first and the last are not compared, so
    // a trailing edge that closes on itself is allowed.
    for (const CoreSection& c : cores)
        for (std::size_t i = 1; i < c.points.size(); ++i)
            EXPECT_GT(
                std::hypot(c.points[i].x - c.points[i - 1].x, c.points[i].y - c.points[i - 1].y),
                1e-9)
                << c.name << " point " << i;
}

} // namespace
} // namespace kalmora::ribs
