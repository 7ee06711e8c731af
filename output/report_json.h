#pragma once
// The JSON report's semantic part: the typed results as numbers, each the
// float (or double) the program computed, in the shortest form that reads
// back to it. What the window shows rounds these.
#include "model/mass_balance.h"
#include "model/results.h"

#include <nlohmann/json.hpp>

namespace kalmora {

inline constexpr const char* kReportSchema = "kalmora-report/2";

// A stored float as the JSON number with the fewest digits that reads back to
// it: the double nearest to the float's shortest decimal form, which the JSON
// writer prints with those digits (60.774952, not 60.77495193481445).
nlohmann::ordered_json ShortestJson(float value);

// "results": geometry, neutral points, spread, trim columns, margins.
nlohmann::ordered_json ResultsJson(const CalculationResults& results);

// "lattice": the vortex-lattice result (neutral point in mm, lift slope per
// radian on the wing's area, panels of both halves), null when the run stopped
// before it, null figures with the reason when the lattice refused the model.
nlohmann::ordered_json LatticeJson(const LatticeResult& lattice);

// "masses": the empty model (or the weighing's), its margins and loadings, the
// lead with its line (`leadLine`, in the language of the report), the ballast
// combinations, the split of two slots and the FAI flags.
nlohmann::ordered_json MassesJson(const MassBalance& balance, const std::string& leadLine);

} // namespace kalmora
