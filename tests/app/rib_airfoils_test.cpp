// "Aus den Rippenprofilen" on the in-memory form: the wing's cm0 and a0 from
// the airfoil files of its ribs and their washout, in the fields as
// "Exakte Werte übernehmen" writes them; the example project is consistent.
#include "app/headless_window.h"
#include "app/tform1.h"

#include <gtest/gtest.h>

#include <string>

using namespace kalmora;

namespace {

const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

struct RibAirfoils : ::testing::Test, HeadlessWindow {
    std::vector<std::string> fields() const {
        return {form.text(EditId::Edit4), form.text(EditId::Edit5), form.text(EditId::Edit6)};
    }
};

TEST_F(RibAirfoils, TheExampleComputesWithTheAirfoilsOfItsRibs) {
    open(kExamples + "segler.kalmora");
    ASSERT_TRUE(form.messages.empty());
    const std::vector<std::string> saved = fields();
    run(&TForm1::Button4Click);
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(fields(), saved);
    EXPECT_EQ(form.text(EditId::Edit4), "mh32.dat / rg15.dat");
}

TEST_F(RibAirfoils, OneAirfoilWithoutWashoutGivesItsExactValues) {
    open(kExamples + "segler.kalmora");
    ribs::RibBuildData d = *f.buildData();
    d.wing.airfoils = {kExamples + "mh32.dat"};
    for (ribs::TrapezoidBuild& t : d.wing.trapezoids) t.washout = 0;
    f.setBuildData(d);
    run(&TForm1::Button4Click);
    const std::vector<std::string> fromRibs = fields();
    dialogs.answers.push_back(kExamples + "mh32.dat");
    run(&TForm1::Button2MouseDown);
    run(&TForm1::Form4Button1Click);
    EXPECT_EQ(fromRibs, fields());
    // Washout (nose down) raises the wing's zero-lift angle against the root chord.
    d.wing.trapezoids.back().washout = 2;
    f.setBuildData(d);
    run(&TForm1::Button4Click);
    EXPECT_GT(std::stod(form.text(EditId::Edit6)), std::stod(fromRibs[2]));
    EXPECT_EQ(form.text(EditId::Edit5), fromRibs[1]);
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(RibAirfoils, AModelWithoutAirfoilFilesSaysSoAndKeepsItsFields) {
    open(kExamples + "segler.dam");
    const std::vector<std::string> before = fields();
    run(&TForm1::Button4Click);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_NE(form.messages[0].find("Profildatei"), std::string::npos) << form.messages[0];
    EXPECT_EQ(fields(), before);
}

} // namespace
