// Rib outlines against a reference worked out here on its own: the ruled
// section between the end sections, every point at least the sheeting's (or
// cap strips') thickness from the surface, the stock cut off, and each notch a
// rectangle taken out. The outline must run along that region's edge within
// 0.01 mm everywhere, be one simple polygon and have no part thinner than
// 0.2 mm.
#include "ribs/build_data.h"
#include "ribs/rib_geometry.h"

#include "tests/support/polyline_distance.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <ostream>

namespace kalmora::ribs {
namespace {

const std::string kAirfoils = std::string(KALMORA_TEST_DATA) + "/airfoils/";
const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

constexpr double kTolerance = 0.01; // mm
constexpr double kThinnest = 0.2;   // mm
constexpr double kSharpest = 20;    // degrees

// y of a surface given on chord 1 (x rising) at chord fraction f, straight
// between its points.
double surfaceAt(const Polyline& s, double f) {
    if (f <= s.front().x) return s.front().y;
    if (f >= s.back().x) return s.back().y;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i].x >= f) {
            const Point a = s[i - 1], b = s[i];
            return a.y + (b.y - a.y) * (f - a.x) / (b.x - a.x);
        }
    return s.back().y;
}

// The same for a surface in mm.
double mmAt(const Polyline& s, double x) {
    return surfaceAt(s, x);
}

struct Notch {
    double x0, x1, height;
    SparSide side;
};

// The rib's region, point by point.
struct Reference {
    double chord = 0, front = 0, rear = 0;
    Polyline upper, lower; // the ruled surface in mm, nose to tail
    double topSheet = 0, bottomSheet = 0, caps = 0;
    std::vector<std::pair<double, double>> topSheeted, bottomSheeted; // x ranges
    std::vector<Notch> notches;
    std::vector<double> floors; // per notch: the top floor, the bottom ceiling

    static bool within(const std::vector<std::pair<double, double>>& ranges, double x) {
        for (const auto& [a, b] : ranges)
            if (x >= a && x <= b) return true;
        return false;
    }

    // Inside the section and clear of what sheeting and cap strips take.
    bool solid(Point p) const {
        if (p.x < std::max(front, 0.0) || p.x > std::min(rear, chord)) return false;
        if (p.y > mmAt(upper, p.x) || p.y < mmAt(lower, p.x)) return false;
        const double top = within(topSheeted, p.x) ? topSheet : caps;
        const double bottom = within(bottomSheeted, p.x) ? bottomSheet : caps;
        return testing::distanceToPolyline(p, upper) >= top &&
               testing::distanceToPolyline(p, lower) >= bottom;
    }

    bool material(Point p) const {
        if (!solid(p)) return false;
        for (std::size_t k = 0; k < notches.size(); ++k) {
            const Notch& n = notches[k];
            if (p.x < n.x0 || p.x > n.x1) continue;
            if (n.side != SparSide::Bottom && p.y > floors[2 * k]) return false;
            if (n.side != SparSide::Top && p.y < floors[2 * k + 1]) return false;
        }
        return true;
    }

    // The top (or bottom) of the solid section at x, by bisection from its middle.
    double edgeAt(double x, bool top) const {
        double in = (mmAt(upper, x) + mmAt(lower, x)) / 2;
        double out = top ? 1e3 : -1e3;
        for (int k = 0; k < 80; ++k) {
            const double mid = (in + out) / 2;
            (solid({x, mid}) ? in : out) = mid;
        }
        return in;
    }
};

struct EndSections {
    Section inner, outer;
    double innerChord = 0, outerChord = 0;
    RibBuildData build;
};

// Sheeting ends moved onto a notch wall closer than the thinnest part.
double snapped(double x, const std::vector<Notch>& notches, bool top) {
    for (const Notch& n : notches) {
        if (n.side == SparSide::Through) continue;
        if (n.side != SparSide::Both && (n.side == SparSide::Top) != top) continue;
        if (x < n.x0 && n.x0 - x < kThinnest) return n.x0;
        if (x > n.x1 && x - n.x1 < kThinnest) return n.x1;
    }
    return x;
}

