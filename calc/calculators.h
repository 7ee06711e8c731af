#pragma once
// The single-value calculators: one of CG position SP (mm), decalage EWD
// (degrees) or stability margin Stabi (%) gives the other two, through the lift
// coefficient that links them, by the relations of one trim-table column. They
// use what the last calculation run left in the model state and raise
// ArithmeticError on a division by zero, an invalid operation or an overflow.
#include "calc/model_state.h"

namespace kalmora {

struct CalculatorValues {
    float sp = 0;    // mm
    float ewd = 0;   // degrees
    float stabi = 0; // %
    float ca = 0;
};

// The factors of EWD = F1 ca + a0 - F2 F3 ca, each a float32.
struct DecalageFactors {
    float f1 = 0, f2 = 0, f3 = 0;
};
DecalageFactors FormDecalageFactors(const ModelState& model);

CalculatorValues CalculateFromSp(const ModelState& model, double sp);
CalculatorValues CalculateFromEwd(const ModelState& model, double ewd);
CalculatorValues CalculateFromStabi(const ModelState& model, double stabi);

// A flying wing has no tail and so no decalage: SP and Stabi give each other
// against the wing's own neutral point (ewd and ca stay 0).
CalculatorValues CalculateFlyingWingFromSp(const ModelState& model, double sp);
CalculatorValues CalculateFlyingWingFromStabi(const ModelState& model, double stabi);

} // namespace kalmora
