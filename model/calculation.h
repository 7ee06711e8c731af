#pragma once
// "Rechnen" without a window: the typed model in, the typed results out. The
// steps, their float32 stores and their writes into the model state are those
// the window has always shown; every view (screen, page, plan, text report,
// JSON) formats what this returns.
#include "calc/errors.h"
#include "calc/model_state.h"
#include "lattice/vortex_lattice.h"
#include "model/model.h"
#include "model/results.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kalmora {

// A failure of the run after its inputs were accepted.
inline constexpr const char* kInputError = "Fehler bei den Eingabewerten!";
// A number that is not well formed, with the field it stands in ("Flügel,
// Endrippe, Spannweite").
inline constexpr const char* kNotANumber = "%s: „%s“ ist keine Zahl.";

// The inputs refused as a whole, before anything is read: the model state is
// left as it was. A number that is not well formed comes with its field, to be
// named in the language the message is shown in.
class CalculationRefused : public KalmoraError {
  public:
    explicit CalculationRefused(const std::string& message) : KalmoraError(message) {}
    explicit CalculationRefused(MalformedNumber malformed);
    const std::optional<MalformedNumber>& malformed() const { return malformed_; }

  private:
    std::optional<MalformedNumber> malformed_;
};

// One run over `model` with the trim table for `liftRange` (kRange01To12, ...),
// working in `state` as the window's run does. Raises CalculationRefused for
// inputs refused as a whole (empty or out-of-range trapezoid count, a number
// that is not one) and lets any other error of those checks through. A failure
// after that ends the run: the results then hold what was computed up to it
// (`reached`) and the message (`failure`), and are not `complete`.
CalculationResults Calculate(const AircraftModel& model, std::int32_t liftRange, ModelState& state);

// The neutral points of the model state (each method's, with its CG positions
// and the spread) into `r`, with the geometry and the lattice's result.
void CollectNeutralPoints(const ModelState& state, CalculationResults& r);

// The surfaces a run's lattice solves: the wing, and the tail at its distance
// and height unless the model is a flying wing. Raises where the run would.
struct LatticeSurfaces {
    LatticeSurface wing;
    std::optional<LatticeSurface> tail;
};
LatticeSurfaces LatticeSurfacesOf(const AircraftModel& model);

} // namespace kalmora
