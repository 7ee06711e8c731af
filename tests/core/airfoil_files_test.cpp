// Every real airfoil file of the test data loads and evaluates; the results are
// those of an exact-fraction computation of the same quadrature and lie near the
// thin-airfoil values of reference.csv, and the exact thin-airfoil values lie
// within 0.05 degrees and 0.002 of them.
#include "airfoil/coordinate_reader.h"
#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kalmora;

namespace {

const std::string kDir = std::string(KALMORA_TEST_DATA) + "/airfoils/";

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// reference.csv: one row per file, columns by name.
std::map<std::string, std::map<std::string, std::string>> reference() {
    std::ifstream in(kDir + "reference.csv");
    std::string line;
    std::getline(in, line);
    const auto split = [](const std::string& l) {
        std::vector<std::string> cells;
        std::stringstream s(l);
        for (std::string c; std::getline(s, c, ',');) cells.push_back(c);
        if (!l.empty() && l.back() == ',') cells.emplace_back();
        return cells;
    };
    const auto names = split(line);
    std::map<std::string, std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        const auto cells = split(line);
        auto& row = rows[cells.at(0)];
        for (std::size_t i = 0; i < names.size() && i < cells.size(); ++i) row[names[i]] = cells[i];
    }
    return rows;
}

// The angle (degrees) of the line from the leading edge to the trailing-edge
// midpoint against the x-axis, from the file's points as read.
long double chordAngle(const std::string& path) {
    auto points = airfoil::ReadContourText(bytesOf(path)).points;
    airfoil::ReorderLednicer(points);
    const auto chord = airfoil::ChordOf(points);
    if (!chord) return 0;
    const long double dx = chord->trail.x - chord->lead.x;
    const long double dy = chord->trail.y - chord->lead.y;
    return std::atan2(dy, dx) * 180 / std::numbers::pi_v<long double>;
}

struct FileCase {
    const char* file;
    const char* cm0; // as the main window shows it
    const char* a0;
    double a0Tolerance = 0.15; // degrees, against thin-airfoil theory
    double cm0Tolerance = 0.004;
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.file;
}

class RealAirfoil : public ::testing::TestWithParam<FileCase> {};

TEST_P(RealAirfoil, LoadsEvaluatesAndSitsNearThinAirfoilTheory) {
    const FileCase& c = GetParam();
    const std::string path = kDir + c.file;
    TProfil2 airfoil;
    ASSERT_EQ(airfoil.LoadCoordinates(path), LoadOutcome::Complete);
    ASSERT_NO_THROW(airfoil.Evaluate());
    EXPECT_EQ(FormatFixed(airfoil.zeroMomentCoefficient, 6, 4), c.cm0);
    EXPECT_EQ(FormatFixed(airfoil.zeroLiftAngle, 5, 3), c.a0);

    // The reference measures a0 from the x-axis, this program from the chord
    // line of a section drawn at an angle; an open contour is compared with the
    // values for its short surface extended, as the quadrature does.
    static const auto ref = reference();
    const auto& row = ref.at(c.file);
    const auto value = [&](const char* unclosed, const char* closed) {
        return std::stold(row.at(unclosed).empty() ? row.at(closed) : row.at(unclosed));
    };
    const long double angle = chordAngle(path);
    const long double tatA0 =
        value("tat_a0_deg_unclosed", "tat_a0_deg") - (std::fabs(angle) > 0.25L ? angle : 0);
    EXPECT_NEAR(airfoil.zeroLiftAngle, tatA0, c.a0Tolerance);
    EXPECT_NEAR(airfoil.zeroMomentCoefficient, value("tat_cm0_unclosed", "tat_cm0"),
                c.cm0Tolerance);
    EXPECT_NEAR(airfoil.maxThickness, std::stold(row.at("max_thickness_pct")), 0.1);

    // The exact values, from the contour as loaded (a section drawn at an angle
    // turned onto its chord): an open contour is closed, as the reference does.
    const airfoil::ThinAirfoil exact = airfoil::EvaluateThinAirfoil(airfoil.Points());
    const long double exactA0 =
        std::stold(row.at("tat_a0_deg")) - (std::fabs(angle) > 0.25L ? angle : 0);
    EXPECT_NEAR(exact.zeroLiftAngle, exactA0, 0.05);
    EXPECT_NEAR(exact.zeroMomentCoefficient, std::stold(row.at("tat_cm0")), 0.002);
}

