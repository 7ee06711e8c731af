#pragma once
// The masses beside a run's results: their balance on the run's geometry, the
// weight they give the trim table when none is typed, and their lines in the
// text report, in the language shown.
#include "model/mass_balance.h"
#include "model/masses.h"
#include "model/results.h"
#include "platform/form_view.h"

#include <optional>
#include <ostream>
#include <string>

namespace kalmora {

// The balance of the masses on the geometry and neutral points of a complete
// run; nothing without masses, without a complete run, or without an empty
// model (no components, no weighing).
std::optional<MassBalance> BalanceForRun(const std::optional<Masses>& masses,
                                         const std::optional<CalculationResults>& results);

// The trimmed model's weight into the empty weight field (an inputs' change:
// the next run computes the trim table with it). False when the field holds a
// weight the user typed, which stays.
bool FillWeightFromMasses(FormView& form, const MassBalance& balance);

// The lead's line in the language shown; empty when there is none.
std::string LeadLine(const MassBalance& balance);

// The masses' part of the text report.
void PrintMasses(const Masses& masses, const MassBalance& balance, std::ostream& out);

// The split of two ballast slots for the target loading, and the most loading
// they reach with the CG held.
inline constexpr const char* kSplitLine =
    "Für %s g/dm²: %s g Ballast, %s g in %s und %s g in %s (Schwerpunkt gehalten).";
inline constexpr const char* kSplitTooMuch =
    "Für %s g/dm²: %s g Ballast, %s g in %s und %s g in %s – mehr, als die Plätze fassen.";
inline constexpr const char* kSplitMost =
    "Höchstens %s g/dm² mit gehaltenem Schwerpunkt (%s g Ballast).";

// The name of a neutral point's method as the results show it ("nach Schenk").
const char* MethodName(NeutralPointMethod method);

} // namespace kalmora
