// V-tails and dihedral in the run: the areas a V-tail stands for, the tail
// volumes, the design rule and its inverse, the handbook methods on the flat
// equivalent, the lattice on the real geometry, and the JSON report's keys.
#include "calc/v_tail.h"
#include "model/calculation.h"
#include "output/report_json.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

using namespace kalmora;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

AircraftModel segler() {
    const auto read = ParseModelFile(kalmora::testing::readBytes(
        std::filesystem::path(KALMORA_SOURCE_DIR) / "examples/segler.dam"));
    return ModelFromTexts(*read.texts);
}

CalculationResults run(const AircraftModel& m) {
    ModelState state;
    return Calculate(m, kRange01To12, state);
}

} // namespace

TEST(VTail, AreasVolumesAndTheDesignRuleAgree) {
    const VTailAreas a = SplitVTailArea(6, 40);
    EXPECT_DOUBLE_EQ(a.horizontal, 6 * std::pow(std::cos(40 * kDeg), 2));
    EXPECT_DOUBLE_EQ(a.vertical, 6 * std::pow(std::sin(40 * kDeg), 2));
    EXPECT_DOUBLE_EQ(a.projected, 6 * std::cos(40 * kDeg));
    EXPECT_DOUBLE_EQ(a.horizontal + a.vertical, 6);
    // The design rule gives back the V-tail whose areas were asked for.
    for (double gamma : {20.0, 35.0, 45.0, 60.0}) {
        const VTailAreas s = SplitVTailArea(4.5, gamma);
        const VTailDesign d = DesignVTail(s.horizontal, s.vertical);
        EXPECT_NEAR(d.area, 4.5, 1e-12);
        EXPECT_NEAR(d.dihedralDeg, gamma, 1e-9);
    }
    EXPECT_EQ(DesignVTail(0, 1).area, 0);
    EXPECT_DOUBLE_EQ(HorizontalTailVolume(6, 800, 50, 200), 6 * 800 / (50.0 * 200));
    EXPECT_DOUBLE_EQ(VerticalTailVolume(1, 900, 50, 2400), 900 / (50.0 * 2400));
    EXPECT_EQ(HorizontalTailVolume(6, 800, 0, 200), 0);
}

TEST(VTail, FlatTailKeepsEveryFigureAndGainsItsVolume) {
    const CalculationResults flat = run(segler());
    ASSERT_TRUE(flat.complete);
    ASSERT_TRUE(flat.tailShape);
    EXPECT_NEAR(flat.tailShape->volume, 0.4487, 0.00005);
    EXPECT_EQ(flat.tailShape->dihedralDeg, 0);
    EXPECT_FALSE(flat.tailShape->flatEquivalent);
    EXPECT_FALSE(flat.tailShape->verticalVolume);
    EXPECT_EQ(flat.wingProjectedSpan, flat.wing.span);
    EXPECT_EQ(flat.wingProjectedArea, flat.wing.area);
    // "0" is the flat tail, figure for figure.
    AircraftModel zero = segler();
    zero.tailDihedral.text = "0";
    const CalculationResults same = run(zero);
    ASSERT_EQ(same.neutralPoints.size(), flat.neutralPoints.size());
    for (std::size_t i = 0; i < flat.neutralPoints.size(); ++i)
        EXPECT_EQ(same.neutralPoints[i].neutralPoint, flat.neutralPoints[i].neutralPoint);
}

