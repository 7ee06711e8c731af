// Reading airfoil coordinate files: line syntax, header, tokens, normalisation,
// the counts-line layout and sections drawn at an angle.
#include "airfoil/coordinate_reader.h"
#include "airfoil/t_prof.h"
#include "calc/errors.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <string>
#include <vector>

using namespace kalmora;
using kalmora::testing::TempDir;

namespace {

using Points = std::vector<TKoordinate>;

// Copies the contour out by index. PointAt gives an optional, and dereferencing it is valid here
// only because i stays below PointCount(). The 16-bit index cannot wrap: at the largest count,
// 65535, the loop ends when i reaches that value.
Points contourOf(const TProfil2& a) {
    Points pts;
    for (std::uint16_t i = 0; i < a.PointCount(); ++i) pts.push_back(*a.PointAt(i));
    return pts;
}

// One row of the tables below. An empty error selects the success branch of the test. The points
// are compared in both branches, so a failing row states which contour must remain after the
// exception.
struct ReadCase {
    const char* name;
    std::string bytes;
    Points points;     // expected contour after loading
    std::string error; // expected message, empty when loading succeeds
    // Compared only when loading succeeds; in a failing row it has no effect.
    LoadOutcome outcome = LoadOutcome::Complete;
    // Compared in both branches, so the failing rows, which leave it empty, also require that no
    // title is kept.
    std::string title;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages;
// without it the parameter would appear as a dump of raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Leaves the error empty, which is what makes the test expect a normal return.
ReadCase reads(const char* name, std::string bytes, Points points,
               LoadOutcome outcome = LoadOutcome::Complete, std::string title = "") {
    return ReadCase{name, std::move(bytes), std::move(points), "", outcome, std::move(title)};
}

// The error must not be empty, or the test would take the row for one that loads. The points are
// those left in the airfoil after the throw.
ReadCase fails(const char* name, std::string bytes, Points points, std::string error) {
    return ReadCase{
        name, std::move(bytes), std::move(points), std::move(error), LoadOutcome::Complete, ""};
}

// GoogleTest builds a new fixture for each test, so each has its own directory. The TEST_F cases
// further down share it for that directory alone; they have no parameter and must not call
// GetParam().
class ReadFile : public ::testing::TestWithParam<ReadCase> {
  protected:
    TempDir dir;
};

// Writes the row's bytes to a file, loads it through TProfil2 and compares either the outcome or
// the message. The contour, title and file name are then checked whichever way the loading ended.
TEST_P(ReadFile, GivesContourOrError) {
    const ReadCase& c = GetParam();
    TProfil2 airfoil;
    const std::string path = dir.write("profil.dat", c.bytes);
    if (c.error.empty()) {
        EXPECT_EQ(airfoil.LoadCoordinates(path), c.outcome);
    } else {
        try {
            (void)airfoil.LoadCoordinates(path);
            // Records the failure without leaving the test, so the state of the contour is still
            // reported below.
            ADD_FAILURE() << "no error, expected: " << c.error;
        } catch (const KalmoraError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
    const Points got = contourOf(airfoil);
    // Must stop the test on a mismatch, since the loop indexes both vectors by the same i.
    ASSERT_EQ(got.size(), c.points.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Exact comparison of long doubles. This is why the tables spell scaled values as the same
        // division, such as 0.1L / 100: the literal 0.001L may round differently. Zero and minus
        // zero compare equal.
        EXPECT_EQ(got[i].x, c.points[i].x) << "point " << i;
        EXPECT_EQ(got[i].y, c.points[i].y) << "point " << i;
    }
    EXPECT_EQ(airfoil.title, c.title);
    // The name without its directory is expected after a failed load too, so it has to be set
    // before reading can throw.
    EXPECT_EQ(airfoil.fileName, "profil.dat");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ReadFile,
    ::testing::Values(
        reads("CrLfWithTitle", "MH 32, 8.7%\r\n1 0\r\n0.5 0.04\r\n0 0\r\n0.5 -0.02\r\n1 0\r\n",
              {{1, 0}, {0.5L, 0.04L}, {0, 0}, {0.5L, -0.02L}, {1, 0}}, LoadOutcome::Complete,
              "MH 32"),
        reads("HeaderWithoutCommaGivesNoTitle", "MH 32  8.7%\r\n1 0\r\n0 0\r\n", {{1, 0}, {0, 0}}),
        reads("LoneLf", "NACA\n1.0 0.1\n0.5 0.2\n", {{1, 0.1L}, {0.5L, 0.2L}}),
        reads("LoneCr", "NACA\r1.0 0.1\r0.5 0.2", {{1, 0.1L}, {0.5L, 0.2L}}),
        reads("CrCrLfGivesBlankLines", "a,b\r\r\n1 0\r\r\n0 0\r\r\n", {{1, 0}, {0, 0}},
              LoadOutcome::Complete, "a"),
        reads("SubByteEndsText", "h\r\n1 0\r\n0.5 0.1\x1a\r\n0.2 0.3\r\n", {{1, 0}, {0.5L, 0.1L}}),
        reads("FirstLineThatIsAPointIsNoHeading", "1 0\n0.5 0.1\n0 0\n",
              {{1, 0}, {0.5L, 0.1L}, {0, 0}}),
        reads("FirstLineWithNumbersAndTextIsHeading", "2412 12%\n1 0\n0 0\n", {{1, 0}, {0, 0}}),
        reads("FirstLineOfOneNumberIsHeading", "2412\n1 0\n0 0\n", {{1, 0}, {0, 0}}),
        reads("BlankLinesAndWordsSkipped", "h\n\n   \nOberseite\n1 0 mm\n\t\nUnterseite:\n0 0\n",
              {{1, 0}, {0, 0}}),
        reads("TabsSemicolonsCommasSeparate", "h\n1\t0.01\n0.5;0.1\n0,0\n1 , -0.01\n",
              {{1, 0.01L}, {0.5L, 0.1L}, {0, 0}, {1, -0.01L}}),
        reads("PlusSignsAndBlanksAround", "h\n  +1.0   +0.0  \n", {{1, 0}}),
        reads("SeparateTokensForms", "h\n1 0\n5. .5\n-.5 -0\n",
              {{1, 0}, {5, 0.5L}, {-0.5L, -0.0L}}),
        reads("ExponentNotationIsOneNumber",
              "NACA 2412\n    1.000000      0.1260000E-02\n0.5e+0 1.26e-3\n",
              {{1, 0.00126L}, {0.5L, 0.00126L}}),
        fails("WordWithPointIsAThirdNumber", "h\n1 0\n0.5 0.1\n0.5 0.1 Nr.1\n0 0\n",
              {{1, 0}, {0.5L, 0.1L}},
              "Zeile 4 (\u201e0.5 0.1 Nr.1\u201c): " + std::string(kTooManyNumbersInLine)),
        reads("DecimalCommaLineIsRead", "h\n100 0\n50 5\n0,5 0,1\n0 0\n50 -5\n100 0\n",
              {{1, 0}, {0.5L, 0.05L}, {0.5L / 100, 0.1L / 100}, {0, 0}, {0.5L, -0.05L}, {1, 0}}),
        fails("ThreeNumbersWithDecimalCommasAreRefused", "h\n100 0\n50 5\n0,5 0,1 0,2\n0 0\n",
              {{100, 0}, {50, 5}},
              "Zeile 4 (\u201e0,5 0,1 0,2\u201c): " + std::string(kTooManyNumbersInLine)),
        fails("ExponentBesideTwoNumbersIsRefused", "h\n1 0\n0 0\n1.0E-03 0.5 0.2\n",
              {{1, 0}, {0, 0}},
              "Zeile 4 (\u201e1.0E-03 0.5 0.2\u201c): " + std::string(kTooManyNumbersInLine)),
        fails("StopBeforeTwoPointsNamesTheLine", "h\n1 0\n1 2 3\n", {{1, 0}},
              "Zeile 3 (\u201e1 2 3\u201c): " + std::string(kTooManyNumbersInLine) + ""),
        fails("LoneNumberIsConversionError", "h\n1 0\n0.5\n0 0\n", {{1, 0}},
              "Zeile 3 (\u201e0.5\u201c): '' ist kein gültiger Gleitkommawert"),
        fails("LoneExponentNumberIsConversionError", "h\n1.0E-03\n", {},
              "Zeile 2 (\u201e1.0E-03\u201c): '' ist kein gültiger Gleitkommawert"),
        fails("MinusInsideTokenIsConversionError", "h\n1 0\n0.5 1-2\n", {{1, 0}},
              "Zeile 3 (\u201e0.5 1-2\u201c): '1-2' ist kein gültiger Gleitkommawert"),
        fails("TwoPointsIsConversionError", "h\n1.2.3 0\n", {},
              "Zeile 2 (\u201e1.2.3 0\u201c): '1.2.3' ist kein gültiger Gleitkommawert"),
        fails("LoneMinusIsConversionError", "h\n- 0.5\n", {},
              "Zeile 2 (\u201e- 0.5\u201c): '-' ist kein gültiger Gleitkommawert"),
        fails("ConversionErrorLeavesPointsUnscaled", "h\n100 0\n50 5\n50 x.\n", {{100, 0}, {50, 5}},
              "Zeile 4 (\u201e50 x.\u201c): '.' ist kein gültiger Gleitkommawert"),
        reads("PercentIsScaled", "h\n100 0\n50 5\n0 0\n50 -5\n100 0\n",
              {{1, 0}, {50.0L / 100, 5.0L / 100}, {0, 0}, {50.0L / 100, -5.0L / 100}, {1, 0}}),
        reads("WithoutLeadingEdgeLeftAsRead", "h\n1 0\n2 0\n", {{1, 0}, {2, 0}}),
        reads("TrailingEdgeSlightlyBeyondOneScales", "h\n1.00042 0.01\n0 0\n1.00042 -0.01\n",
              {{1.00042L / 1.00042L, 0.01L / 1.00042L},
               {0, 0},
               {1.00042L / 1.00042L, -0.01L / 1.00042L}}),
        reads("TrailingEdgeShortOfOneScales", "h\n0.5 0.0125\n0 0\n0.5 -0.0125\n",
              {{0.5L / 0.5L, 0.0125L / 0.5L}, {0, 0}, {0.5L / 0.5L, -0.0125L / 0.5L}}),
        reads("NoseOffTheOriginIsMoved", "h\n1.25 0.5625\n0.25 0.5\n1.25 0.4375\n",
              {{1, 0.0625L}, {0, 0}, {1, -0.0625L}}),
        // A chord along the diagonal: turned onto the x-axis.
        reads("CountsThatDoNotAddUpAreAPoint", "h\n10. 10.\n1 0\n0 0\n1 -10\n",
              {{1, 0}, {10.0L / 200, -10.0L / 200}, {0, 0}, {-90.0L / 200, -110.0L / 200}}),
        fails("EmptyFile", "", {}, kNoCoordinates),
        fails("HeaderOnly", "NACA 0012\r\n", {}, kNoCoordinates),
        fails("LineOfDashesIsConversionError", "h\n\nx y\n--\n", {},
              "Zeile 4 (\u201e--\u201c): '' ist kein gültiger Gleitkommawert"),
        fails("OnlyWords", "h\n\nx y\nEnde\n", {}, kNoCoordinates)),
    [](const auto& info) { return std::string(info.param.name); });

// These files give both sides from nose to trailing edge. The first side is reversed and the
// second kept, so the nose appears twice in the middle. With counts 2 and 4 the first four x
// values run 0, 0.3, 0.7, 1 and then fall back to 0; that fall, not the first count, marks the
// split. When a later line is refused, the reordering never happens and the counts stay in the
// contour as the point (2, 2).
INSTANTIATE_TEST_SUITE_P(
    CountsLine, ReadFile,
    ::testing::Values(
        reads("TurnedIntoTrailingEdgeFirstOrder",
              "GOE 387 AIRFOIL\n       3.       3.\n\n 0.0 0.0\n 0.5 0.1\n 1.0 0.0\n\n"
              " 0.0 0.0\n 0.5 -.05\n 1.0 0.0\n",
              {{1, 0}, {0.5L, 0.1L}, {0, 0}, {0, 0}, {0.5L, -0.05L}, {1, 0}}),
        reads("SwappedCountsSplitWhereXRestarts",
              "h\n2. 4.\n0 0\n0.3 0.08\n0.7 0.05\n1 0\n0 0\n1 0\n",
              {{1, 0}, {0.7L, 0.05L}, {0.3L, 0.08L}, {0, 0}, {0, 0}, {1, 0}}),
        reads("InPercentScaledAfterReordering", "h\n3. 3.\n0 0\n50 10\n100 0\n0 0\n50 -5\n100 0\n",
              {{1, 0},
               {50.0L / 100, 10.0L / 100},
               {0, 0},
               {0, 0},
               {50.0L / 100, -5.0L / 100},
               {1, 0}}),
        fails("RefusalLeavesCountsLineAsPoint", "h\n2. 2.\n0 0\n1 0\n0 0 0\n",
              {{2, 2}, {0, 0}, {1, 0}},
              "Zeile 5 (\u201e0 0 0\u201c): " + std::string(kTooManyNumbersInLine))),
    [](const auto& info) { return std::string(info.param.name); });

// The function returns an optional. Comparing it directly with a number also fails when it is
// empty, so these checks need no separate test for a value.
TEST(ParseCoordinate, AcceptsOnlyDecimalNumbers) {
    using airfoil::TryParseCoordinate;
    EXPECT_EQ(TryParseCoordinate("0.1"), 0.1L);
    EXPECT_EQ(TryParseCoordinate("-0.0046700"), -0.00467L);
    EXPECT_EQ(TryParseCoordinate("0.2599979E-04"), 0.2599979E-04L);
    // 23 digits exceed what a 64-bit integer can hold, so the digits cannot simply be gathered in
    // one.
    EXPECT_EQ(TryParseCoordinate("12345678901234567890123"), 12345678901234567890123.0L);
    EXPECT_EQ(TryParseCoordinate("0.1234567890123456789012345"), 0.1234567890123456789012345L);
    // Underflow is accepted and gives zero: the smallest positive 80-bit long double is about
    // 3.6e-4951. Overflow is treated differently, as 1e99999 in the list below is refused.
    EXPECT_EQ(TryParseCoordinate("1e-4960"), 0.0L);
    // Each entry breaks the syntax in its own way, such as a missing digit, a sign in the wrong
    // place, a second point or an incomplete exponent. The last one is well formed but out of
    // range.
    for (const char* bad :
         {"", "-", ".", "-.", "--1", "1-", "1.2.", "1e", "1e+", "e5", "1e5.0", "1e99999"})
        EXPECT_FALSE(TryParseCoordinate(bad)) << '"' << bad << '"';
}

// One point more than a 16-bit count can express must throw and leave the airfoil empty, rather
// than wrap the count round to 0 or keep a shortened contour.
TEST_F(ReadFile, TooManyPointsAreRefused) {
    std::string bytes = "h\n";
    // Each line is 8 bytes with its newline. Cutting 8 bytes off the end later therefore removes
    // exactly one point, from 65536 to 65535.
    for (int i = 0; i < 65536; ++i) bytes += "0.5 0.1\n";
    TProfil2 airfoil;
    EXPECT_THROW((void)airfoil.LoadCoordinates(dir.write("big.dat", bytes)), AirfoilError);
    EXPECT_EQ(airfoil.PointCount(), 0);

    // 65535 points are the most a contour holds.
    bytes.resize(bytes.size() - 8);
    EXPECT_EQ(airfoil.LoadCoordinates(dir.write("max.dat", bytes)), LoadOutcome::Complete);
    EXPECT_EQ(airfoil.PointCount(), 65535);
    // 65534 is the last valid index of a full contour, as indices start at 0.
    EXPECT_FALSE(airfoil.PointAt(65534) == std::nullopt);
}

// Loads two files into one object. The second is shorter and its heading has no comma, so a
// leftover point or a leftover title from the first would show.
TEST_F(ReadFile, LoadingReplacesTheContourAndNames) {
    TProfil2 airfoil;
    (void)airfoil.LoadCoordinates(dir.write("a.dat", "A, x\n1 0\n0 0\n1 0\n"));
    EXPECT_EQ(airfoil.PointCount(), 3);
    (void)airfoil.LoadCoordinates(dir.write("b.koo", "B\n1 0\n0 0\n"));
    EXPECT_EQ(airfoil.PointCount(), 2);
    EXPECT_EQ(airfoil.fileName, "b.koo");
    EXPECT_EQ(airfoil.title, "");
    // Index 2 was valid for the first contour; it must be empty now that only two points remain.
    EXPECT_EQ(airfoil.PointAt(2), std::nullopt);
}

TEST_F(ReadFile, MissingFileIsNotFound) {
    TProfil2 airfoil;
    try {
        (void)airfoil.LoadCoordinates(dir.path("fehlt.dat"));
        ADD_FAILURE();
    } catch (const FileError& e) {
        // Compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(e.what(), "Datei nicht gefunden");
    }
    // The name is stored even though the file could not be opened.
    EXPECT_EQ(airfoil.fileName, "fehlt.dat");
    // A directory opens but cannot be read.
    try {
        (void)airfoil.LoadCoordinates(dir.path(""));
        ADD_FAILURE();
    } catch (const FileError& e) {
        EXPECT_EQ(e.what(),
                  std::string(kFileUnreadablePrefix) + "Der Name bezeichnet ein Verzeichnis");
    }
}

// A section drawn at an angle is turned onto its chord line: leading edge at the
// origin, trailing-edge midpoint at (1, 0).
class AngledSection : public ::testing::Test {
  protected:
    // Already in the form the normalisation should produce, so it serves as the expected result as
    // well: nose at the origin, and trailing-edge points at y = 0.002 and -0.002 with their
    // midpoint at (1, 0).
    static Points section() {
        return {{1, 0.002L},     {0.7L, 0.06L},  {0.3L, 0.09L},  {0.05L, 0.04L}, {0, 0},
                {0.05L, -0.02L}, {0.3L, -0.03L}, {0.7L, -0.01L}, {1, -0.002L}};
    }
    // The section turned by `degrees`, scaled by `scale` and moved by (dx, dy).
    static std::string fileOf(long double degrees, long double scale, long double dx,
                              long double dy) {
        const long double a = degrees * std::numbers::pi_v<long double> / 180;
        std::string text = "gedreht\n";
        char line[128];
        for (const auto& p : section()) {
            // Rotation comes first, then scaling, then the shift. The nose is the origin of the
            // section, so it always lands exactly at (dx, dy), and the chord gets the length
            // `scale`.
            const long double x = scale * (p.x * std::cos(a) - p.y * std::sin(a)) + dx;
            const long double y = scale * (p.x * std::sin(a) + p.y * std::cos(a)) + dy;
            // With 21 decimals the rounding of the text stays near 5e-22, far below the 1e-15 the
            // tests allow.
            std::snprintf(line, sizeof line, "%.21Lf %.21Lf\n", x, y);
            text += line;
        }
        return text;
    }
    TempDir dir;
};

TEST_F(AngledSection, IsTurnedOntoItsChordLine) {
    // All three angles exceed the 0.25 degrees below which a section is left unturned; 0.3 lies
    // just above it, and the negative one checks the other direction.
    for (const long double degrees : {1.6L, -3.0L, 0.3L}) {
        TProfil2 airfoil;
        ASSERT_EQ(airfoil.LoadCoordinates(dir.write("w.dat", fileOf(degrees, 0.8L, 0.1L, 0.03L))),
                  LoadOutcome::Complete);
        const Points got = contourOf(airfoil);
        const Points want = section();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            // EXPECT_NEAR works in double, whose spacing just above 1 is 2.2e-16, so 1e-15 leaves
            // room for a few roundings in the sine, cosine and division.
            EXPECT_NEAR(got[i].x, want[i].x, 1e-15) << degrees << " point " << i;
            EXPECT_NEAR(got[i].y, want[i].y, 1e-15) << degrees << " point " << i;
        }
    }
}

// Within 0.25 degrees and 0.1 % of the chord of the x-axis, a section keeps its
// own axis: it is only scaled to its chord.
TEST_F(AngledSection, SmallAngleAndOffsetAreOnlyScaled) {
    TProfil2 airfoil;
    // 0.2 degrees is below the limit of 0.25, and a shift of 0.0005 on a chord of 1 is 0.05 %,
    // below the limit of 0.1 %.
    const std::string bytes = fileOf(0.2L, 1, 0.0005L, 0.0005L);
    (void)airfoil.LoadCoordinates(dir.write("w.dat", bytes));
    std::vector<TKoordinate> asRead;
    // ReadContourText returns the points before normalisation. The swap takes them out of the
    // temporary result without copying.
    airfoil::ReadContourText(bytes).points.swap(asRead);
    const Points got = contourOf(airfoil);
    ASSERT_EQ(got.size(), asRead.size());
    // The chord is the x of the first point, here about 1.000487. The last point has x of about
    // 1.000501 and so ends slightly above 1.
    const long double chord = asRead.front().x;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Exact equality holds because the same single division is expected; a turn or a shift,
        // however small, would show up here.
        EXPECT_EQ(got[i].x, asRead[i].x / chord);
        EXPECT_EQ(got[i].y, asRead[i].y / chord);
    }
}

// Drawn in millimetres off the origin, along the x-axis: moved and scaled, not turned.
TEST_F(AngledSection, OffsetSectionIsMovedOntoItsChord) {
    TProfil2 airfoil;
    // The nose lies at (20, -7) and the trailing-edge midpoint at (200, -7). The first point,
    // (200, -6.64), becomes ((200 - 20) / 180, (-6.64 + 7) / 180) = (1, 0.002).
    ASSERT_EQ(airfoil.LoadCoordinates(dir.write("w.dat", fileOf(0, 180, 20, -7))),
              LoadOutcome::Complete);
    const Points got = contourOf(airfoil);
    const Points want = section();
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-15) << " point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-15) << " point " << i;
    }
}

