#pragma once
// The neutral point of a model with tail by three published methods, measured
// like the wing's own neutral point from the leading edge of the wing's root rib.
// Each reads the geometry records and neutralPoints.leverArm and raises
// ArithmeticError on a division by zero, an invalid operation or an overflow.
#include "calc/model_state.h"

namespace kalmora {

// leverArm = tailDistance - wing neutral point + tail neutral point (mm); uses
// the tail distance already stored in model.modelData.
void ComputeLeverArm(ModelState& model);

void ComputeNeutralPointSchenk(ModelState& model);
void ComputeNeutralPointAltenkirch(ModelState& model);
void ComputeNeutralPointRussow(ModelState& model);

// The intermediate values of the Schenk method, each a float32: the area ratio
// A, the aspect-ratio term B, the span factor q, x = 2 r / bw, the factor k and D.
struct SchenkTerms {
    float a = 0, b = 0, q = 0, x = 0, k = 0, d = 0;
};
SchenkTerms ComputeSchenkTerms(const ModelState& model);

// The factor k of the Schenk method for the lever arm relative to the wing's
// half span, x = 2 r / bw.
float SchenkFactor(float x);

} // namespace kalmora
