// "Einzelwerte rechnen": SP, EWD and Stabi fields that compute each other.
#include "app/tform1.h"

#include "app/messages.h"
#include "calc/calculators.h"
#include "calc/number_text.h"
#include "calc/text_pattern.h"

#include <string>
#include <string_view>

namespace kalmora {

namespace {

std::string calculatorText(float value) {
    return FormatFixed(value, 4, 2).substr(0, 8);
}

// The trim table offers lift coefficients up to 2.3, more than any glider
// flies; a CG that needs more, or none at all or a negative one (at or ahead
// of the wing's own neutral point), is no state the model can be trimmed in,
// and the decalage worked out for it would mean nothing.
constexpr float kMaxTrimLift = 2.3f;
constexpr const char* kImpliedLift = "ca = %s";
constexpr const char* kUntrimmableAtCg =
    "Bei diesem Schwerpunkt ist das Modell nicht trimmbar (ca = %s, fliegbar über 0 bis 2,3).";
constexpr const char* kUntrimmableAtDecalage = "Bei dieser Einstellwinkeldifferenz ist das "
                                               "Modell nicht trimmbar (ca = %s, fliegbar über 0 "
                                               "bis 2,3).";

bool trimmable(float ca) {
    return ca > 0 && ca <= kMaxTrimLift;
}

std::string liftText(const char* pattern, float ca) {
    return FillPattern(pattern, {FormatFixed(ca, 1, 2)});
}

} // namespace

// A mouse press makes the field the one that drives the others; emptying it is
// a change like any other and computes at once.
void TForm1::Edit8MouseDown() {
    if (!activateCalculator(CalculatorField::Sp, true)) return;
    form_.setText(single_value_edit::kCg, "");
}
void TForm1::Edit9MouseDown() {
    if (!activateCalculator(CalculatorField::Ewd, true)) return;
    form_.setText(single_value_edit::kDecalage, "");
}
void TForm1::Edit10MouseDown() {
    if (!activateCalculator(CalculatorField::Stabi, true)) return;
    form_.setText(single_value_edit::kMargin, "");
}

// Reached by the keyboard, the field keeps its text (the window selects it, so
// typing replaces it); a message box here would come back with the focus.
void TForm1::Edit8Enter() {
    activateCalculator(CalculatorField::Sp, false);
}
void TForm1::Edit9Enter() {
    activateCalculator(CalculatorField::Ewd, false);
}
void TForm1::Edit10Enter() {
    activateCalculator(CalculatorField::Stabi, false);
}

bool TForm1::activateCalculator(CalculatorField field, bool tell) {
    activeCalculatorField_ = CalculatorField::None;
    refusedCalculatorField_ = CalculatorField::None;
    const char* refusal = nullptr;
    if (!resultsCurrent())
        refusal = kCalculatorNeedsRun;
    else if (field == CalculatorField::Ewd && model_.modelData.tailDistance == 0)
        refusal = kFlyingWingNoDecalage;
    if (!refusal) {
        activeCalculatorField_ = field;
        return true;
    }
    if (tell)
        form_.showMessage(refusal);
    else
        refusedCalculatorField_ = field;
    return false;
}

double TForm1::calculatorInput(EditId id) const {
    std::string text = form_.text(id);
    for (char& c : text)
        if (c == ',') c = '.';
    return ParseDecimal(text);
}

// Writing the two results raises their change events; only the active field's
// handler computes, so the others return at once. Both results are computed
// before either is written, so a fault leaves both fields as they were.
void TForm1::writeCalculatorResult(EditId first, float a, EditId second, float b) {
    const std::string ta = calculatorText(a), tb = calculatorText(b);
    form_.setText(first, ta);
    form_.setText(second, tb);
}

namespace {

// Whether the change of `field` should compute: the active field does; the first
// keystroke into a field refused on entering says why nothing happens.
bool computes(CalculatorField field, CalculatorField active, CalculatorField& refused,
              FormView& form) {
    if (refused == field) {
        refused = CalculatorField::None;
        form.showMessage(kCalculatorNeedsRun);
    }
    return active == field;
}

} // namespace

void TForm1::Edit8change() {
    if (!computes(CalculatorField::Sp, activeCalculatorField_, refusedCalculatorField_, form_))
        return;
    const double sp = calculatorInput(single_value_edit::kCg);
    if (model_.modelData.tailDistance == 0) {
        const CalculatorValues v = CalculateFlyingWingFromSp(model_, sp);
        const std::string stabi = calculatorText(v.stabi);
        form_.setCaption(result_label::kCalculatorLift, "");
        form_.setText(single_value_edit::kDecalage, "");
        form_.setText(single_value_edit::kMargin, stabi);
        return;
    }
    const CalculatorValues v = CalculateFromSp(model_, sp);
    if (!trimmable(v.ca)) {
        // The margin belongs to the CG whatever the lift; a decalage does not.
        const std::string stabi = calculatorText(v.stabi);
        form_.setCaption(result_label::kCalculatorLift, liftText(kUntrimmableAtCg, v.ca));
        form_.setText(single_value_edit::kDecalage, "");
        form_.setText(single_value_edit::kMargin, stabi);
        return;
    }
    writeCalculatorResult(single_value_edit::kDecalage, v.ewd, single_value_edit::kMargin, v.stabi);
    form_.setCaption(result_label::kCalculatorLift, liftText(kImpliedLift, v.ca));
}

void TForm1::Edit9change() {
    if (!computes(CalculatorField::Ewd, activeCalculatorField_, refusedCalculatorField_, form_))
        return;
    const CalculatorValues v =
        CalculateFromEwd(model_, calculatorInput(single_value_edit::kDecalage));
    if (!trimmable(v.ca)) {
        form_.setCaption(result_label::kCalculatorLift, liftText(kUntrimmableAtDecalage, v.ca));
        form_.setText(single_value_edit::kCg, "");
        form_.setText(single_value_edit::kMargin, "");
        return;
    }
    writeCalculatorResult(single_value_edit::kCg, v.sp, single_value_edit::kMargin, v.stabi);
    form_.setCaption(result_label::kCalculatorLift, liftText(kImpliedLift, v.ca));
}

void TForm1::Edit10change() {
    if (!computes(CalculatorField::Stabi, activeCalculatorField_, refusedCalculatorField_, form_))
        return;
    const double stabi = calculatorInput(single_value_edit::kMargin);
    if (model_.modelData.tailDistance == 0) {
        const CalculatorValues v = CalculateFlyingWingFromStabi(model_, stabi);
        const std::string sp = calculatorText(v.sp);
        form_.setCaption(result_label::kCalculatorLift, "");
        form_.setText(single_value_edit::kDecalage, "");
        form_.setText(single_value_edit::kCg, sp);
        return;
    }
    const CalculatorValues v = CalculateFromStabi(model_, stabi);
    if (!trimmable(v.ca)) {
        const std::string sp = calculatorText(v.sp);
        form_.setCaption(result_label::kCalculatorLift, liftText(kUntrimmableAtCg, v.ca));
        form_.setText(single_value_edit::kDecalage, "");
        form_.setText(single_value_edit::kCg, sp);
        return;
    }
    writeCalculatorResult(single_value_edit::kCg, v.sp, single_value_edit::kDecalage, v.ewd);
    form_.setCaption(result_label::kCalculatorLift, liftText(kImpliedLift, v.ca));
}

} // namespace kalmora
