// The document: read from either model format and written back as the same
// document, followed by the window at every input, and "unsaved changes" as a
// comparison with the copy taken when it was opened or saved.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "model/document.h"
#include "model/project_file.h"
#include "modelfile/model_file.h"
#include "tests/app/model_fixtures.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>

using namespace kalmora;
using namespace kalmora::fixtures;
using kalmora::testing::TempDir;

namespace {

const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

Document read(const std::string& path) {
    const OpenedDocument opened = ReadDocument(path);
    EXPECT_TRUE(opened.model) << path;
    EXPECT_TRUE(opened.ignored.empty()) << path;
    return Document{opened.model.value_or(AircraftModel{}), opened.build, path, opened.masses};
}

// The document with its airfoil files named by where they lead: a copy written
// into another folder names them by their absolute path (on Windows, where the
// temporary folder is on another drive, with the drive and that system's
// separators).
Document byFiles(Document d) {
    if (d.build)
        for (ribs::SurfaceBuild* s : {&d.build->wing, &d.build->tail})
            for (std::string& f : s->airfoils)
                if (!f.empty())
                    f = std::filesystem::absolute(f).lexically_normal().generic_string();
    return d;
}

// The document of the texts the window shows.
AircraftModel modelShown(const FormView& form) {
    AircraftModel m = ModelFromTexts(CollectModelTexts(form));
    m.tailHeight.text = form.text(model_edit::kTailHeight);
    return m;
}

TEST(Document, ComesBackFromTheFileItIsWrittenTo) {
    TempDir dir;
    for (const char* name : {"segler.kalmora", "segler_hoch.kalmora"}) {
        const Document d = read(kExamples + name);
        const std::string copy = dir.path(name);
        WriteProjectFile(copy, d.model, d.build);
        EXPECT_EQ(byFiles(read(copy)), byFiles(d)) << name;
    }
    EXPECT_TRUE(read(kExamples + "segler.kalmora").build);
    // A .dam file keeps the thirty texts: the height and the build data are
    // what reading it gives, "0" and none.
    Document d = read(kExamples + "segler_hoch.kalmora");
    ASSERT_NE(d.model.tailHeight.text, "0");
    const std::string dam = dir.path("hoch.dam");
    WriteModelFile(dam, ModelToTexts(d.model));
    const Document back = read(dam);
    EXPECT_EQ(back.model.tailHeight.text, "0");
    EXPECT_FALSE(back.build);
    EXPECT_EQ(back, AsDamFile(d));
    EXPECT_NE(back, d);
    // The file's name is where the document lives, not what it holds.
    d.fileName = "elsewhere.kalmora";
    EXPECT_EQ(read(kExamples + "segler_hoch.kalmora"), d);
}

struct Window : ::testing::Test, HeadlessWindow {
    void openExample(const std::string& name) {
        f.handle([&] { f.openModelFile(kExamples + name); });
        ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    }
};

TEST_F(Window, OpeningGivesTheFilesDocumentUnchanged) {
    for (const char* name : {"segler_hoch.kalmora", "vierfach.dam", "segler.kalmora"}) {
        openExample(name);
        const Document d = read(kExamples + name);
        EXPECT_EQ(f.document(), d) << name;
        EXPECT_EQ(f.document().fileName, d.fileName);
        EXPECT_EQ(modelShown(form), d.model) << name;
        EXPECT_FALSE(f.modelChanged()) << name;
    }
}

TEST_F(Window, EveryInputIsWrittenThrough) {
    openExample("segler.kalmora");
    typeWorkedModel(form);
    form.setText(model_edit::kName, "Neu");
    form.setText(model_edit::kTailHeight, "-12");
    form.setCell(grid_role::kTailRibs, rib_grid::kSweepColumn, rib_grid::kTipRow, "7");
    EXPECT_EQ(f.document().model, modelShown(form));
    EXPECT_EQ(f.document().model.name, "Neu");
    EXPECT_EQ(f.document().model.tailHeight.text, "-12");
    // What is no input (results, calculators, headings) is not written.
    const Document before = f.document();
    f.handle([&] { f.Button1MouseDown(); });
    form.setText(single_value_edit::kCg, "90");
    EXPECT_EQ(f.document(), before);
}

// "Unsaved" is a difference from the saved copy, not a history of edits: an
// input typed back to its saved text is no change, and so is build data set
// back.
TEST_F(Window, UnsavedChangesAreADifferenceFromTheSavedCopy) {
    openExample("segler.kalmora");
    const GridId g = grid_role::kWingRibs;
    const std::string chord = form.cell(g, rib_grid::kChordColumn, rib_grid::kRootRow);
    form.setCell(g, rib_grid::kChordColumn, rib_grid::kRootRow, "123");
    EXPECT_TRUE(f.modelChanged());
    form.setCell(g, rib_grid::kChordColumn, rib_grid::kRootRow, chord);
    EXPECT_FALSE(f.modelChanged());

    const std::optional<ribs::RibBuildData> build = f.buildData();
    ASSERT_TRUE(build);
    f.setBuildData(std::nullopt);
    EXPECT_TRUE(f.modelChanged());
    f.setBuildData(build);
    EXPECT_FALSE(f.modelChanged());

    form.setText(model_edit::kTailHeight, "99");
    EXPECT_TRUE(f.modelChanged());
    form.setText(model_edit::kTailHeight, read(kExamples + "segler.kalmora").model.tailHeight.text);
    EXPECT_FALSE(f.modelChanged());
}

// Saved as a .dam file without what it cannot hold, the document counts as
// what the file gives back: the height and the build data stay unsaved.
TEST_F(Window, ADamFileSavedWithoutTheHeightLeavesItUnsaved) {
    TempDir dir;
    openExample("segler_hoch.kalmora");
    f.setBuildData(ribs::DefaultBuildData());
    dialogs.answers.push_back(dir.path("hoch.dam"));
    dialogs.askAnswers.push_back(1); // "Nur .dam-Datei"
    f.handle([&] { f.Speichernunter1Click(); });
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    EXPECT_TRUE(f.modelChanged());
    const Document saved = read(dir.path("hoch.dam"));
    EXPECT_EQ(saved, AsDamFile(f.document()));
    // Typed to what the file holds, nothing is unsaved any more.
    form.setText(model_edit::kTailHeight, "0");
    f.setBuildData(std::nullopt);
    EXPECT_FALSE(f.modelChanged());
}

} // namespace
