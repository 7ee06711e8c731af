// The V-tail, fin and dihedral inputs in the application: the editor behind
// their window (fields from the model, typed texts checked, texts back, the
// design helper), the main window keeping them through typing, saving and
// opening, and the report computing a project file's V-tail.
#include "app/cli.h"
#include "app/headless_window.h"
#include "app/i18n.h"
#include "app/shape_editor.h"
#include "app/tform1.h"
#include "model/project_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

using namespace kalmora;

namespace {

const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

AircraftModel vTailModel() {
    AircraftModel m = ReadProjectFile(kExamples + "segler.kalmora").model;
    m.tailDihedral.text = "40";
    m.wing.sections[1].dihedral.text = "6"; // the tip trapezoid
    return m;
}

} // namespace

TEST(ShapeEditor, FieldsComeFromTheModelAndTypedTextsGoBack) {
    ShapeEditor e;
    e.load(vTailModel());
    EXPECT_EQ(e.field(kShapeTailDihedral)->text, "40");
    EXPECT_EQ(e.field(kShapeFinArea)->text, ""); // no fin
    // The example's wing has two trapezoids: the kink's, then the tip's.
    EXPECT_EQ(e.field(WingDihedralKey(1))->text, "0");
    EXPECT_EQ(e.field(WingDihedralKey(2))->text, "6");
    EXPECT_EQ(e.field(WingDihedralKey(3)), nullptr);

    EXPECT_TRUE(e.type(kShapeTailDihedral, "37,5"));
    EXPECT_TRUE(e.type(WingDihedralKey(1), "2"));
    EXPECT_TRUE(e.type(kShapeFinArea, "0.8"));
    EXPECT_TRUE(e.type(kShapeFinLever, "850"));
    EXPECT_FALSE(e.type(WingDihedralKey(2), "sechs"));
    ASSERT_TRUE(e.fault());
    EXPECT_EQ(e.fault()->args, std::vector<std::string>{"V-Form Trapez 2 (°)"});
    {
        LanguageScope english(Language::English);
        EXPECT_EQ(e.fault()->text(),
                  "V-tail and dihedral: invalid value for “Dihedral trapezoid 2 (°)”.");
    }
    AircraftModel m = vTailModel();
    e.commit(m); // refused while a field does not read
    EXPECT_EQ(m, vTailModel());
    EXPECT_TRUE(e.type(WingDihedralKey(2), "95")); // kept at 45°
    e.commit(m);
    EXPECT_EQ(m.tailDihedral.text, "37,5");
    EXPECT_EQ(m.finArea.text, "0.8");
    EXPECT_EQ(m.finLever.text, "850");
    EXPECT_EQ(m.wing.sections[2].dihedral.text, "2");  // kink 1
    EXPECT_EQ(m.wing.sections[1].dihedral.text, "45"); // the tip
    // The fin's fields take an empty text: no fin.
    EXPECT_TRUE(e.type(kShapeFinArea, ""));
    e.commit(m);
    EXPECT_EQ(m.finArea.text, "");
}

TEST(ShapeEditor, DesignHelperGivesTheVTailOfTheWantedAreas) {
    ShapeEditor e;
    EXPECT_FALSE(e.design());
    ASSERT_TRUE(e.type(kShapeDesignHorizontal, "4,2"));
    ASSERT_TRUE(e.type(kShapeDesignVertical, "1.4"));
    const auto d = e.design();
    ASSERT_TRUE(d);
    EXPECT_NEAR(d->area, 5.6, 1e-12);
    EXPECT_NEAR(d->dihedralDeg, std::atan(std::sqrt(1.4 / 4.2)) * 180 / std::numbers::pi, 1e-12);
    ASSERT_TRUE(e.applyDesign());
    EXPECT_EQ(e.field(kShapeTailDihedral)->text, "30"); // atan √(1/3) = 30°
}

TEST(ShapeEditor, TheWindowKeepsTheInputsThroughTypingSavingAndOpening) {
    HeadlessWindow w;
    w.open(kExamples + "segler.kalmora");
    ASSERT_TRUE(w.form.messages.empty());
    w.f.setOutOfPlaneInputs(vTailModel());
    EXPECT_TRUE(w.f.modelChanged());
    // Typing into the main window keeps them.
    w.form.setText(model_edit::kWeight, "1.6");
    EXPECT_EQ(w.f.currentModel().tailDihedral.text, "40");
    EXPECT_EQ(w.f.currentModel().wing.sections[1].dihedral.text, "6");
    // "Rechnen" computes the V-tail.
    w.run(&TForm1::RunCalculation);
    ASSERT_TRUE(w.f.results());
    ASSERT_TRUE(w.f.results()->tailShape);
    EXPECT_EQ(w.f.results()->tailShape->dihedralDeg, 40);
    // A changed V angle leaves no results of the old one.
    AircraftModel m = w.f.currentModel();
    m.tailDihedral.text = "45";
    w.f.setOutOfPlaneInputs(m);
    EXPECT_FALSE(w.f.results());
    // Saved as a project file and opened again; "Neu" forgets them.
    const std::string path = ::testing::TempDir() + "vtail.kalmora";
    WriteProjectFile(path, w.f.currentModel(), w.f.buildData());
    w.run(&TForm1::Neu1Click);
    EXPECT_TRUE(w.f.currentModel().tailDihedral.text.empty());
    w.open(path);
    EXPECT_EQ(w.f.currentModel().tailDihedral.text, "45");
    EXPECT_FALSE(w.f.modelChanged());
}

TEST(ShapeEditor, TheReportComputesAProjectFilesVTail) {
    const std::string path = ::testing::TempDir() + "vtail-report.kalmora";
    WriteProjectFile(path, vTailModel(), std::nullopt);
    std::ostringstream out, err;
    ASSERT_EQ(cli::runReport({{path}, "", "", true}, out, err), 0) << err.str();
    const auto j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["results"]["tail"]["dihedral_deg"], 40);
    EXPECT_EQ(j["model"]["tailDihedral_deg"], 40);
    EXPECT_LT(j["results"]["wing"]["projectedSpan_mm"].get<double>(),
              j["results"]["wing"]["span_mm"].get<double>());
    std::ostringstream text;
    ASSERT_EQ(cli::runReport({{path}, "", "", false}, text, err), 0);
    EXPECT_NE(text.str().find("V-Leitwerk Γ = 40.0°"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("Leitwerksvolumen V̄h = "), std::string::npos);
}
