// Sections resampled once per airfoil file to what a cutter follows: a file of
// many thousand points gives ribs at the cost of an ordinary one, and the ribs
// of an ordinary file move by less than the cutter resolves.
#include "ribs/build_data.h"
#include "ribs/rib_geometry.h"
#include "tests/support/polyline_distance.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace kalmora::ribs {
namespace {

// Sections reach the ribs here along two paths that must agree: LoadSections without a chord keeps
// the file's points, and with one it thins them out. Both results go into a SurfaceGeometry with
// the same stations, and BuildRibs and CoreSections turn that into outlines which deviation
// compares. The first test measures ResampleSection directly, and the last feeds a generated file
// through the same path to bound the point counts.
const std::string kAirfoils = std::string(KALMORA_TEST_DATA) + "/airfoils/";

// The farthest any point of one outline lies from the other, both ways.
double deviation(const Polyline& a, const Polyline& b) {
    double most = 0;
    // Both directions count: a sparse outline's points may all lie on the dense one while the
    // dense one bulges away between them.
    for (const Point& p : a) most = std::max(most, testing::distanceToOutline(p, b));
    for (const Point& p : b) most = std::max(most, testing::distanceToOutline(p, a));
    return most;
}

// A NACA 2412 contour of `n` points in Selig order, as a dense export writes it.
std::string denseAirfoil(int n) {
    std::string out = "NACA 2412 dicht\n";
    // `n` must be odd and at least 3: 65535 gives half = 32767, so t runs from exactly 1 through 0
    // at the nose back to 1. An even `n` would stop short of the trailing edge.
    const int half = n / 2;
    char line[64];
    for (int k = 0; k < n; ++k) {
        const double t = std::abs(k - half) / static_cast<double>(half);
        // Cosine spacing crowds the points at nose and trailing edge: t = 0.5 gives x = 0.5, but t
        // = 0.1 only about 0.024.
        const double x = (1 - std::cos(t * 3.141592653589793)) / 2;
        // Half the thickness; the coefficients sum to zero at x = 1, so the trailing edge closes.
        const double thickness = 0.12 / 0.2 *
                                 (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                  0.2843 * x * x * x - 0.1036 * x * x * x * x);
        // Both parabolas give 0.02 at x = 0.4, so the camber line has no step there.
        const double camber =
            x < 0.4 ? 0.02 / 0.16 * (0.8 * x - x * x) : 0.02 / 0.36 * (0.2 + 0.8 * x - x * x);
        const double y = k <= half ? camber + thickness : camber - thickness;
        // Ten decimals keep neighbours apart at the nose, where the first x of 65535 points is
        // about 0.0000000023.
        std::snprintf(line, sizeof line, "%.10f %.10f\n", x, y);
        out += line;
    }
    return out;
}

RibBuildData sheetedBuild(std::vector<std::string> airfoils) {
    RibBuildData d = DefaultBuildData();
    d.wing.airfoils = std::move(airfoils);
    d.wing.top = {1.5, 0, 25};
    d.wing.bottom = {1.5, 0, 25};
    d.wing.trailingEdgeStock = 8;
    d.wing.trapezoids = {{12.5, 0, 0, {{60, 55, 10, 3, SparSide::Both}}},
                         {12.5, 0, 1.5, {{55, 35, 10, 3, SparSide::Both}}}};
    return d;
}

const std::vector<Station> kStations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};

} // namespace

TEST(ResampleSection, KeepsEveryPointOfTheFileWithinTheCutterResolution) {
    const Section file = LoadSection(kAirfoils + "mh32.dat", "a");
    for (const double chord : {100.0, 250.0, 2000.0}) {
        const Section s = ResampleSection(file, chord);
        for (const auto& [original, resampled] :
             {std::pair{&file.upper, &s.upper}, std::pair{&file.lower, &s.lower}}) {
            EXPECT_LE(resampled->size(), original->size());
            EXPECT_EQ(resampled->front().x, original->front().x);
            EXPECT_EQ(resampled->back().x, original->back().x);
            for (const Point& p : *original) {
                // Stays huge if the resampled surface has no segment, so the check then fails.
                double d = 1e300;
                for (std::size_t i = 0; i + 1 < resampled->size(); ++i)
                    d = std::min(
                        d, testing::distanceToSegment(p, (*resampled)[i], (*resampled)[i + 1]));
                // Sections have unit chord, so the distance becomes millimetres only times the
                // chord; 2000 mm demands twenty times the accuracy of 100 mm.
                EXPECT_LE(d * chord, kCutterResolution) << chord << " mm at x " << p.x;
            }
        }
    }
}

TEST(ResampleSection, TheExampleRibsMoveByLessThanTheCutterResolves) {
    const RibBuildData d =
        sheetedBuild({kAirfoils + "mh32.dat", kAirfoils + "mh32.dat", kAirfoils + "rg15.dat"});
    SurfaceGeometry asRead, resampled;
    asRead.stations = resampled.stations = kStations;
    asRead.sections = LoadSections(d.wing, 3, true);
    // 250 is the largest chord in kStations; an error relative to the chord only shrinks at 220
    // and 140.
    resampled.sections = LoadSections(d.wing, 3, true, SystemFileSystem(), 250);
    const std::vector<Rib> a = BuildRibs(asRead, d.wing, d, "WR");
    const std::vector<Rib> b = BuildRibs(resampled, d.wing, d, "WR");
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_LE(deviation(a[i].outline, b[i].outline), kCutterResolution) << a[i].label;
    const std::vector<CoreSection> ca = CoreSections(asRead, d.wing, d, "WR");
    const std::vector<CoreSection> cb = CoreSections(resampled, d.wing, d, "WR");
    ASSERT_EQ(ca.size(), cb.size());
    for (std::size_t i = 0; i < ca.size(); ++i)
        EXPECT_LE(deviation(ca[i].points, cb[i].points), kCutterResolution) << ca[i].name;
}

TEST(ResampleSection, ADenseFileGivesRibsOfAsFewPointsAsAnOrdinaryOne) {
    kalmora::testing::TempDir dir;
    const std::string dense = dir.write("dicht.dat", denseAirfoil(65535));
    const RibBuildData d = sheetedBuild({dense});
    SurfaceGeometry g;
    g.stations = kStations;
    g.sections = LoadSections(d.wing, 3, true, SystemFileSystem(), 250);
    // The same contour as the file within the resolution, at a cutter's density.
    EXPECT_LT(g.sections[0].upper.size() + g.sections[0].lower.size(), 2000u);
    const std::vector<Rib> r = BuildRibs(g, d.wing, d, "WR");
    // 1200 mm at a spacing of 12.5 mm makes 96 bays, hence 97 ribs, with the one at 500 shared by
    // both trapezoids.
    ASSERT_EQ(r.size(), 97u);
    for (const Rib& rib : r) EXPECT_LT(rib.outline.size(), 2000u) << rib.label;
}

} // namespace kalmora::ribs