Reference referenceOf(const EndSections& st, const SurfaceBuild& b, double s,
                      const std::vector<Notch>& notches) {
    const double minTrailingEdge = st.build.minTrailingEdge;
    Reference r;
    r.chord = st.innerChord + s * (st.outerChord - st.innerChord);
    // The ruled surface is straight between the points of either end section.
    const auto ruled = [&](const Polyline& a, const Polyline& z) {
        std::vector<double> fs;
        for (const Point& p : a) fs.push_back(p.x);
        for (const Point& p : z) fs.push_back(p.x);
        std::sort(fs.begin(), fs.end());
        fs.erase(std::unique(fs.begin(), fs.end()), fs.end());
        Polyline out;
        for (double f : fs)
            out.push_back({f * r.chord, (1 - s) * st.innerChord * surfaceAt(a, f) +
                                            s * st.outerChord * surfaceAt(z, f)});
        return out;
    };
    r.upper = ruled(st.inner.upper, st.outer.upper);
    r.lower = ruled(st.inner.lower, st.outer.lower);
    r.topSheet = b.top.thickness;
    r.bottomSheet = b.bottom.thickness;
    r.caps = b.caps.thickness;
    r.topSheeted = {{snapped(b.top.fromPercent / 100 * r.chord, notches, true),
                     snapped(b.top.toPercent / 100 * r.chord, notches, true)}};
    r.bottomSheeted = {{snapped(b.bottom.fromPercent / 100 * r.chord, notches, false),
                        snapped(b.bottom.toPercent / 100 * r.chord, notches, false)}};
    if (b.top.fromPercent <= 0) r.topSheeted[0].first = -1;
    if (b.bottom.fromPercent <= 0) r.bottomSheeted[0].first = -1;
    r.front = b.leadingEdgeStock;
    r.rear = r.chord - b.trailingEdgeStock;
    // The tail goes forward until the rib is as thick as the minimum there.
    const auto thickness = [&](double x) { return r.edgeAt(x, true) - r.edgeAt(x, false); };
    if (thickness(r.rear) < minTrailingEdge) {
        double good = r.rear, bad = r.rear;
        while (thickness(good) < minTrailingEdge) good -= 0.05;
        for (int k = 0; k < 60; ++k) {
            const double mid = (good + bad) / 2;
            (thickness(mid) >= minTrailingEdge ? good : bad) = mid;
        }
        r.rear = good;
    }
    r.notches = notches;
    for (const Notch& n : notches) {
        const double xm = (n.x0 + n.x1) / 2;
        r.floors.push_back(r.edgeAt(xm, true) - n.height);
        r.floors.push_back(r.edgeAt(xm, false) + n.height);
    }
    return r;
}

double signedArea(const Polyline& o) {
    double a = 0;
    for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
        a += o[j].x * o[i].y - o[i].x * o[j].y;
    return a / 2;
}

