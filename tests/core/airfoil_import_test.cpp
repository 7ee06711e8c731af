// Coordinate files as builders get them: decimal commas, semicolon or comma
// columns, comment lines before the coordinates, percent or millimetres, a
// closed contour drawn from the nose, a doubled nose point. Each is the MH 32 of
// the test data written another way and must give its values; a file that still
// cannot be read names the line.
#include "airfoil/plausibility.h"
#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace kalmora;

namespace {

const std::string kDir = std::string(KALMORA_TEST_DATA) + "/airfoils/";

struct Loaded {
    std::string cm0, a0;
    long double exactA0 = 0, exactCm0 = 0;
    std::size_t points = 0;
};

Loaded load(const std::string& path) {
    TProfil2 a;
    EXPECT_EQ(a.LoadCoordinates(path), LoadOutcome::Complete) << path;
    a.Evaluate();
    const auto exact = airfoil::EvaluateThinAirfoil(a.Points());
    return {FormatFixed(a.zeroMomentCoefficient, 6, 4), FormatFixed(a.zeroLiftAngle, 5, 3),
            exact.zeroLiftAngle, exact.zeroMomentCoefficient, a.Points().size()};
}

struct ImportCase {
    const char* file;
    int extraPoints;  // beyond the 66 of mh32.dat
    double tolerance; // of the exact values against mh32.dat's
};

void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.file;
}

class ImportVariant : public ::testing::TestWithParam<ImportCase> {};

TEST_P(ImportVariant, GivesTheValuesOfTheOriginal) {
    const ImportCase& c = GetParam();
    static const Loaded original = load(kDir + "mh32.dat");
    const Loaded v = load(kDir + "import/" + c.file);
    EXPECT_EQ(v.points, original.points + c.extraPoints);
    EXPECT_EQ(v.cm0, original.cm0);
    EXPECT_EQ(v.a0, original.a0);
    EXPECT_NEAR(v.exactA0, original.exactA0, c.tolerance);
    EXPECT_NEAR(v.exactCm0, original.exactCm0, c.tolerance / 10);
}