TEST(VTail, HandbookMethodsTakeTheFlatEquivalentAndTheLatticeTheRealTail) {
    AircraftModel m = segler();
    m.tailDihedral.text = "40";
    m.finArea.text = "0.5";
    m.finLever.text = "850";
    const CalculationResults flat = run(segler()), v = run(m);
    ASSERT_TRUE(v.complete);
    ASSERT_TRUE(v.tail && v.tailShape && v.tailShape->flatEquivalent);
    const TailResults& t = *v.tailShape;
    // The tail is shown as built; its areas split by Γ.
    EXPECT_EQ(v.tail->area, flat.tail->area);
    EXPECT_NEAR(t.areas.horizontal, 6 * std::pow(std::cos(40 * kDeg), 2), 1e-5);
    EXPECT_NEAR(t.verticalArea, 6 * std::pow(std::sin(40 * kDeg), 2) + 0.5, 1e-5);
    // The flat equivalent: chord and span × cos Γ, area × cos² Γ; the lever arm
    // stays the V-tail's.
    EXPECT_NEAR(t.flatEquivalent->area, t.areas.horizontal, 1e-4);
    EXPECT_NEAR(t.flatEquivalent->span, 500 * std::cos(40 * kDeg), 1e-3);
    EXPECT_EQ(t.leverArm, flat.tailShape->leverArm);
    EXPECT_NEAR(t.volume, flat.tailShape->volume * std::pow(std::cos(40 * kDeg), 2), 1e-6);
    ASSERT_TRUE(t.verticalVolume);
    EXPECT_NEAR(*t.verticalVolume, t.verticalArea * 850 / (v.wing.area * v.wing.span), 1e-9);
    // Each handbook neutral point moves forward with the smaller effective tail.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_LT(v.neutralPoints[i].neutralPoint, flat.neutralPoints[i].neutralPoint);
    // The lattice on the real V: the reference figure 99.16 mm within 1 % MAC.
    ASSERT_TRUE(v.lattice.solved);
    EXPECT_NEAR(v.lattice.neutralPoint, 99.16, 0.01 * v.wing.meanChord);
}

TEST(VTail, WingDihedralGivesTheProjectedSpanAndAreaAndTheJsonKeys) {
    AircraftModel m = segler();
    m.wing.sections[1].dihedral.text = "10"; // the tip trapezoid
    m.tailDihedral.text = "40";
    const CalculationResults r = run(m);
    ASSERT_TRUE(r.complete);
    const double inner = 500, outer = 700; // half spans along the panels
    EXPECT_NEAR(r.wingProjectedSpan, 2 * (inner + outer * std::cos(10 * kDeg)), 1e-9);
    const double innerArea = (250 + 220) / 2.0 * inner, outerArea = (220 + 140) / 2.0 * outer;
    EXPECT_NEAR(r.wingProjectedArea, 2 * (innerArea + outerArea * std::cos(10 * kDeg)) / 1e4, 1e-9);
    const auto j = ResultsJson(r);
    EXPECT_NEAR(j["wing"]["projectedSpan_mm"].get<double>(), r.wingProjectedSpan, 1e-3);
    EXPECT_NEAR(j["wing"]["projectedArea_dm2"].get<double>(), r.wingProjectedArea, 1e-5);
    EXPECT_EQ(j["tail"]["dihedral_deg"], 40);
    for (const char* key : {"areaEffective_dm2", "areaVertical_dm2", "areaProjected_dm2", "volume"})
        EXPECT_TRUE(j["tail"][key].is_number()) << key;
    EXPECT_TRUE(j["tail"]["volumeVertical"].is_null());
    // The inputs are part of what the results come from.
    EXPECT_NE(InputsFingerprint(m), InputsFingerprint(segler()));
}

TEST(VTail, MalformedInputsAreRefusedWithTheirField) {
    AircraftModel m = segler();
    m.tailDihedral.text = "4o";
    EXPECT_EQ(FirstMalformedNumber(m)->field, std::vector<std::string>{kTailDihedralField});
    m = segler();
    m.wing.sections[2].dihedral.text = "x"; // kink 1
    EXPECT_EQ(FirstMalformedNumber(m)->field,
              (std::vector<std::string>{kWingField, "Knick1", kDihedralField}));
    m = segler();
    m.finLever.text = "1,2,3";
    EXPECT_EQ(FirstMalformedNumber(m)->field, std::vector<std::string>{kFinLeverField});
}
