// `kalmora --airfoil`: one line per file as the main window would show the
// values, errors on the error stream and exit status 1.
#include "app/cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

using namespace kalmora;

namespace {

const std::string kAirfoils = std::string(KALMORA_TEST_DATA) + "/airfoils/";

// The last two columns are the exact thin-airfoil a0 and cm0.
TEST(CliAirfoil, OneLinePerFileWithTheShownTexts) {
    std::ostringstream out, err;
    EXPECT_EQ(cli::runAirfoil({kAirfoils + "naca2412.dat", kAirfoils + "clarky.dat"}, out, err), 0);
    EXPECT_EQ(out.str(), "naca2412.dat\t-0.0526\t-2.096\t12.0000\t30.0000\t2.0000\t40.0000\t6.9240"
                         "\t25.9250\t0.6024\t0.2961\t-2.1287\t-0.0535\n"
                         "clarky.dat\t-0.0838\t-3.368\t11.7071\t28.0000\t3.4331\t42.0000\t6.9072"
                         "\t25.9444\t0.2760\t0.3999\t-3.3776\t-0.0842\n");
    EXPECT_EQ(err.str(), "");
}

TEST(CliAirfoil, FailingFileIsReportedAndTheOthersStillRun) {
    kalmora::testing::TempDir dir;
    const std::string bad = dir.write("falsch.dat", "h\n1 0\n0.5\n");
    const std::string missing = dir.path("fehlt.dat");
    std::ostringstream out, err;
    EXPECT_EQ(cli::runAirfoil({missing, bad, kAirfoils + "n0012.dat"}, out, err), 1);
    EXPECT_EQ(err.str(), missing + ": Datei nicht gefunden\n" + bad +
                             ": Zeile 3 (\u201e0.5\u201c): '' ist kein gültiger Gleitkommawert\n");
    EXPECT_EQ(out.str().rfind("n0012.dat\t0.0000\t0.000\t", 0), 0u);
}

// A line that is not read refuses the file: the points before it would give
// believable but wrong values. The other files still print.
TEST(CliAirfoil, LineWithThreeNumbersRefusesTheFile) {
    kalmora::testing::TempDir dir;
    const std::string path =
        dir.write("drei.dat", "h\n1 0\n0.5 0.06\n0 0\n0.5 0.1 0.2\n0.5 -0.02\n1 0\n");
    std::ostringstream out, err;
    EXPECT_EQ(cli::runAirfoil({path, kAirfoils + "n0012.dat"}, out, err), 1);
    EXPECT_EQ(err.str(), path + ": Zeile 5 (\u201e0.5 0.1 0.2\u201c): mehr als zwei Zahlen in der "
                                "Zeile; eine Koordinatenzeile enthält genau ein Paar x y.\n");
    EXPECT_EQ(out.str().rfind("n0012.dat\t0.0000\t0.000\t", 0), 0u);
}

#ifndef _WIN32 // no control characters in Windows file names
// A tab or a line break in a file name would add a column or a line: each
// file stays one line of eleven tab-separated fields.
TEST(CliAirfoil, ControlCharactersInNamesKeepTheColumns) {
    kalmora::testing::TempDir dir;
    std::ifstream in(kAirfoils + "clarky.dat", std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    const std::string tab = dir.write("a\tb.dat", content);
    const std::string lines = dir.write("zwei\nzeilen\x1b[2J.dat", content);
    std::ostringstream out, err;
    EXPECT_EQ(cli::runAirfoil({tab, lines, dir.path("fehlt\x1b[2J.dat")}, out, err), 1);
    std::istringstream rows(out.str());
    std::string row;
    std::vector<std::string> names;
    while (std::getline(rows, row)) {
        EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 12) << row;
        names.push_back(row.substr(0, row.find('\t')));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a\\x09b.dat", "zwei\\x0azeilen\\x1b[2J.dat"}));
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos);
    EXPECT_NE(err.str().find("fehlt\\x1b[2J.dat: "), std::string::npos);
}
#endif

} // namespace
