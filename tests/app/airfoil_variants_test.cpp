// The MH 32 of examples/mh32.dat written the ways airfoil files come: in other
// units, without a heading, in another layout, with a blunt or an open trailing
// edge. Each gives the clean file's values through `kalmora --airfoil`; a file
// that would give believable but wrong values (a stray line, an absurd number)
// is refused with exit status 1 and names its line or why.
#include "app/cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

using namespace kalmora;

namespace {

struct Point {
    long double x, y;
};
using Points = std::vector<Point>;

// The clean file: its heading and 67 points in the usual order (trailing edge,
// upper surface, nose, lower surface).
struct Clean {
    std::string heading;
    std::vector<std::string> lines; // the data lines as written
    Points points;
    std::size_t nose = 0; // index of the point of smallest x
};

const Clean& clean() {
    static const Clean c = [] {
        Clean r;
        std::ifstream in(std::string(KALMORA_SOURCE_DIR) + "/examples/mh32.dat");
        std::getline(in, r.heading);
        for (std::string line; std::getline(in, line);) {
            std::istringstream s(line);
            Point p{};
            if (s >> p.x >> p.y) {
                r.lines.push_back(line);
                r.points.push_back(p);
            }
        }
        for (std::size_t i = 0; i < r.points.size(); ++i)
            if (r.points[i].x < r.points[r.nose].x) r.nose = i;
        return r;
    }();
    return c;
}

std::string linesOf(const Points& points) {
    std::string text;
    char line[96];
    for (const Point& p : points) {
        std::snprintf(line, sizeof line, "%.12Lg %.12Lg\n", p.x, p.y);
        text += line;
    }
    return text;
}

std::string withHeading(const Points& points) {
    return clean().heading + "\n" + linesOf(points);
}

Points scaled(long double factor) {
    Points p = clean().points;
    for (Point& q : p) q = {q.x * factor, q.y * factor};
    return p;
}

// From the nose round: the lower surface, then the upper one.
Points fromNose(bool closed) {
    const Points& p = clean().points;
    const std::size_t n = clean().nose;
    Points r(p.begin() + static_cast<std::ptrdiff_t>(n), p.end());
    r.insert(r.end(), p.begin(), p.begin() + static_cast<std::ptrdiff_t>(n + closed));
    return r;
}

// The counts line, then each surface from the nose to the trailing edge.
std::string lednicer() {
    const Points& p = clean().points;
    const std::size_t n = clean().nose;
    Points upper(p.rend() - static_cast<std::ptrdiff_t>(n + 1), p.rend());
    Points lower(p.begin() + static_cast<std::ptrdiff_t>(n), p.end());
    return std::to_string(upper.size()) + ". " + std::to_string(lower.size()) + ".\n\n" +
           linesOf(upper) + "\n" + linesOf(lower);
}

// A blunt trailing edge 0.2 % of the chord thick (the surfaces opened like a
// wedge, the camber line as it was), the lower end 0.05 % of the chord further
// forward; closed by repeating the first point, or left open.
Points bluntSlanted(bool closed) {
    Points p = clean().points;
    for (std::size_t i = 0; i < p.size(); ++i)
        p[i].y += (i <= clean().nose ? 1 : -1) * p[i].x / 1000;
    p.push_back({0.9995L, -0.9995L / 1000});
    if (closed) p.push_back(p.front());
    return p;
}

// The lower surface stops at x = 0.95, as in many converted files.
Points openAt95() {
    Points p = clean().points;
    while (p.back().x > 0.95L) p.pop_back();
    return p;
}

std::string cleanWith(std::size_t lineNumber, const std::function<std::string(std::string)>& f) {
    std::string text = clean().heading + "\n";
    for (std::size_t i = 0; i < clean().lines.size(); ++i)
        text += (i + 2 == lineNumber ? f(clean().lines[i]) : clean().lines[i]) + "\n";
    return text;
}

std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

struct Columns {
    std::vector<std::string> cells;
    double at(std::size_t i) const { return std::stod(cells.at(i)); }
};

struct Outcome {
    int status;
    std::string out, err;
    Columns columns() const {
        Columns c;
        std::istringstream s(out.substr(0, out.find('\n')));
        for (std::string cell; std::getline(s, cell, '\t');) c.cells.push_back(cell);
        return c;
    }
};

Outcome runAirfoil(const std::string& path) {
    std::ostringstream out, err;
    const int status = cli::runAirfoil({path}, out, err);
    return {status, out.str(), err.str()};
}

// The columns of `--airfoil`: 1 cm0, 2 a0 (quick), 3 thickness, 5 camber
// (percent), 11 a0, 12 cm0 (exact).
enum : std::size_t {
    kCm0 = 1,
    kA0 = 2,
    kThickness = 3,
    kCamber = 5,
    kExactA0 = 11,
    kExactCm0 = 12
};

struct Variant {
    const char* name;
    std::function<std::string()> text;
    bool sameShape = false; // thickness and camber as the clean file's too
    // Empty: the values of the clean file; otherwise the refusal on stderr
    // after the file's name.
    std::function<std::string()> refusal = nullptr;
    // The quick method's tolerance: it extends a surface that stops short along
    // its last interval, as the quadrature always has, so an open contour moves it
    // a little more.
    double quickA0 = 0.05, quickCm0 = 0.002;
};

void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.name;
}

