// The editor behind the window "Massen", without any window: the masses of a
// project file loaded into its fields and handed back unchanged, a text that
// does not read named in German and English, empty fields as no entry, and the
// results following every keystroke once the model is computed.
#include "app/headless_window.h"
#include "app/i18n.h"
#include "app/mass_editor.h"
#include "app/tform1.h"

#include <gtest/gtest.h>

using namespace kalmora;

namespace {

const std::string kMassesFile =
    std::string(KALMORA_SOURCE_DIR) + "/tests/data/masses/segler_massen.kalmora";

struct MassEditorTest : ::testing::Test, HeadlessWindow {
    MassEditor editor;
    void SetUp() override {
        open(kMassesFile);
        ASSERT_TRUE(form.messages.empty()) << form.messages[0];
        editor.load(f);
    }
};

} // namespace

TEST_F(MassEditorTest, LoadsTheMassesAndHandsThemBackUnchanged) {
    EXPECT_EQ(editor.components().rows(), 3u);
    EXPECT_EQ(editor.componentName(2), "Empfängerakku");
    EXPECT_EQ(editor.components().cell(2, 1).text, "-150.0");
    EXPECT_EQ(editor.trimName(), "Blei Nase");
    EXPECT_EQ(editor.field("trim.max")->text, "60.0");
    EXPECT_EQ(editor.ballast().cell(1, 2).text, "6");
    EXPECT_EQ(editor.targetMethod(), NeutralPointMethod::VortexLattice);
    EXPECT_EQ(editor.data(), *f.masses()); // y and z of the battery kept
    editor.commit(f);
    EXPECT_FALSE(f.modelChanged());
    EXPECT_FALSE(editor.outOfDate(f));
}

TEST_F(MassEditorTest, TypedTextsGoToTheDocumentAndABadOneIsNamed) {
    EXPECT_TRUE(editor.typeComponent(0, 0, "640,5"));
    EXPECT_TRUE(editor.typeNumber("target.loading", " "));
    EXPECT_FALSE(editor.typeSlot(1, 1, "dreißig"));
    const std::optional<EditorMessage> fault = editor.fault();
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->text(), "Massen: ungültiger Wert für „Stück (g)“.");
    {
        LanguageScope english(Language::English);
        EXPECT_EQ(fault->text(), "Masses: invalid value for “Piece (g)”.");
    }
    editor.commit(f);
    ASSERT_TRUE(f.masses());
    EXPECT_EQ(f.masses()->components[0].massG, 640.5);
    EXPECT_EQ(f.masses()->ballast[1].unitG, 0); // counts as 0 until it reads
    EXPECT_FALSE(f.masses()->target->loadingGdm2);
    EXPECT_TRUE(f.modelChanged());
    // Another model opened: the editor's masses are out of date.
    run(&TForm1::Neu1Click);
    EXPECT_TRUE(editor.outOfDate(f));
    editor.load(f);
    EXPECT_TRUE(editor.data().components.empty());
    EXPECT_FALSE(editor.data().trim);
    editor.commit(f);
    EXPECT_FALSE(f.masses()); // nothing entered: no masses
}

TEST_F(MassEditorTest, ResultsFollowTheFieldsOnceComputed) {
    EXPECT_EQ(editor.resultText(f.results()),
              "Erst „Rechnen“: Die Massen brauchen Neutralpunkte und Flächen.");
    run(&TForm1::Button1MouseDown);
    ASSERT_NE(f.results(), nullptr);
    EXPECT_NE(editor.resultText(f.results()).find("Blei Nase: 12 g (genau 11,7 g)"),
              std::string::npos);
    // The window's figures as typed, before anything is committed.
    editor.typeNumber("trim.x", "-400");
    EXPECT_NE(editor.resultText(f.results()).find("Blei Nase: 9 g"), std::string::npos)
        << editor.resultText(f.results());
    for (std::size_t r = editor.components().rows(); r-- > 0;) editor.removeComponent(r);
    EXPECT_NE(editor.resultText(f.results()).find("Gewogen [g]"), std::string::npos);
    editor.typeNumber("weighing.front", "");
    editor.typeNumber("weighing.rear", "");
    editor.typeNumber("weighing.frontX", "");
    editor.typeNumber("weighing.rearX", "");
    EXPECT_EQ(editor.resultText(f.results()),
              "Bauteile oder Wägung eingeben: Ohne Leermodell gibt es keinen Schwerpunkt.");
}