bool properlyCross(Point a, Point b, Point c, Point d) {
    const auto side = [](Point p, Point q, Point r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    const double d1 = side(a, b, c), d2 = side(a, b, d), d3 = side(c, d, a), d4 = side(c, d, b);
    return ((d1 > 1e-12 && d2 < -1e-12) || (d1 < -1e-12 && d2 > 1e-12)) &&
           ((d3 > 1e-12 && d4 < -1e-12) || (d3 < -1e-12 && d4 > 1e-12));
}

// Checks one rib (untwisted, not mirrored) against its reference; the
// failures name the rib and the place.
void expectMatches(const Rib& rib, const Reference& ref) {
    const Polyline& o = rib.outline;
    const std::size_t n = o.size();
    ASSERT_GE(n, 3u) << rib.label;
    ASSERT_GT(signedArea(o), 0) << rib.label << ": the outline runs counter-clockwise";
    EXPECT_NEAR(rib.rear, ref.rear, 1e-9) << rib.label;
    int wrong = 0;
    for (std::size_t i = 0; i < n && wrong < 5; ++i) {
        const Point a = o[i], b = o[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        EXPECT_GT(len, 1e-9) << rib.label << ": point " << i << " repeated";
        if (len < 1e-9) continue;
        const Point left{-(b.y - a.y) / len, (b.x - a.x) / len};
        // Every 0.1 mm, clear of the corners where the probes would reach round them.
        const int steps = static_cast<int>(len / 0.1) + 1;
        for (int k = 0; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double along = t * len;
            if (along < 3 * kTolerance || len - along < 3 * kTolerance) continue;
            const Point q{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)};
            const bool in = ref.material({q.x + left.x * kTolerance, q.y + left.y * kTolerance});
            const bool out = ref.material({q.x - left.x * kTolerance, q.y - left.y * kTolerance});
            if (!in || out) {
                ADD_FAILURE() << rib.label << ": outline at (" << q.x << ", " << q.y
                              << ") is off the reference's edge by more than " << kTolerance
                              << " mm (" << (in ? "" : "no rib inside")
                              << (out ? "rib outside" : "") << ")";
                ++wrong;
                break;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j + 1 == n) continue;
            EXPECT_FALSE(properlyCross(o[i], o[(i + 1) % n], o[j], o[(j + 1) % n]))
                << rib.label << ": edges " << i << " and " << j << " cross";
        }
    // No spike: every corner of the rib at least kSharpest wide inside.
    for (std::size_t i = 0; i < n; ++i) {
        const Point p = o[(i + n - 1) % n], q = o[i], r = o[(i + 1) % n];
        const double a1 = std::atan2(p.y - q.y, p.x - q.x), a2 = std::atan2(r.y - q.y, r.x - q.x);
        double inside = (a1 - a2) * 180 / std::numbers::pi; // counter-clockwise: inside on the left
        while (inside < 0) inside += 360;
        while (inside >= 360) inside -= 360;
        EXPECT_GE(inside, kSharpest) << rib.label << ": a spike at (" << q.x << ", " << q.y << ")";
    }
}

// The rib as cut before the washout turned it.
Rib untwisted(Rib rib, double axisPercent) {
    const double a = -rib.twist * std::numbers::pi / 180;
    const Point about{rib.chord * axisPercent / 100, 0};
    for (Point& p : rib.outline) {
        const double dx = p.x - about.x, dy = p.y - about.y;
        p = {about.x + dx * std::cos(a) - dy * std::sin(a),
             about.y + dx * std::sin(a) + dy * std::cos(a)};
    }
    return rib;
}

// The spars of one trapezoid at span fraction s.
std::vector<Notch> notchesOf(const TrapezoidBuild& t, double s) {
    std::vector<Notch> out;
    for (const Spar& p : t.spars) {
        const double x0 = p.rootPosition + s * (p.tipPosition - p.rootPosition);
        out.push_back({x0, x0 + p.width, p.height, p.side});
    }
    return out;
}

// Where the sheeting ends (or starts) against a spar 10 mm wide: `offset` is
// the spar's front edge behind the sheeting's edge, at every rib.
struct StepCase {
    const char* name;
    double offset;
    SparSide side;
    bool sheetingBehind; // the sheeting starts at 25 % and runs to the tail
    double caps = 0;
};
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class SheetingAndNotches : public ::testing::TestWithParam<StepCase> {};

TEST_P(SheetingAndNotches, FollowTheReferenceRegion) {
    const StepCase& c = GetParam();
    EndSections st;
    st.inner = LoadSection(kAirfoils + "mh32.dat", "innen");
    st.outer = LoadSection(kAirfoils + "rg15.dat", "aussen");
    st.innerChord = 250;
    st.outerChord = 140;
    RibBuildData d = DefaultBuildData();
    d.minTrailingEdge = 0.5;
    SurfaceBuild& b = d.wing;
    b.airfoils = {"x"};
    b.trailingEdgeStock = 15;
    b.caps = {5, c.caps};
    const Sheeting sheet = c.sheetingBehind ? Sheeting{1.5, 25, 100} : Sheeting{1.5, 0, 25};
    b.top = sheet;
    b.bottom = sheet;
    // The spar's front edge `offset` behind 25 % of the chord at both ends, so
    // at every rib between.
    const double x0Root = 0.25 * 250 - c.offset, x0Tip = 0.25 * 140 - c.offset;
    b.trapezoids = {{0, 5, 0, {{x0Root, x0Tip, 10, 3, c.side}}}};
    st.build = d;
    SurfaceGeometry g;
    g.stations = {{0, 250, 0}, {1000, 140, 60}};
    g.sections = {st.inner, st.outer};
    const std::vector<Rib> ribs = BuildRibs(g, b, d, "WR");
    ASSERT_EQ(ribs.size(), 5u);
    for (std::size_t k = 0; k < ribs.size(); ++k) {
        const double s = static_cast<double>(k) / 4;
        expectMatches(ribs[k], referenceOf(st, b, s, notchesOf(b.trapezoids[0], s)));
    }
}

// Offsets: the sheeting ends 5 mm before the notch, 0.1 mm before it (taken
// to the wall), at its front wall, inside it, at its rear wall, 0.15 mm behind
// it (taken to the wall) and 5 mm behind it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SheetingAndNotches,
    ::testing::Values(StepCase{"TopEndsBefore", -5, SparSide::Top, false},
                      StepCase{"TopEndsJustBefore", -0.1, SparSide::Top, false},
                      StepCase{"TopEndsAtFrontWall", 0, SparSide::Top, false},
                      StepCase{"TopEndsInside", 4, SparSide::Top, false},
                      StepCase{"TopEndsAtRearWall", 10, SparSide::Top, false},
                      StepCase{"TopEndsJustBehind", 10.15, SparSide::Top, false},
                      StepCase{"TopEndsBehind", 15, SparSide::Top, false},
                      StepCase{"BottomEndsBefore", -5, SparSide::Bottom, false},
                      StepCase{"BottomEndsJustBefore", -0.1, SparSide::Bottom, false},
                      StepCase{"BottomEndsAtFrontWall", 0, SparSide::Bottom, false},
                      StepCase{"BottomEndsInside", 4, SparSide::Bottom, false},
                      StepCase{"BottomEndsAtRearWall", 10, SparSide::Bottom, false},
                      StepCase{"BottomEndsJustBehind", 10.15, SparSide::Bottom, false},
                      StepCase{"BottomEndsBehind", 15, SparSide::Bottom, false},
                      StepCase{"BothEndAtFrontWall", 0, SparSide::Both, false},
                      StepCase{"BothEndAtRearWall", 10, SparSide::Both, false},
                      StepCase{"BothEndAtFrontWallWithCaps", 0, SparSide::Both, false, 0.8},
                      StepCase{"BothEndBeforeWithCaps", -5, SparSide::Both, false, 0.8},
                      StepCase{"StartsBefore", -5, SparSide::Both, true},
                      StepCase{"StartsJustBefore", -0.1, SparSide::Both, true},
                      StepCase{"StartsAtFrontWall", 0, SparSide::Both, true},
                      StepCase{"StartsInside", 4, SparSide::Both, true},
                      StepCase{"StartsAtRearWall", 10, SparSide::Both, true},
                      StepCase{"StartsJustBehind", 10.15, SparSide::Both, true},
                      StepCase{"StartsBehind", 15, SparSide::Both, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped glider: every wing rib, the kink rib with the spars of both
// panels, against the reference.
TEST(ExampleRibs, FollowTheReferenceRegion) {
    std::ifstream in(kExamples + "segler.kalmora");
    ASSERT_TRUE(in);
    const nlohmann::json project = nlohmann::json::parse(in);
    RibBuildData d;
    from_json(project.at("buildData"), d);
    ResolveAirfoilPaths(d, kExamples);
    EndSections inner, outer;
    const Section mh32 = LoadSection(kExamples + "mh32.dat", "a");
    const Section rg15 = LoadSection(kExamples + "rg15.dat", "c");
    inner = {mh32, mh32, 250, 220, d};
    outer = {mh32, rg15, 220, 140, d};
    SurfaceGeometry g;
    g.stations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
    g.sections = {mh32, mh32, rg15};
    const std::vector<Rib> ribs = BuildRibs(g, d.wing, d, "WR");
    ASSERT_GT(ribs.size(), 20u);
    int kinks = 0;
    for (const Rib& rib : ribs) {
        const std::size_t t = static_cast<std::size_t>(rib.trapezoid);
        const double length = g.stations[t + 1].halfSpan - g.stations[t].halfSpan;
        const double s = (rib.span - g.stations[t].halfSpan) / length;
        std::vector<Notch> notches =
            notchesOf(d.wing.trapezoids[std::min(t, d.wing.trapezoids.size() - 1)], s);
        if (t == 0 && std::fabs(s - 1) < 1e-12) {
            ++kinks;
            for (const Notch& n : notchesOf(d.wing.trapezoids[1], 0))
                if (std::none_of(notches.begin(), notches.end(), [&](const Notch& m) {
                        return std::fabs(m.x0 - n.x0) < 1e-9 && std::fabs(m.x1 - n.x1) < 1e-9;
                    }))
                    notches.push_back(n);
        }
        expectMatches(untwisted(rib, d.twistAxisPercent),
                      referenceOf(t == 0 ? inner : outer, d.wing, s, notches));
    }
    EXPECT_EQ(kinks, 1);
}

// A kink rib has the notches of the spars of both panels that meet it.
TEST(KinkRibs, AreNotchedForTheSparsOfBothPanels) {
    RibBuildData d = DefaultBuildData();
    d.minTrailingEdge = 0.5;
    SurfaceBuild& b = d.wing;
    b.airfoils = {"x"};
    // Inner panel: one spar ending at 60 mm; outer panel: another starting at 100 mm.
    b.trapezoids = {{0, 2, 0, {{50, 60, 8, 3, SparSide::Top}}},
                    {0, 2, 0, {{100, 80, 6, 2, SparSide::Bottom}}}};
    const Section mh32 = LoadSection(kAirfoils + "mh32.dat", "a");
    SurfaceGeometry g;
    g.stations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
    g.sections = {mh32, mh32, mh32};
    const std::vector<Rib> ribs = BuildRibs(g, b, d, "WR");
    ASSERT_EQ(ribs.size(), 3u);
    const EndSections st{mh32, mh32, 250, 220, d};
    std::vector<Notch> notches{{60, 68, 3, SparSide::Top}, {100, 106, 2, SparSide::Bottom}};
    expectMatches(ribs[1], referenceOf(st, b, 1, notches));
    // Without the outer spar's notch the rib would run across it.
    const Reference innerOnly = referenceOf(st, b, 1, {notches[0]});
    EXPECT_TRUE(innerOnly.material({103, innerOnly.edgeAt(103, false) + 1}));
}

} // namespace
} // namespace kalmora::ribs
