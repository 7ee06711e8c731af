// Ribs nested onto sheets: the kerf between any two parts and from the
// sheet's edges, turned parts, the sheets needed and the share used.
#include "ribs/build_data.h"
#include "ribs/nesting.h"
#include "ribs/rib_geometry.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace kalmora::ribs {
namespace {

const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

// The position t of p's foot on the line ab is clamped to 0..1, so past an end the distance is to
// that end. For p = (5, 3) and the segment (0, 0) to (4, 0), t = 20 / 16 = 1.25 becomes 1 and the
// result is hypot(1, 3), about 3.16. A segment of length zero takes t = 0 instead of dividing by
// zero.
double segmentDistance(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// True when c and d lie on different sides of the line ab, and a and b on different sides of cd.
// Segments that only touch or overlap can give false; gap() then catches them through its end
// point distances.
bool cross(Point a, Point b, Point c, Point d) {
    const auto side = [](Point p, Point q, Point r) {
        return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    };
    return (side(a, b, c) > 0) != (side(a, b, d) > 0) && (side(c, d, a) > 0) != (side(c, d, b) > 0);
}

// Even-odd rule: each edge met by a ray from p towards greater x flips the answer. An edge counts
// only when exactly one of its ends is above p, which skips level edges and so keeps the divisor
// from being zero.
bool inside(Point p, const Polyline& o) {
    bool in = false;
    for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
        if ((o[i].y > p.y) != (o[j].y > p.y) &&
            p.x < (o[j].x - o[i].x) * (p.y - o[i].y) / (o[j].y - o[i].y) + o[i].x)
            in = !in;
    return in;
}

// The least distance between two closed outlines (0 when they cross or one
// holds the other).
double gap(const Polyline& p, const Polyline& q) {
    // One point of each outline is enough: if the outlines do not cross, all of one is inside the
    // other or none of it is. Without this test a part lying within another would show its
    // distance to the surrounding outline.
    if (inside(p[0], q) || inside(q[0], p)) return 0;
    double d = 1e300;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Point a = p[i], b = p[(i + 1) % p.size()];
        for (std::size_t j = 0; j < q.size(); ++j) {
            const Point c = q[j], e = q[(j + 1) % q.size()];
            if (cross(a, b, c, e)) return 0;
            // Two segments that do not cross are closest at an end point of one of them, so these
            // four distances cover the pair.
            d = std::min({d, segmentDistance(a, c, e), segmentDistance(b, c, e),
                          segmentDistance(c, a, b), segmentDistance(e, a, b)});
        }
    }
    return d;
}

// Shoelace formula; the absolute value makes the result independent of the direction in which the
// outline runs.
double area(const Polyline& o) {
    double s = 0;
    for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
        s += o[j].x * o[i].y - o[i].x * o[j].y;
    return std::fabs(s) / 2;
}

std::vector<Rib> gliderRibs() {
    std::ifstream in(kExamples + "segler.kalmora");
    RibBuildData d;
    from_json(nlohmann::json::parse(in).at("buildData"), d);
    ResolveAirfoilPaths(d, kExamples);
    SurfaceGeometry g;
    g.stations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
    g.sections = LoadSections(d.wing, 3, true);
    std::vector<Rib> ribs = BuildRibs(g, d.wing, d, "WR");
    SurfaceGeometry tail;
    tail.stations = {{0, 120, 0}, {250, 120, 0}};
    tail.sections = LoadSections(d.tail, 2, false);
    const std::vector<Rib> t = BuildRibs(tail, d.tail, d, "HR");
    ribs.insert(ribs.end(), t.begin(), t.end());
    return ribs;
}

TEST(Nesting, TheGliderFitsTwoA4SheetsWithTheKerfEverywhere) {
    const std::vector<Rib> ribs = gliderRibs();
    const Layout l = NestRibs(ribs, *ParseSheet("A4"));
    EXPECT_EQ(l.sheets, 2);
    // The loop pairs part i with rib i, so a different count has to end the test here.
    ASSERT_EQ(l.parts.size(), ribs.size());
    int turned = 0;
    double total = 0;
    for (std::size_t i = 0; i < l.parts.size(); ++i) {
        const PlacedPart& p = l.parts[i];
        turned += p.turned ? 1 : 0;
        total += area(p.outline);
        EXPECT_NEAR(area(p.outline), area(ribs[i].outline), 1e-6) << p.label;
        // All sheets share one coordinate system, side by side along x with kSheetGap between
        // them; y starts at 0 on each. Sheet 1 therefore begins at width + kSheetGap.
        const double left = p.sheet * (l.sheet.width + kSheetGap);
        for (const Point& q : p.outline) {
            EXPECT_GE(q.x, left + l.kerf - 1e-9) << p.label;
            EXPECT_LE(q.x, left + l.sheet.width - l.kerf + 1e-9) << p.label;
            EXPECT_GE(q.y, l.kerf - 1e-9) << p.label;
            EXPECT_LE(q.y, l.sheet.height - l.kerf + 1e-9) << p.label;
        }
        // Taking only j < i checks each pair once, including pairs on different sheets.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(gap(p.outline, l.parts[j].outline), l.kerf - 1e-9)
                << l.parts[j].label << " and " << p.label;
    }
    EXPECT_GT(turned, 0);
    ASSERT_EQ(l.used.size(), 2u);
    // Each share refers to the full sheet, margins included, so the two shares add up to the area
    // of all parts over the area of one sheet, 297 × 210 = 62370 mm². The sum may exceed 1.
    EXPECT_NEAR(l.used[0] + l.used[1], total / (297.0 * 210.0), 1e-12);
}

// A part turned by 180 degrees is the same part: every point turned about
// the same centre.
TEST(Nesting, ATurnedPartKeepsItsShape) {
    const std::vector<Rib> ribs = gliderRibs();
    const Layout l = NestRibs(ribs, *ParseSheet("A4"));
    const auto it =
        std::find_if(l.parts.begin(), l.parts.end(), [](const PlacedPart& p) { return p.turned; });
    ASSERT_NE(it, l.parts.end());
    // Parts keep the order of the ribs, so the same index gives the part's original.
    const Rib& r = ribs[static_cast<std::size_t>(it - l.parts.begin())];
    // Turned: placed = c - original for one centre c.
    const Point c{it->outline[0].x + r.outline[0].x, it->outline[0].y + r.outline[0].y};
    // Point 0 fixes c and matches by construction; the other points do the checking. A mirrored
    // part would fail, since one of its coordinates would run with the original instead of against
    // it.
    for (std::size_t k = 0; k < r.outline.size(); ++k) {
        EXPECT_NEAR(it->outline[k].x, c.x - r.outline[k].x, 1e-9);
        EXPECT_NEAR(it->outline[k].y, c.y - r.outline[k].y, 1e-9);
    }
}

// Every label at least 3 mm high: its box (a generous width per character)
// inside the rib, clear of the cut; or, on a rib too thin for it (the tail's
// 3 mm plate), beside the rib with a leader that ends inside the rib.
TEST(Labels, AreInsideTheirRibOrBesideItWithALeader) {
    int outside = 0;
    for (const Rib& r : gliderRibs()) {
        EXPECT_GE(r.labelHeight, kLabelMin) << r.label;
        // labelAt is the middle of the text, so half the width and half the height go to each
        // side.
        const double half = kLabelWidth * r.labelHeight * static_cast<double>(r.label.size()) / 2;
        const Point lo{r.labelAt.x - half, r.labelAt.y - r.labelHeight / 2};
        const Point hi{r.labelAt.x + half, r.labelAt.y + r.labelHeight / 2};
        const Polyline box{lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
        int cornersIn = 0;
        for (const Point& c : box) cornersIn += inside(c, r.outline) ? 1 : 0;
        bool cutInBox = false;
        // Four corners inside the rib do not rule out a notch reaching in between them; an outline
        // point strictly within the box reveals one.
        for (const Point& p : r.outline)
            cutInBox = cutInBox || (p.x > lo.x && p.x < hi.x && p.y > lo.y && p.y < hi.y);
        EXPECT_FALSE(cutInBox) << r.label;
        if (!r.labelOutside) {
            EXPECT_EQ(cornersIn, 4) << r.label;
            EXPECT_TRUE(r.leader.empty()) << r.label;
            continue;
        }
        ++outside;
        EXPECT_EQ(cornersIn, 0) << r.label;
        // Ends the test before front() and back() could be called on an empty leader.
        ASSERT_EQ(r.leader.size(), 2u) << r.label;
        EXPECT_TRUE(inside(r.leader.back(), r.outline)) << r.label;
        EXPECT_LT(std::hypot(r.leader.front().x - r.labelAt.x, r.leader.front().y - r.labelAt.y),
                  half + 1)
            << r.label;
    }
    EXPECT_EQ(outside, 6); // the tail's ribs
}

} // namespace
} // namespace kalmora::ribs