// The closed file ends with the trailing-edge point that mh32.dat leaves out;
// the doubled nose point is one more point of the same contour.
INSTANTIATE_TEST_SUITE_P(Files, ImportVariant,
                         ::testing::Values(ImportCase{"mh32-dezimalkomma.dat", 0, 1e-12},
                                           ImportCase{"mh32-dezimalkomma-leer.dat", 0, 1e-12},
                                           ImportCase{"mh32-semikolon.dat", 0, 1e-12},
                                           ImportCase{"mh32-tabelle.dat", 0, 1e-12},
                                           ImportCase{"mh32-kommaspalten.dat", 0, 1e-12},
                                           ImportCase{"mh32-kopfzeilen.dat", 0, 1e-12},
                                           ImportCase{"mh32-prozent.dat", 0, 1e-6},
                                           ImportCase{"mh32-millimeter.dat", 0, 1e-5},
                                           ImportCase{"mh32-geschlossen.dat", 1, 0.05},
                                           ImportCase{"mh32-nase-doppelt.dat", 1, 1e-12}),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             name = name.substr(5, name.size() - 9);
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

struct UnreadableCase {
    const char* name;
    const char* bytes;
    const char* message;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadableFile : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFile, NamesTheLineAndItsText) {
    kalmora::testing::TempDir dir;
    TProfil2 a;
    try {
        (void)a.LoadCoordinates(dir.write("profil.dat", GetParam().bytes));
        ADD_FAILURE() << "loaded";
    } catch (const KalmoraError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableFile,
    ::testing::Values(
        UnreadableCase{"ThreeColumns", "Profil\n1 1.0 0.0\n2 0.5 0.06\n3 0.0 0.0\n",
                       "Zeile 2 (\u201e1 1.0 0.0\u201c): mehr als zwei Zahlen in der Zeile; eine "
                       "Koordinatenzeile enthält genau ein Paar x y."},
        UnreadableCase{"DecimalCommasAndCommaColumns", "Profil\n1,0,0,0\n0,5,0,06\n",
                       "Zeile 2 (\u201e1,0,0,0\u201c): mehr als zwei Zahlen in der Zeile; eine "
                       "Koordinatenzeile enthält genau ein Paar x y."},
        UnreadableCase{"BrokenNumberAfterComments", "Profil\n# Kommentar 1\n1 0\n0.5 0..06\n",
                       "Zeile 4 (\u201e0.5 0..06\u201c): '0..06' ist kein gültiger "
                       "Gleitkommawert"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The points of a loaded file as a coordinate file of their own.
std::string fileOf(const std::vector<TKoordinate>& points) {
    std::string out = "Variante\n";
    char line[96];
    for (const TKoordinate& p : points) {
        std::snprintf(line, sizeof line, "%.12Lf %.12Lf\n", p.x, p.y);
        out += line;
    }
    return out;
}

struct Shape {
    std::string cm0, a0, thickness, liftSlope, neutralPoint;
    long double exactA0 = 0;
};

Shape shapeOf(const std::string& path) {
    TProfil2 a;
    EXPECT_EQ(a.LoadCoordinates(path), LoadOutcome::Complete) << path;
    a.Evaluate();
    return {FormatFixed(a.zeroMomentCoefficient, 0, 4),
            FormatFixed(a.zeroLiftAngle, 0, 3),
            FormatFixed(a.maxThickness, 0, 3),
            FormatFixed(a.liftSlope, 0, 3),
            FormatFixed(a.profileNeutralPoint, 0, 3),
            airfoil::EvaluateThinAirfoil(a.Points()).zeroLiftAngle};
}

struct NoseCase {
    const char* name;
    // The contour from the nose, made of the Selig points (trailing edge, upper
    // surface, nose, lower surface) and the nose's index.
    std::vector<TKoordinate> (*order)(const std::vector<TKoordinate>& selig, std::size_t nose);
};

void PrintTo(const NoseCase& c, std::ostream* os) {
    *os << c.name;
}

class DrawnFromTheNose : public ::testing::TestWithParam<NoseCase> {};

} // namespace

// NACA 4412 has a blunt trailing edge (two points and a face between them),
// MH 32 and AH 81-K-144 a sharp one, a single point of both surfaces.
TEST_P(DrawnFromTheNose, GivesTheValuesOfTheUsualOrder) {
    for (const char* file : {"naca4412.dat", "mh32.dat", "ah81k144.dat"}) {
        SCOPED_TRACE(file);
        kalmora::testing::TempDir dir;
        TProfil2 original;
        ASSERT_EQ(original.LoadCoordinates(kDir + file), LoadOutcome::Complete);
        const std::vector<TKoordinate> selig = original.Points();
        std::size_t nose = 0;
        for (std::size_t i = 0; i < selig.size(); ++i)
            if (selig[i].x < selig[nose].x) nose = i;
        const Shape want = shapeOf(dir.write("selig.dat", fileOf(selig)));
        const Shape got = shapeOf(dir.write("variante.dat", fileOf(GetParam().order(selig, nose))));
        EXPECT_EQ(got.cm0, want.cm0);
        EXPECT_EQ(got.a0, want.a0);
        EXPECT_EQ(got.thickness, want.thickness);
        EXPECT_EQ(got.liftSlope, want.liftSlope);
        EXPECT_EQ(got.neutralPoint, want.neutralPoint);
        EXPECT_NEAR(got.exactA0, want.exactA0, 0.06);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DrawnFromTheNose,
    ::testing::Values(NoseCase{"UpperFirstOpen",
                               [](const std::vector<TKoordinate>& s, std::size_t nose) {
                                   // Nose, upper surface to the trailing edge, lower surface back
                                   // to the point behind the nose.
                                   std::vector<TKoordinate> out(s.rend() - nose - 1, s.rend());
                                   out.insert(out.end(), s.rbegin(), s.rend() - nose - 1);
                                   return out;
                               }},
                      NoseCase{"UpperFirstClosed",
                               [](const std::vector<TKoordinate>& s, std::size_t nose) {
                                   std::vector<TKoordinate> out(s.rend() - nose - 1, s.rend());
                                   out.insert(out.end(), s.rbegin(), s.rend() - nose - 1);
                                   out.push_back(out.front());
                                   return out;
                               }},
                      NoseCase{"LowerFirstOpen",
                               [](const std::vector<TKoordinate>& s, std::size_t nose) {
                                   std::vector<TKoordinate> out(
                                       s.begin() + static_cast<std::ptrdiff_t>(nose), s.end());
                                   out.insert(out.end(), s.begin(),
                                              s.begin() + static_cast<std::ptrdiff_t>(nose));
                                   return out;
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// Real files whose lower surface ends before the upper one's trailing edge
// (RAF 32 at 90 %, GOE 602 at 95 %): the surfaces are compared only where both
// are, so they are read, not taken for crossing.
TEST(ShortLowerSurface, IsNoCrossing) {
    for (const char* file : {"raf32.dat", "goe602.dat"}) {
        TProfil2 a;
        ASSERT_EQ(a.LoadCoordinates(kDir + "short_lower/" + file), LoadOutcome::Complete);
        a.Evaluate();
        const auto exact = airfoil::EvaluateThinAirfoil(a.Points());
        EXPECT_NO_THROW(airfoil::CheckPlausible(a, &exact)) << file;
        EXPECT_GT(a.maxThickness, 9) << file;
        EXPECT_LT(exact.zeroLiftAngle, -3) << file;
    }
}

// SD 7037 is closed already (its last point is its first); a file that closes
// it once more has the trailing-edge point twice at its end. It is one point.
TEST(TrailingEdgeGivenTwice, IsOnePoint) {
    kalmora::testing::TempDir dir;
    const std::string original = kalmora::testing::readBytes(kDir + "sd7037.dat");
    const Shape want = shapeOf(kDir + "sd7037.dat");
    const Shape got = shapeOf(dir.write("sd7037-zu.dat", original + "  1.00000  0.0\r\n"));
    EXPECT_EQ(got.cm0, want.cm0);
    EXPECT_EQ(got.a0, want.a0);
    EXPECT_EQ(got.thickness, want.thickness);
}

// AH 81-K-144's lower surface ends short of its trailing-edge point; a file
// that closes it by repeating the first point draws a face across a corner of
// some 90 degrees. The face is no surface: the values are the file's own.
TEST(ClosedByRepeatingTheFirstPoint, FaceLeftOut) {
    kalmora::testing::TempDir dir;
    const std::string original = kalmora::testing::readBytes(kDir + "ah81k144.dat");
    const Shape want = shapeOf(kDir + "ah81k144.dat");
    const Shape got = shapeOf(dir.write("ah81k144-zu.dat", original + "1.00000     0.00000\n"));
    EXPECT_EQ(got.a0, want.a0);
    EXPECT_EQ(got.cm0, want.cm0);
    EXPECT_NEAR(got.exactA0, want.exactA0, 1e-9);
    EXPECT_NEAR(want.exactA0, -4.9468, 5e-5);
}
