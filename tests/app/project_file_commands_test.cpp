// "Öffnen" and "Speichern" with project files: the format the model came from
// is kept, a model the .dam file cannot hold is never saved with a loss, and a
// file from a later version opens with a note of what it left out.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "model/project_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

using namespace kalmora;
using namespace kalmora::result_label;
using kalmora::testing::readBytes;
namespace fs = std::filesystem;

namespace {

struct ProjectFiles : ::testing::Test, HeadlessWindow {
    kalmora::testing::TempDir scratch;
    const fs::path dir = scratch.root();
    std::string path(const char* name) const { return (dir / name).string(); }
    const std::string example = std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam";

    void copyExample(const std::string& to) { fs::copy_file(example, to); }
    void writeBytes(const std::string& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
};

} // namespace

TEST_F(ProjectFiles, OpensWithTheTailHeightAndSavesInTheSameFormat) {
    const std::string dam = path("segler.dam"), project = path("segler.kalmora");
    copyExample(dam);
    open(dam);
    AircraftModel model = f.currentModel();
    model.tailHeight.text = "30";
    writeBytes(project, FormatProjectFile(model));
    open(project);
    ASSERT_TRUE(form.messages.empty()) << form.messages[0];
    EXPECT_EQ(form.text(EditId::Edit12), "30");
    EXPECT_EQ(form.text(EditId::Edit7), "Thermiksegler Möwe");
    EXPECT_EQ(f.modelFileName(), project);
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(readBytes(project), FormatProjectFile(model));
    // "Speichern unter" offers the project entry for a project.
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Speichernunter1Click);
    EXPECT_EQ(dialogs.requests.back().second.filterIndex, 2);
    EXPECT_EQ(dialogs.requests.back().second.defaultExt, "kalmora");
    // A .dam opened afterwards has no height: the default.
    open(dam);
    EXPECT_EQ(form.text(EditId::Edit12), "0");
}

TEST_F(ProjectFiles, AHeightTheDamFileCannotHoldIsNeverDropped) {
    const std::string dam = path("segler.dam");
    copyExample(dam);
    const std::string before = readBytes(dam);
    open(dam);
    form.setText(model_edit::kTailHeight, "25");
    // "Abbrechen": nothing is written anywhere.
    dialogs.askAnswers.push_back(2);
    run(&TForm1::Speichern1Click);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0],
              "Eine .dam-Datei kann die Höhe des Höhenleitwerks nicht aufnehmen. Stattdessen "
              "als Kalmora-Projekt „segler.kalmora“ speichern? Oder nur die .dam-Datei "
              "schreiben, ohne diese Angaben (für Programme, die nur .dam-Dateien lesen)?");
    EXPECT_EQ(dialogs.offeredAnswers[0],
              (std::vector<std::string>{"Als Projekt speichern", "Nur .dam-Datei", "Abbrechen"}));
    EXPECT_EQ(readBytes(dam), before);
    EXPECT_FALSE(fs::exists(path("segler.kalmora")));
    // "Als Projekt speichern": the project beside it, the .dam file untouched.
    dialogs.askAnswers.push_back(0);
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(readBytes(dam), before);
    const ProjectFileContents saved = ReadProjectFile(path("segler.kalmora"));
    EXPECT_EQ(saved.model.tailHeight.text, "25");
    EXPECT_EQ(f.modelFileName(), path("segler.kalmora"));
    EXPECT_TRUE(form.messages.empty());
}

namespace {

// A model with a tail height saved to a .dam name: what each answer to the
// question leaves on disk and in the window.
struct DamAnswerCase {
    const char* name;
    bool saveAs;                      // "Speichern unter" kopie.dam, else "Speichern"
    bool projectExists;               // a file of the project's name is there already
    std::vector<std::size_t> answers; // to the .dam question, then to "Ersetzen?"
    const char* damWritten;           // the .dam name written, or nullptr
    const char* projectWritten;       // the project name written, or nullptr
    const char* fileNameAfter;        // the model's file afterwards
    bool changedAfter;                // unsaved changes left
};

void PrintTo(const DamAnswerCase& c, std::ostream* os) {
    *os << c.name;
}

struct DamAnswers : ProjectFiles, ::testing::WithParamInterface<DamAnswerCase> {};

} // namespace

