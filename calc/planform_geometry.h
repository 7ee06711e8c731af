#pragma once
// Area, aspect ratio, mean aerodynamic chord and neutral point of the surface in
// the working rib table, in closed form over its trapezoids.
#include "calc/model_state.h"

namespace kalmora {

// Works on model.planform (trapezoidCount 1..4, slots 0..n) and writes the
// trapezoid terms, the working integrals and the geometry record that
// model.currentSurface selects (1: wing, 0: tail). Raises ArithmeticError on a
// zero area, two ribs at the same span position or an overflow; the fields
// stored before the fault keep their new values.
void ComputePlanformGeometry(ModelState& model);

} // namespace kalmora
