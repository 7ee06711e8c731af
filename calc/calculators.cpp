/*
 * Solves the relations between CG position, decalage and stability margin from one known value.
 * The tail versions form the decalage factors first and then go through the lift coefficient;
 * CalculateFromEwd inverts the same linear relation. The entered value is rounded to float32
 * before use and later steps read the rounded fields, so the results fit the values returned.
 * Geometry, lever arm, neutral points and airfoil coefficients must already be in the state.
 */
#include "calc/calculators.h"

#include "calc/checked.h"

namespace kalmora {

DecalageFactors FormDecalageFactors(const ModelState& m) {
    const double lw = m.wingGeometry.aspectRatio;
    DecalageFactors f;
    f.f1 = f32((div(2.0, lw) + 1) * 9.119);
    f.f2 = f32(div(20.53, lw));
    // A span of 2000 mm over a lever arm of 1000 mm gives 2, so F3 = 4 / 16 + 2 = 2.25. A zero
    // lever arm raises.
    const double span = div(double(m.wingGeometry.span), double(m.neutralPoints.leverArm));
    f.f3 = f32(span * span / 16 + 2);
    return f;
}

namespace {

// ca from a CG position: the trim table's SP = (0.25 - cm0 / ca) cw + macLE solved for ca.
float liftFromSp(const ModelState& m, double sp) {
    // With cm0 = -0.05, cw = 200, macLE = 10 and sp = 80, ca = 10 / (70 - 50) = 0.5. A CG exactly
    // on the quarter chord makes the divisor zero and raises.
    const double cw = m.wingGeometry.meanChord;
    return f32(div(-double(m.airfoilCoefficients.cm0) * cw, (sp - m.macLeadingEdge) - 0.25 * cw));
}

float decalage(const ModelState& m, const DecalageFactors& f, double ca) {
    return f32((double(f.f1) * ca + m.airfoilCoefficients.a0) - double(f.f2) * f.f3 * ca);
}

// Positive while the CG lies ahead of the neutral point: russow = 100, sp = 80 and cw = 200 give
// 10 %.
float margin(const ModelState& m, double sp) {
    return f32(div(double(m.neutralPoints.russow) - sp, double(m.wingGeometry.meanChord)) * 100);
}

} // namespace

CalculatorValues CalculateFromSp(const ModelState& m, double spIn) {
    const DecalageFactors f = FormDecalageFactors(m);
    CalculatorValues v;
    v.sp = f32(spIn);
    v.ca = liftFromSp(m, v.sp);
    v.ewd = decalage(m, f, v.ca);
    v.stabi = margin(m, v.sp);
    return v;
}

CalculatorValues CalculateFromEwd(const ModelState& m, double ewdIn) {
    const DecalageFactors f = FormDecalageFactors(m);
    CalculatorValues v;
    v.ewd = f32(ewdIn);
    // An ewd equal to a0 gives ca = 0, and the division by ca below then raises.
    v.ca = f32(div(double(v.ewd) - m.airfoilCoefficients.a0, double(f.f1) - double(f.f2) * f.f3));
    const double cw = m.wingGeometry.meanChord;
    v.sp =
        f32((0.25 - div(double(m.airfoilCoefficients.cm0), double(v.ca))) * cw + m.macLeadingEdge);
    v.stabi = margin(m, v.sp);
    return v;
}

CalculatorValues CalculateFromStabi(const ModelState& m, double stabiIn) {
    const DecalageFactors f = FormDecalageFactors(m);
    CalculatorValues v;
    v.stabi = f32(stabiIn);
    // The margin is taken 0.00001 % above the entered one.
    v.sp = f32(double(m.neutralPoints.russow) -
               (0.00001 + v.stabi) * double(m.wingGeometry.meanChord) / 100);
    v.ca = liftFromSp(m, v.sp);
    v.ewd = decalage(m, f, v.ca);
    return v;
}

CalculatorValues CalculateFlyingWingFromSp(const ModelState& m, double spIn) {
    CalculatorValues v;
    v.sp = f32(spIn);
    v.stabi = f32(
        div(double(m.wingGeometry.neutralPoint) - v.sp, double(m.wingGeometry.meanChord)) * 100);
    return v;
}

CalculatorValues CalculateFlyingWingFromStabi(const ModelState& m, double stabiIn) {
    CalculatorValues v;
    v.stabi = f32(stabiIn);
    // The same 0.00001 % above the entered margin as with a tail.
    v.sp = f32(double(m.wingGeometry.neutralPoint) -
               (0.00001 + v.stabi) * double(m.wingGeometry.meanChord) / 100);
    return v;
}

} // namespace kalmora