TEST(NormaliseToChord, LeavesContoursWithoutChordAlone) {
    // The smallest x is at the last point, so the contour never returns from a nose to the
    // trailing edge.
    Points noLeadingEdge{{1, 0}, {0.5L, 0.3L}, {0, 0.5L}};
    EXPECT_FALSE(airfoil::NormaliseToChord(noLeadingEdge));
    // Runs from x = 0 out to 1 and back, so the smallest x lies at the two ends instead of between
    // them.
    Points backwards{{0, 0}, {0.5L, 0.3L}, {1, 0.5L}, {0.5L, 0.1L}, {0, 0.2L}};
    EXPECT_FALSE(airfoil::NormaliseToChord(backwards));
    Points empty;
    EXPECT_FALSE(airfoil::NormaliseToChord(empty));
}

} // namespace

namespace {

// Compares the end state and the bad token as well as the points, so texts that are refused half
// way must also stop alike. `what` carries the piece size into each message.
void expectSameText(const airfoil::ContourText& a, const airfoil::ContourText& b,
                    const std::string& what) {
    EXPECT_EQ(a.title, b.title) << what;
    EXPECT_EQ(a.end, b.end) << what;
    EXPECT_EQ(a.badToken, b.badToken) << what;
    // Leaves only this helper, not the calling test, which goes on with the next piece size.
    ASSERT_EQ(a.points.size(), b.points.size()) << what;
    for (std::size_t i = 0; i < a.points.size(); ++i) {
        EXPECT_EQ(a.points[i].x, b.points[i].x) << what << " point " << i;
        EXPECT_EQ(a.points[i].y, b.points[i].y) << what << " point " << i;
    }
}

// A file arrives in pieces of any size: line ends (CR LF included) and numbers
// split between two pieces read as in one piece.
TEST(ContourTextReader, PiecesOfAnySizeReadAsTheWhole) {
    // Covers each kind of line end, a refusal for a third number and one for a bad token, a
    // heading without a line end, the 0x1A end mark, and a text whose last byte is a CR with
    // nothing after it.
    const std::string texts[] = {
        "Titel, x\r\n1.0 0.1260000E-02\r\n\r\n0.5 -0.25\r0 0\n0.5 -0.01\r\n1 0\r\n",
        "h\r\n1 0\r\n0.5 0.1 0.2\r\n0 0\r\n",
        "h\n1 0\n0.5 1-2\n",
        "nur Kopf",
        "h\r\n1 0\x1a\r\n0.5 0.5\r\n",
        "\r\n\r\n1 0\r",
    };
    for (const std::string& text : texts) {
        const airfoil::ContourText whole = airfoil::ReadContourText(text);
        // Piece size 1 separates every CR from its LF and every digit from the next; larger sizes
        // move the cuts to other places. The full length is left out because that is the reference
        // itself.
        for (std::size_t piece = 1; piece < text.size(); ++piece) {
            airfoil::ContourTextReader reader;
            // A false result from feed means no more input is wanted, as after a refused line, yet
            // finish() still has to deliver the result. substr shortens the last piece to what is
            // left.
            for (std::size_t at = 0; at < text.size(); at += piece)
                if (!reader.feed(std::string_view(text).substr(at, piece))) break;
            expectSameText(reader.finish(), whole, "pieces of " + std::to_string(piece));
        }
    }
}

} // namespace

