// The editor behind the window "Rippen", without any window: typed texts read
// with a decimal comma, kept in range and to their decimals; a text that does
// not read names its field or column in German and English and counts as 0;
// the build data goes to TForm1 and comes back from another model.
#include "app/headless_window.h"
#include "app/i18n.h"
#include "app/rib_editor.h"
#include "app/tform1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using namespace kalmora;

namespace {

const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

struct RibEditorTest : ::testing::Test, HeadlessWindow {
    RibEditor editor;
    void SetUp() override {
        open(kExamples + "segler.kalmora");
        ASSERT_TRUE(form.messages.empty()) << form.messages[0];
        editor.load(f);
    }
    // A message in both languages.
    static std::pair<std::string, std::string> shown(const std::optional<EditorMessage>& m) {
        if (!m) return {};
        std::string german = m->text();
        LanguageScope english(Language::English);
        return {german, m->text()};
    }
};

} // namespace

TEST(NumberRule, ReadsTypedTextsKeptInRangeAndToItsDecimals) {
    const NumberRule mm{0, 20, 2};
    const struct {
        const char* typed;
        std::optional<double> value;
    } cases[] = {
        {"2,5", 2.5},
        {" 1.25 ", 1.25},
        {"0,8", 0.8},
        {"25", 20.0},
        {"-3", 0.0},
        {"1,234", 1.23},
        {"1.235", 1.24},
        {"0.125", 0.13}, // a half away from 0
        {"19.999", 20.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"zwei", std::nullopt},
        {"0x10", std::nullopt},
        {"inf", std::nullopt},
        {"6.0.5", std::nullopt},
        {"2,5,1", std::nullopt},
        {"1.5x", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(mm.read(c.typed), c.value);
    }
    // Shown with its decimals; a number without a rule for them as typed in a cell.
    EXPECT_EQ(mm.text(1.5), "1.50");
    EXPECT_EQ(mm.text(-0.001), "0.00");
    EXPECT_EQ((NumberRule{0, 100, 1}.text(99.96)), "100.0");
    EXPECT_EQ(NumberRule().text(60), "60");
    EXPECT_EQ(NumberRule().text(0.1 + 0.2), "0.3");
    EXPECT_EQ(NumberRule().read("-12,5"), -12.5); // no range: kept as typed
}

TEST_F(RibEditorTest, ShowsTheProjectsBuildDataAndGivesItBackUnchanged) {
    ASSERT_NE(editor.field("wing.top.thickness"), nullptr);
    EXPECT_EQ(editor.field("wing.top.thickness")->text, "1.50");
    EXPECT_EQ(editor.field("wing.top.to")->text, "25.0");
    EXPECT_EQ(editor.field("twistAxis")->kind.unit, "%");
    EXPECT_EQ(editor.field("tail.plate")->kind.label, "Ohne Profildatei: ebene Platte (mm)");
    // A row per trapezoid of the planform, a spar row per spar.
    EXPECT_EQ(editor.trapezoids(true).rows(), 2u);
    EXPECT_EQ(editor.trapezoids(true).cell(1, 2).text, "1.5");
    EXPECT_EQ(editor.trapezoids(false).rows(), 1u);
    ASSERT_EQ(editor.spars(true).rows(), 2u);
    EXPECT_EQ(editor.spars(true).cell(1, 0).text, "2");
    EXPECT_EQ(editor.spars(true).cell(1, 2).text, "35");
    EXPECT_EQ(editor.sparSide(true, 1), ribs::SparSide::Both);
    EXPECT_EQ(editor.fault(), std::nullopt);
    // Every caption has its English one.
    for (const EditorField& field : editor.fields())
        EXPECT_TRUE(hasTranslation(field.kind.label)) << field.kind.label;
    for (const EditorTable* t : {&editor.trapezoids(true), &editor.spars(true)})
        for (const FieldKind& c : t->columns()) EXPECT_TRUE(hasTranslation(c.label)) << c.label;
    EXPECT_EQ(editor.data(), *f.buildData());
    editor.commit(f);
    EXPECT_FALSE(f.modelChanged());
    EXPECT_FALSE(editor.outOfDate(f));
}

TEST_F(RibEditorTest, TypedNumbersGoIntoTheBuildData) {
    EXPECT_TRUE(editor.typeNumber("wing.top.thickness", "2,5"));
    EXPECT_TRUE(editor.typeNumber("tail.top.from", "150")); // beyond 100 %: kept at 100
    EXPECT_TRUE(editor.typeTrapezoid(true, 0, 0, "75,5"));
    EXPECT_TRUE(editor.typeTrapezoid(true, 1, 1, "2,5"));
    EXPECT_TRUE(editor.typeTrapezoid(false, 0, 1, "7000"));
    EXPECT_TRUE(editor.typeSpar(true, 0, 1, "62,25"));
    editor.setSparSide(true, 0, ribs::SparSide::Through);
    editor.setAirfoils(false, " a.dat ;; b.dat ;");
    editor.setSheet("  A3 ");
    editor.setDxf(DxfVersion::R12);
    editor.setPairs(true);
    editor.commit(f);
    const ribs::RibBuildData d = *f.buildData();
    EXPECT_EQ(d.wing.top.thickness, 2.5);
    EXPECT_EQ(d.tail.top.fromPercent, 100);
    EXPECT_EQ(d.wing.trapezoids[0].spacing, 75.5);
    EXPECT_EQ(d.wing.trapezoids[1].count, 3); // a whole number of ribs, a half rounded up
    EXPECT_EQ(d.tail.trapezoids[0].count, 5000);
    EXPECT_EQ(d.wing.trapezoids[0].spars[0].rootPosition, 62.25);
    EXPECT_EQ(d.wing.trapezoids[0].spars[0].side, ribs::SparSide::Through);
    EXPECT_EQ(d.tail.airfoils, (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_TRUE(d.pairs);
    EXPECT_EQ(f.ribSheet, "A3");
    EXPECT_EQ(f.ribDxf, DxfVersion::R12);
    EXPECT_TRUE(f.modelChanged());
    EXPECT_FALSE(editor.outOfDate(f));
}

// Each text that does not read, the field or column it names in both languages,
// and what the build data holds meanwhile.
TEST_F(RibEditorTest, ATextThatDoesNotReadNamesItsColumn) {
    enum Where { Number, Trapezoid, Spar };
    const struct {
        Where where;
        std::size_t row, col;
        const char* typed;
        const char* german;
        const char* english;
    } cases[] = {
        {Number, 0, 0, "zwei", "Beplankung oben (mm)", "Top sheeting (mm)"},
        {Trapezoid, 0, 0, "sechzig", "Rippenabstand (mm)", "Rib spacing (mm)"},
        {Trapezoid, 1, 2, "0x10", "Schränkung (°)", nullptr},
        {Spar, 0, 1, "6.0.5", "innen (mm)", "inner (mm)"},
        {Spar, 1, 4, "", "Höhe (mm)", nullptr},
        {Spar, 0, 0, "inf", "Trapez", "Trapezoid"},
        {Spar, 1, 0, "3", "Trapez", "Trapezoid"}, // no third trapezoid
        {Spar, 1, 0, "0,4", "Trapez", "Trapezoid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        RibEditor e;
        e.load(f);
        const bool read = c.where == Number      ? e.typeNumber("wing.top.thickness", c.typed)
                          : c.where == Trapezoid ? e.typeTrapezoid(true, c.row, c.col, c.typed)
                                                 : e.typeSpar(true, c.row, c.col, c.typed);
        const auto [german, english] = shown(e.fault());
        EXPECT_EQ(german, std::string("Baudaten: ungültiger Wert für „") + c.german + "“.");
        if (c.english) {
            EXPECT_EQ(english, std::string("Build data: invalid value for “") + c.english + "”.");
        }
        const ribs::RibBuildData d = e.data();
        if (c.where == Number) {
            // Refused: the field keeps its number.
            EXPECT_FALSE(read);
            EXPECT_FALSE(e.field("wing.top.thickness")->valid);
            EXPECT_EQ(d.wing.top.thickness, 1.5);
        } else if (c.where == Trapezoid) {
            EXPECT_FALSE(read);
            EXPECT_EQ(c.col == 0 ? d.wing.trapezoids[c.row].spacing
                                 : d.wing.trapezoids[c.row].washout,
                      0);
        } else if (c.col == 0) {
            // A spar on no trapezoid of the table is left out.
            EXPECT_EQ(d.wing.trapezoids[c.row].spars.size(), 0u);
        } else {
            EXPECT_FALSE(read);
            EXPECT_EQ(c.col == 1 ? d.wing.trapezoids[c.row].spars[0].rootPosition
                                 : d.wing.trapezoids[c.row].spars[0].height,
                      0);
        }
        // Typed again as a number: the fault is gone.
        if (c.where == Number) e.typeNumber("wing.top.thickness", "1,5");
        if (c.where == Trapezoid) e.typeTrapezoid(true, c.row, c.col, "60");
        if (c.where == Spar) e.typeSpar(true, c.row, c.col, c.col == 0 ? "1" : "10");
        EXPECT_EQ(e.fault(), std::nullopt);
    }
}

TEST_F(RibEditorTest, TheFirstFaultWingBeforeTailTrapezoidsBeforeSpars) {
    EXPECT_FALSE(editor.typeSpar(false, 0, 0, "1")); // no tail spar row yet
    editor.addSpar(false);
    editor.typeSpar(false, 0, 3, "breit");
    editor.typeSpar(true, 1, 2, "außen");
    editor.typeTrapezoid(true, 1, 0, "weit");
    EXPECT_EQ(shown(editor.fault()).first, "Baudaten: ungültiger Wert für „Rippenabstand (mm)“.");
    editor.typeTrapezoid(true, 1, 0, "60");
    EXPECT_EQ(shown(editor.fault()).first, "Baudaten: ungültiger Wert für „außen (mm)“.");
    editor.typeSpar(true, 1, 2, "35");
    EXPECT_EQ(shown(editor.fault()).first, "Baudaten: ungültiger Wert für „Breite (mm)“.");
}

TEST_F(RibEditorTest, SparsAddedAndRemoved) {
    editor.addSpar(false);
    ASSERT_EQ(editor.spars(false).rows(), 1u);
    for (std::size_t c = 0; c < 5; ++c)
        EXPECT_EQ(editor.spars(false).cell(0, c).text, c == 0 ? "1" : "0");
    EXPECT_EQ(editor.sparSide(false, 0), ribs::SparSide::Top);
    EXPECT_EQ(editor.data().tail.trapezoids[0].spars, (std::vector<ribs::Spar>{ribs::Spar{}}));
    // The first wing spar out: the second keeps its side and trapezoid.
    editor.removeSpar(true, 0);
    ASSERT_EQ(editor.spars(true).rows(), 1u);
    EXPECT_EQ(editor.sparSide(true, 0), ribs::SparSide::Both);
    const ribs::RibBuildData d = editor.data();
    EXPECT_TRUE(d.wing.trapezoids[0].spars.empty());
    ASSERT_EQ(d.wing.trapezoids[1].spars.size(), 1u);
    EXPECT_EQ(d.wing.trapezoids[1].spars[0].tipPosition, 35);
}

TEST_F(RibEditorTest, AnotherModelBringsItsBuildData) {
    editor.typeNumber("ribThickness", "3");
    open(kExamples + "segler.dam");
    EXPECT_TRUE(editor.outOfDate(f));
    editor.load(f);
    // A .dam model has none: the defaults, a row per trapezoid of its planform.
    EXPECT_EQ(editor.data().ribThickness, ribs::DefaultBuildData().ribThickness);
    EXPECT_EQ(editor.field("wing.top.thickness")->text, "0.00");
    EXPECT_EQ(editor.trapezoids(true).rows(),
              static_cast<std::size_t>(std::max(f.ribTrapezoids(true), 1)));
    EXPECT_EQ(editor.spars(true).rows(), 0u);
    EXPECT_FALSE(editor.outOfDate(f));
}