TEST_P(DamAnswers, ARefusedSaveChangesNothing) {
    const DamAnswerCase& c = GetParam();
    copyExample(path("segler.dam"));
    const std::string original = readBytes(path("segler.dam"));
    open(path("segler.dam"));
    form.setText(model_edit::kTailHeight, "25");
    const std::string target = c.saveAs ? "kopie" : "segler";
    const std::string projectName = target + ".kalmora";
    if (c.projectExists) writeBytes(path(projectName.c_str()), "ein anderes Modell");
    for (std::size_t a : c.answers) dialogs.askAnswers.push_back(a);
    if (c.saveAs) {
        dialogs.answers.push_back(path("kopie.dam"));
        run(&TForm1::Speichernunter1Click);
    } else {
        run(&TForm1::Speichern1Click);
    }
    EXPECT_TRUE(form.messages.empty()) << form.messages[0];
    EXPECT_EQ(dialogs.questions.size(), c.answers.size());
    if (c.answers.size() > 1) {
        EXPECT_EQ(dialogs.questions[1], "Die Datei „" + projectName + "“ gibt es schon. Ersetzen?");
    }

    const std::string texts = FormatModelFile(CollectModelTexts(form));
    if (c.damWritten) {
        EXPECT_EQ(readBytes(path(c.damWritten)), texts);
    } else {
        EXPECT_EQ(readBytes(path("segler.dam")), original);
        EXPECT_FALSE(fs::exists(path("kopie.dam")));
    }
    if (c.projectWritten)
        EXPECT_EQ(ReadProjectFile(path(c.projectWritten)).model.tailHeight.text, "25");
    else if (c.projectExists)
        EXPECT_EQ(readBytes(path(projectName.c_str())), "ein anderes Modell");
    else
        EXPECT_FALSE(fs::exists(path(projectName.c_str())));
    EXPECT_EQ(f.modelFileName(), path(c.fileNameAfter));
    EXPECT_EQ(f.modelChanged(), c.changedAfter);
    EXPECT_EQ(form.text(EditId::Edit12), "25");
}

