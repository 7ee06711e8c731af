// `kalmora --airfoil`: one line per file as the main window would show the
// values, errors on the error stream and exit status 1.
#include "app/cli.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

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

TEST(CliAirfoil, StoppedReadingWarnsAndStillPrints) {
    kalmora::testing::TempDir dir;
    const std::string path =
        dir.write("drei.dat", "h\n1 0\n0.5 0.06\n0 0\n0.5 -0.02\n1 0\n0.5 0.1 0.2\n");
    std::ostringstream out, err;
    EXPECT_EQ(cli::runAirfoil({path}, out, err), 0);
    EXPECT_EQ(out.str().substr(0, 23), "drei.dat\t-0.0395\t-1.442");
    EXPECT_NE(err.str().find("Warnung"), std::string::npos);
}

} // namespace
