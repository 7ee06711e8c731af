#pragma once
// The results page of "Drucken" and "Als PDF speichern…": the inputs as the
// controls show them, the results of the run they stand for (nothing when none
// does), in the language shown.
#include "calc/model_state.h"
#include "model/results.h"
#include "platform/canvas.h"
#include "platform/form_view.h"

namespace kalmora {

// Prints the page onto `page`. `results` are those of a complete run on the
// inputs now in `form`, or nothing; `state` gives the tail distance last
// converted and the range the table was computed for.
void PrintResults(const FormView& form, const ModelState& state, const CalculationResults* results,
                  PageCanvas& page);

} // namespace kalmora