// ah81k144: its camber line changes steeply close to the trailing edge, where
// the eleven stations sample it coarsely.
const std::vector<FileCase> kFiles = {FileCase{"ag25.dat", "-0.0654", "-2.606"},
                                      FileCase{"ag35.dat", "-0.0465", "-2.097"},
                                      FileCase{"ah79k135.dat", "-0.0752", "-3.181"},
                                      FileCase{"ah81k144.dat", "-0.0926", "-3.816", 1.2, 0.035},
                                      FileCase{"clarky.dat", "-0.0838", "-3.368"},
                                      FileCase{"e193.dat", "-0.0795", "-3.310"},
                                      FileCase{"e205.dat", "-0.0477", "-2.289"},
                                      FileCase{"e214.dat", "-0.1610", "-5.873"},
                                      FileCase{"e374.dat", "-0.0366", "-1.706"},
                                      FileCase{"e387.dat", "-0.0822", "-3.473"},
                                      FileCase{"fx60100.dat", "-0.1268", "-4.675"},
                                      FileCase{"goe387.dat", "-0.1061", "-4.767"},
                                      FileCase{"hq259.dat", "-0.0798", "-3.125"},
                                      FileCase{"hq3010.dat", "-0.0952", "-3.738"},
                                      FileCase{"mh32.dat", "-0.0579", "-2.410"},
                                      FileCase{"mh45.dat", "0.0062", "-0.350"},
                                      FileCase{"n0012.dat", "0.0000", "0.000"},
                                      FileCase{"naca0012-xfoil.dat", "0.0000", "0.000"},
                                      FileCase{"naca23012-xfoil.dat", "-0.0129", "-1.095"},
                                      FileCase{"naca2412-xfoil.dat", "-0.0531", "-2.076"},
                                      FileCase{"naca2412.dat", "-0.0526", "-2.096"},
                                      FileCase{"naca4412-xfoil.dat", "-0.1062", "-4.152"},
                                      FileCase{"naca4412.dat", "-0.1045", "-4.170"},
                                      FileCase{"rg15.dat", "-0.0688", "-2.604"},
                                      FileCase{"s3021.dat", "-0.0565", "-2.564"},
                                      FileCase{"s4083.dat", "-0.1037", "-4.204"},
                                      FileCase{"s4094.dat", "-0.0424", "-2.030"},
                                      FileCase{"sd7003.dat", "-0.0424", "-1.752"},
                                      FileCase{"sd7037.dat", "-0.0799", "-3.260"},
                                      FileCase{"sd7080.dat", "-0.0663", "-2.715"},
                                      FileCase{"usa35b.dat", "-0.0902", "-3.860"}};

INSTANTIATE_TEST_SUITE_P(Files, RealAirfoil, ::testing::ValuesIn(kFiles), [](const auto& info) {
    std::string name = info.param.file;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

TEST(RealAirfoils, TableCoversEveryFileAndReferenceRow) {
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(kDir))
        if (e.path().extension() == ".dat") files.insert(e.path().filename().string());
    std::set<std::string> rows;
    for (const auto& [file, row] : reference()) rows.insert(file);
    std::set<std::string> tested;
    for (const auto& c : kFiles) tested.insert(c.file);
    EXPECT_EQ(files.size(), 31u);
    EXPECT_EQ(files, rows);
    EXPECT_EQ(files, tested);
}

} // namespace
