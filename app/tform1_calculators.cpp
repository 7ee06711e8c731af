// "Einzelwerte rechnen": SP, EWD and Stabi fields that compute each other.
#include "app/tform1.h"

#include "calc/calculators.h"
#include "calc/number_text.h"

namespace kalmora {

namespace {

std::string calculatorText(float value) {
    return FormatFixed(value, 4, 2).substr(0, 8);
}

} // namespace

// A mouse press makes the field the one that drives the others; emptying it is
// a change like any other and computes at once.
void TForm1::Edit8MouseDown() {
    activeCalculatorField_ = CalculatorField::Sp;
    form_.setText(EditId::Edit8, "");
}
void TForm1::Edit9MouseDown() {
    activeCalculatorField_ = CalculatorField::Ewd;
    form_.setText(EditId::Edit9, "");
}
void TForm1::Edit10MouseDown() {
    activeCalculatorField_ = CalculatorField::Stabi;
    form_.setText(EditId::Edit10, "");
}

// Writing the two results raises their change events; only the active field's
// handler computes, so the others return at once. Both results are computed
// before either is written, so a fault leaves both fields as they were.
void TForm1::writeCalculatorResult(EditId first, float a, EditId second, float b) {
    const std::string ta = calculatorText(a), tb = calculatorText(b);
    form_.setText(first, ta);
    form_.setText(second, tb);
}

void TForm1::Edit8change() {
    if (activeCalculatorField_ != CalculatorField::Sp) return;
    const CalculatorValues v = CalculateFromSp(model_, ParseDecimal(form_.text(EditId::Edit8)));
    writeCalculatorResult(EditId::Edit9, v.ewd, EditId::Edit10, v.stabi);
}

void TForm1::Edit9change() {
    if (activeCalculatorField_ != CalculatorField::Ewd) return;
    const CalculatorValues v = CalculateFromEwd(model_, ParseDecimal(form_.text(EditId::Edit9)));
    writeCalculatorResult(EditId::Edit8, v.sp, EditId::Edit10, v.stabi);
}

void TForm1::Edit10change() {
    if (activeCalculatorField_ != CalculatorField::Stabi) return;
    const CalculatorValues v = CalculateFromStabi(model_, ParseDecimal(form_.text(EditId::Edit10)));
    writeCalculatorResult(EditId::Edit8, v.sp, EditId::Edit9, v.ewd);
}

} // namespace kalmora