namespace {

// The hand-made conversion against the C library's (the tests run in the "C"
// locale): random numbers of every length and form, correctly rounded alike.
TEST(ParseCoordinate, AgreesWithTheLibraryConversion) {
    // A fixed seed makes each run test the same numbers, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    // Captures the generator by reference, so every call continues the one sequence instead of
    // repeating digits.
    const auto digits = [&](int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
        return s;
    };
    for (int n = 0; n < 50000; ++n) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const int integerDigits = static_cast<int>(random() % 6);
        const int fractionDigits = static_cast<int>(random() % 24);
        text += digits(integerDigits);
        // A number needs at least one digit. Without integer digits a point and one extra fraction
        // digit are added, so 0 and 0 give a text like ".7", while 3 and 0 give "123" without a
        // point.
        if (fractionDigits > 0 || integerDigits == 0) {
            text += '.';
            text += digits(fractionDigits + (integerDigits == 0));
        }
        if (random() % 3 == 0) {
            text += random() % 2 ? "E" : "e";
            // 0 leaves the exponent unsigned, 1 makes it negative and 2 writes an explicit plus.
            // With exponents up to 39 the values stay far inside the range of long double, so
            // neither conversion overflows.
            const int sign = static_cast<int>(random() % 3);
            if (sign == 1) text += "-";
            if (sign == 2) text += "+";
            text += std::to_string(random() % 40);
        }
        const auto value = airfoil::TryParseCoordinate(text);
        // Stops at the first refused text, which also protects the dereference on the next line.
        ASSERT_TRUE(value) << text;
        EXPECT_EQ(*value, std::strtold(text.c_str(), nullptr)) << text;
    }
}

} // namespace