class AirfoilVariant : public ::testing::TestWithParam<Variant> {
  protected:
    kalmora::testing::TempDir dir;
};

TEST_P(AirfoilVariant, GivesTheCleanValuesOrIsRefused) {
    const Variant& v = GetParam();
    static const Columns reference = [] {
        kalmora::testing::TempDir d;
        return runAirfoil(d.write("mh32.dat", withHeading(clean().points))).columns();
    }();
    ASSERT_EQ(reference.cells.size(), 13u);
    const std::string path = dir.write("variante.dat", v.text());
    const Outcome run = runAirfoil(path);
    if (v.refusal) {
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, path + ": " + v.refusal() + "\n");
        return;
    }
    ASSERT_EQ(run.status, 0) << run.err;
    const Columns c = run.columns();
    ASSERT_EQ(c.cells.size(), 13u) << run.out;
    EXPECT_NEAR(c.at(kA0), reference.at(kA0), v.quickA0);
    EXPECT_NEAR(c.at(kCm0), reference.at(kCm0), v.quickCm0);
    EXPECT_NEAR(c.at(kExactA0), reference.at(kExactA0), 0.05);
    EXPECT_NEAR(c.at(kExactCm0), reference.at(kExactCm0), 0.002);
    if (v.sameShape) {
        EXPECT_NEAR(c.at(kThickness), reference.at(kThickness), 0.001);
        EXPECT_NEAR(c.at(kCamber), reference.at(kCamber), 0.001);
    }
}

const std::string kStray = "Zeile 57 (\u201e";
const std::string kTooMany =
    "\u201c): mehr als zwei Zahlen in der Zeile; eine Koordinatenzeile enthält genau ein Paar x y.";

INSTANTIATE_TEST_SUITE_P(
    Mh32, AirfoilVariant,
    ::testing::Values(
        Variant{"Metres", [] { return withHeading(scaled(0.25L)); }, true},
        Variant{"ChordOf0_9", [] { return withHeading(scaled(0.9L)); }, true},
        Variant{"Percent", [] { return withHeading(scaled(100)); }, true},
        Variant{"Millimetres", [] { return withHeading(scaled(250)); }, true},
        Variant{"Inches", [] { return withHeading(scaled(9.84L)); }, true},
        Variant{"NoHeading", [] { return linesOf(clean().points); }, true},
        Variant{"NoHeadingInPercent", [] { return linesOf(scaled(100)); }, true},
        Variant{"NoHeadingLednicer", [] { return lednicer(); }},
        Variant{"NoHeadingClosedFromTheNose", [] { return linesOf(fromNose(true)); }},
        Variant{"UnclosedFromTheNose", [] { return withHeading(fromNose(false)); }},
        Variant{"BluntSlantedClosedEdge", [] { return withHeading(bluntSlanted(true)); }},
        Variant{"BluntSlantedOpenEdge", [] { return withHeading(bluntSlanted(false)); }},
        Variant{"LowerSurfaceStopsAt0_95", [] { return withHeading(openAt95()); }, false, nullptr,
                0.1, 0.003},
        Variant{"StrayThirdNumber",
                [] { return cleanWith(57, [](std::string l) { return l + " 0.0"; }); }, false,
                [] { return kStray + trimmed(clean().lines[55]) + " 0.0" + kTooMany; }},
        Variant{
            "NumberOf1e308",
            [] { return cleanWith(20, [](std::string l) { return l.substr(0, 12) + "1e308"; }); },
            false,
            [] {
                return std::string("Kein brauchbares Profil: die Dicke läge über 50 % der "
                                   "Profiltiefe. Die Koordinaten passen nicht zusammen "
                                   "(Reihenfolge, Einheit oder eine fremde Zeile).");
            }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
