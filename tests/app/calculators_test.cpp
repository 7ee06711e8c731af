// The three linked fields SP (Edit8), EWD (Edit9) and Stabi (Edit10) after a
// run of the worked model, typed into as a user would.
#include "app/headless_window.h"
#include "app/messages.h"
#include "app/tform1.h"
#include "tests/app/model_fixtures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace kalmora;
using namespace kalmora::fixtures;

namespace {

struct Calculators : ::testing::Test, HeadlessWindow {

    void runWorkedModel() {
        typeWorkedModel(form);
        f.handle([this] { f.Button1MouseDown(); });
        ASSERT_TRUE(form.messages.empty());
    }
    void pressMouse(EditId e) {
        f.handle([this, e] {
            if (e == EditId::Edit8) f.Edit8MouseDown();
            if (e == EditId::Edit9) f.Edit9MouseDown();
            if (e == EditId::Edit10) f.Edit10MouseDown();
        });
    }
    // Typing raises the change event after every character.
    void type(EditId e, const std::string& text) {
        for (std::size_t n = 1; n <= text.size(); ++n)
            f.handle([&] { form.setText(e, text.substr(0, n)); });
    }
    // Press the mouse in the field, then type into it.
    void enter(EditId e, const std::string& text) {
        pressMouse(e);
        type(e, text);
    }
    std::string sp() const { return form.text(EditId::Edit8); }
    std::string ewd() const { return form.text(EditId::Edit9); }
    std::string stabi() const { return form.text(EditId::Edit10); }
};

struct CalcCase {
    const char* name;
    EditId field;
    const char* typed;
    const char* sp;
    const char* ewd;
    const char* stabi;
    const char* lift; // the line under the fields
};

void PrintTo(const CalcCase& c, std::ostream* os) {
    *os << c.name;
}

struct WorkedCase : Calculators, ::testing::WithParamInterface<CalcCase> {};

TEST_P(WorkedCase, OtherTwoFields) {
    const auto& c = GetParam();
    runWorkedModel();
    form.messages.clear();
    enter(c.field, c.typed);
    EXPECT_TRUE(form.messages.empty());
    // The typed field keeps exactly what was typed: no second calculation rewrote it.
    EXPECT_EQ(sp(), c.sp);
    EXPECT_EQ(ewd(), c.ewd);
    EXPECT_EQ(stabi(), c.stabi);
    EXPECT_EQ(form.caption(result_label::kCalculatorLift), c.lift);
}

INSTANTIATE_TEST_SUITE_P(
    Figures, WorkedCase,
    ::testing::Values(
        CalcCase{"FromSp", EditId::Edit8, "70", "70", "1.00", "15.38", "ca = 0.50"},
        CalcCase{"FromEwd", EditId::Edit9, "1", "69.98", "1", "15.40", "ca = 0.50"},
        CalcCase{"FromStabi", EditId::Edit10, "10", "80.77", "-0.05", "10", "ca = 0.32"},
        // Results are cut to eight characters.
        CalcCase{"LongSpIsCut", EditId::Edit10, "-61678", "123456.7", "-2.00", "-61678",
                 "ca = 0.00"},
        CalcCase{"StabiFiveHasNoLeadingBlank", EditId::Edit8, "90.77", "90.77", "-0.53", "5.00",
                 "ca = 0.25"},
        CalcCase{"StabiHalf", EditId::Edit8, "99.77", "99.77", "-0.80", "0.50", "ca = 0.20"},
        // With float32 stores the SP 62.319 is the float nearest to it; in
        // double throughout the decalage would read 2.87.
        CalcCase{"Float32StoredSp", EditId::Edit8, "62.319", "62.319", "2.86", "19.23",
                 "ca = 0.81"},
        // A comma is a decimal mark as in every other field: 12,5 reads as 12.5.
        CalcCase{"CommaIsADecimalMark", EditId::Edit10, "12,5", "75.77", "0.33", "12,5",
                 "ca = 0.39"},
        // A CG at or ahead of the wing's own neutral point (50 mm) needs no lift
        // or a negative one, a CG just behind it more than any glider flies: no
        // decalage trims the model there. The margin still belongs to the CG.
        CalcCase{"SpAheadOfTheWingsNeutralPoint", EditId::Edit8, "49.995", "49.995", "", "25.39",
                 "Bei diesem Schwerpunkt ist das Modell nicht trimmbar (ca = -1999.57, fliegbar "
                 "über 0 bis 2,3)."},
        CalcCase{"SpJustBehindTheWingsNeutralPoint", EditId::Edit8, "54", "54", "", "23.38",
                 "Bei diesem Schwerpunkt ist das Modell nicht trimmbar (ca = 2.50, fliegbar über "
                 "0 bis 2,3)."},
        CalcCase{"StabiAheadOfTheWingsNeutralPoint", EditId::Edit10, "26", "48.77", "", "26",
                 "Bei diesem Schwerpunkt ist das Modell nicht trimmbar (ca = -8.13, fliegbar "
                 "über 0 bis 2,3)."},
        // A decalage that needs more lift than the range, or less than none.
        CalcCase{"EwdAboveTheRange", EditId::Edit9, "20", "", "20", "",
                 "Bei dieser Einstellwinkeldifferenz ist das Modell nicht trimmbar (ca = 3.67, "
                 "fliegbar über 0 bis 2,3)."},
        CalcCase{"EwdBelowZeroLift", EditId::Edit9, "-3", "", "-3", "",
                 "Bei dieser Einstellwinkeldifferenz ist das Modell nicht trimmbar (ca = -0.17, "
                 "fliegbar über 0 bis 2,3)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Calculators, ALongDecalageIsCut) {
    typeWorkedModel(form);
    form.setText(EditId::Edit6, "-12345.678");
    f.handle([this] { f.Button1MouseDown(); });
    ASSERT_TRUE(form.messages.empty());
    enter(EditId::Edit8, "70");
    EXPECT_EQ(ewd(), "-12342.6");
    EXPECT_EQ(form.caption(result_label::kCalculatorLift), "ca = 0.50");
}

// The example glider (wing neutral point 71.57 mm): CGs at 70 and 75 mm gave
// decalages of -39.61 and +14.89 degrees without a word.
TEST_F(Calculators, TheExampleGliderIsNotTrimmedAtAbsurdCgs) {
    open(std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam");
    f.handle([this] { f.Button1MouseDown(); });
    ASSERT_TRUE(form.messages.empty()) << form.messages.front();
    for (const char* cg : {"70", "75"}) {
        enter(EditId::Edit8, cg);
        EXPECT_EQ(ewd(), "") << cg;
        EXPECT_EQ(form.caption(result_label::kCalculatorLift)
                      .rfind("Bei diesem Schwerpunkt ist das Modell nicht trimmbar (ca = ", 0),
                  0u)
            << form.caption(result_label::kCalculatorLift);
    }
    enter(EditId::Edit8, "85");
    EXPECT_NE(ewd(), "");
    EXPECT_EQ(form.caption(result_label::kCalculatorLift).rfind("ca = ", 0), 0u);
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Calculators, NothingHappensUntilAFieldIsPressed) {
    runWorkedModel();
    type(EditId::Edit8, "70");
    EXPECT_EQ(ewd(), "");
    EXPECT_EQ(stabi(), " ");
    EXPECT_EQ(f.activeCalculatorField(), CalculatorField::None);
}

TEST_F(Calculators, PressingANonEmptyFieldComputesForZero) {
    runWorkedModel();
    enter(EditId::Edit8, "70");
    pressMouse(EditId::Edit10); // holds 15.38: emptying it computes for Stabi 0
    EXPECT_EQ(stabi(), "");
    EXPECT_EQ(sp(), "100.77");
    EXPECT_TRUE(form.messages.empty());
    // Typing into a field that is not the active one computes nothing.
    type(EditId::Edit9, "3");
    EXPECT_EQ(sp(), "100.77");
    EXPECT_EQ(f.activeCalculatorField(), CalculatorField::Stabi);
}

TEST_F(Calculators, BeforeAnyRunTheFieldsRefuseWithTheReason) {
    pressMouse(EditId::Edit10);
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages.front(), kCalculatorNeedsRun);
    EXPECT_EQ(f.activeCalculatorField(), CalculatorField::None);
    enter(EditId::Edit8, "7");
    EXPECT_EQ(form.messages.size(), 2u);
    EXPECT_EQ(sp(), "7");
    EXPECT_EQ(ewd(), "");
    EXPECT_EQ(stabi(), " ");
}

TEST_F(Calculators, AFlyingWingHasNoDecalageField) {
    typeWing(form, workedModel().wing);
    form.setText(EditId::Edit2, "1");
    f.handle([this] { f.Button1MouseDown(); });
    ASSERT_TRUE(form.messages.empty());
    enter(EditId::Edit9, "1"); // a flying wing has no decalage
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages.front(), kFlyingWingNoDecalage);
    EXPECT_EQ(sp(), "");
}

TEST_F(Calculators, SpAtTheWingNeutralPointFailsAndLeavesTheOtherFields) {
    runWorkedModel();
    enter(EditId::Edit8, "70");
    form.messages.clear();
    type(EditId::Edit8, "50"); // "5" computes, "50" is the wing's neutral point
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages.front(), "Gleitkommadivision durch Null");
    EXPECT_EQ(sp(), "50");
    EXPECT_EQ(f.activeCalculatorField(), CalculatorField::Sp);
}

TEST_F(Calculators, EwdEqualToAZeroLiftAngleOfZeroFails) {
    typeWorkedModel(form);
    form.setText(EditId::Edit6, "");
    f.handle([this] { f.Button1MouseDown(); });
    ASSERT_TRUE(form.messages.empty());
    enter(EditId::Edit9, "2");
    const std::string spBefore = sp(), stabiBefore = stabi();
    ASSERT_TRUE(form.messages.empty());
    pressMouse(EditId::Edit9); // emptied: EWD 0 = a0, so ca = 0
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages.front(), "Gleitkommadivision durch Null");
    EXPECT_EQ(ewd(), "");
    EXPECT_EQ(sp(), spBefore);
    EXPECT_EQ(stabi(), stabiBefore);
}

TEST_F(Calculators, AChangedInputEmptiesAndStopsThem) {
    runWorkedModel();
    enter(EditId::Edit8, "70");
    ASSERT_NE(form.caption(result_label::kCalculatorLift), "");
    form.setText(EditId::Edit5, "-0.1");
    EXPECT_EQ(sp(), "");
    EXPECT_EQ(ewd(), "");
    EXPECT_EQ(form.caption(result_label::kCalculatorLift), "");
    EXPECT_EQ(f.activeCalculatorField(), CalculatorField::None);
    f.handle([this] { f.Button1MouseDown(); });
    type(EditId::Edit8, "70"); // no field chosen since the run
    EXPECT_EQ(ewd(), "");
    enter(EditId::Edit8, "70");
    EXPECT_NE(ewd(), "");
    EXPECT_TRUE(form.messages.empty());
}

} // namespace