INSTANTIATE_TEST_SUITE_P(
    Answers, DamAnswers,
    ::testing::Values(
        DamAnswerCase{"SaveCancelled", false, false, {2}, nullptr, nullptr, "segler.dam", true},
        DamAnswerCase{"SaveAsCancelled", true, false, {2}, nullptr, nullptr, "segler.dam", true},
        DamAnswerCase{
            "SaveAsProject", true, false, {0}, nullptr, "kopie.kalmora", "kopie.kalmora", false},
        // The .dam file without the height: the height is still unsaved.
        DamAnswerCase{"SaveDamOnly", false, false, {1}, "segler.dam", nullptr, "segler.dam", true},
        DamAnswerCase{"SaveAsDamOnly", true, false, {1}, "kopie.dam", nullptr, "kopie.dam", true},
        DamAnswerCase{
            "ExistingProjectKept", false, true, {0, 1}, nullptr, nullptr, "segler.dam", true},
        DamAnswerCase{"ExistingProjectReplaced",
                      false,
                      true,
                      {0, 0},
                      nullptr,
                      "segler.kalmora",
                      "segler.kalmora",
                      false},
        DamAnswerCase{
            "SaveAsExistingProjectKept", true, true, {0, 1}, nullptr, nullptr, "segler.dam", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProjectFiles, TheQuestionNamesEverythingTheDamFileWouldDrop) {
    const std::string dam = path("segler.dam");
    copyExample(dam);
    open(dam);
    f.setBuildData(ribs::DefaultBuildData());
    form.setText(model_edit::kTailHeight, "25");
    dialogs.askAnswers.push_back(1); // "Nur .dam-Datei"
    run(&TForm1::Speichern1Click);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_NE(dialogs.questions[0].find(
                  "kann die Baudaten der Rippen und die Höhe des Höhenleitwerks nicht aufnehmen"),
              std::string::npos)
        << dialogs.questions[0];
    // Written without them; they stay in the window, unsaved.
    EXPECT_EQ(readBytes(dam), FormatModelFile(CollectModelTexts(form)));
    EXPECT_TRUE(f.buildData());
    EXPECT_EQ(form.text(EditId::Edit12), "25");
    EXPECT_TRUE(f.modelChanged());
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(ProjectFiles, AFileFromALaterVersionSaysWhatItLeftOut) {
    const std::string dam = path("segler.dam"), project = path("neu.kalmora");
    copyExample(dam);
    open(dam);
    auto j = nlohmann::ordered_json::parse(FormatProjectFile(f.currentModel()));
    j["format"] = "kalmora/1.3";
    j["model"]["vTail"] = true;
    writeBytes(project, j.dump());
    open(project);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0],
              "Nicht übernommen (aus einer neueren Kalmora-Version?): model.vTail");
    EXPECT_EQ(form.text(EditId::Edit7), "Thermiksegler Möwe");
    EXPECT_EQ(f.modelFileName(), project);
}

TEST_F(ProjectFiles, TheTailHeightIsAnInputOfTheResults) {
    const std::string dam = path("segler.dam");
    copyExample(dam);
    open(dam);
    run(&TForm1::Button1MouseDown);
    ASSERT_NE(f.results(), nullptr);
    ASSERT_NE(form.caption(kLatticeNeutralPoint), "");
    // Typed into its field like every other input: the results go.
    form.setText(EditId::Edit12, "40");
    EXPECT_EQ(f.results(), nullptr);
    EXPECT_EQ(f.results(), nullptr);
    EXPECT_EQ(form.caption(kLatticeNeutralPoint), "");
    EXPECT_TRUE(f.modelChanged());
    // And the next run computes with it.
    run(&TForm1::Button1MouseDown);
    EXPECT_NE(f.results(), nullptr);
    EXPECT_EQ(f.model().modelData.tailHeight, 40.0f);
}

TEST_F(ProjectFiles, BuildDataTravelsWithTheModelButNotIntoTheResults) {
    const std::string project = path("segler.kalmora");
    fs::copy_file(std::string(KALMORA_SOURCE_DIR) + "/examples/segler.kalmora", project);
    for (const char* airfoil : {"mh32.dat", "rg15.dat"})
        fs::copy_file(std::string(KALMORA_SOURCE_DIR) + "/examples/" + airfoil, path(airfoil));
    const std::string before = readBytes(project);
    open(project);
    ASSERT_TRUE(form.messages.empty()) << form.messages[0];
    ASSERT_TRUE(f.buildData());
    EXPECT_EQ(f.buildData()->wing.airfoils[0], path("mh32.dat"));
    EXPECT_FALSE(f.modelChanged());
    run(&TForm1::Button1MouseDown);
    ASSERT_NE(f.results(), nullptr);

    // A changed rib spacing is a change to save, but the results stay.
    ribs::RibBuildData changed = *f.buildData();
    changed.wing.trapezoids[0].spacing = 50;
    f.setBuildData(changed);
    EXPECT_TRUE(f.modelChanged());
    EXPECT_NE(f.results(), nullptr);
    run(&TForm1::Speichern1Click);
    EXPECT_FALSE(f.modelChanged());
    const ProjectFileContents saved = ReadProjectFile(project);
    EXPECT_EQ(saved.buildData, changed);
    // The airfoils beside the file stay named relative to it.
    EXPECT_NE(readBytes(project).find("\"mh32.dat\""), std::string::npos);
    EXPECT_NE(readBytes(project), before);

    // "Speichern unter" a .dam name asks, and the project is kept instead.
    dialogs.answers.push_back(path("kopie.dam"));
    dialogs.askAnswers.push_back(0);
    run(&TForm1::Speichernunter1Click);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0],
              "Eine .dam-Datei kann die Baudaten der Rippen nicht aufnehmen. Stattdessen als "
              "Kalmora-Projekt „kopie.kalmora“ speichern? Oder nur die .dam-Datei schreiben, "
              "ohne diese Angaben (für Programme, die nur .dam-Dateien lesen)?");
    EXPECT_FALSE(fs::exists(path("kopie.dam")));
    EXPECT_EQ(ReadProjectFile(path("kopie.kalmora")).buildData, changed);

    // "Neu" and a .dam model have none.
    run(&TForm1::Neu1Click);
    EXPECT_FALSE(f.buildData());
    open(project);
    ASSERT_TRUE(f.buildData());
    copyExample(path("segler.dam"));
    open(path("segler.dam"));
    EXPECT_FALSE(f.buildData());
}

TEST_F(ProjectFiles, MassesTravelWithTheModelAndAreNeverDroppedUnasked) {
    const std::string project = path("massen.kalmora");
    fs::copy_file(std::string(KALMORA_SOURCE_DIR) + "/tests/data/masses/segler_massen.kalmora",
                  project);
    const std::string before = readBytes(project);
    open(project);
    ASSERT_TRUE(form.messages.empty()) << form.messages[0];
    ASSERT_TRUE(f.masses());
    EXPECT_EQ(f.masses()->ballast.size(), 2u);
    EXPECT_FALSE(f.modelChanged());
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(readBytes(project), before);

    Masses changed = *f.masses();
    changed.components[0].massG = 640;
    f.setMasses(changed);
    EXPECT_TRUE(f.modelChanged());
    // A model that fits the .dam file but has masses is asked about.
    f.setBuildData(std::nullopt);
    form.setText(model_edit::kTailHeight, "0");
    dialogs.answers.push_back(path("kopie.dam"));
    dialogs.askAnswers.push_back(0);
    run(&TForm1::Speichernunter1Click);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_NE(dialogs.questions[0].find("kann die Massen nicht aufnehmen"), std::string::npos)
        << dialogs.questions[0];
    EXPECT_EQ(ReadProjectFile(path("kopie.kalmora")).masses, changed);

    // "Neu" has none.
    run(&TForm1::Neu1Click);
    EXPECT_FALSE(f.masses());
}
