#pragma once
// The trim table: for twelve lift coefficients of the selected range, the CG
// position SP (mm), the decalage EWD (degrees), the stability margin Stabi (% of
// the wing's mean chord, against the Rußow neutral point), the flight speed Vx
// (m/s) and the Reynolds number (thousands), with the band of columns whose
// margin lies from 7 % to below 17 %.
#include "calc/model_state.h"

#include <functional>
#include <optional>

namespace kalmora {

struct TrimColumn {
    int column = 0;       // 1..12
    double caHeading = 0; // ca at full precision, for the heading row
    float ca = 0;
    float sp = 0;       // mm
    float ewd = 0;      // degrees
    float stabi = 0;    // %
    float vx = 0;       // m/s
    float reynolds = 0; // thousands
};

// Columns to highlight, first <= last, both within 1..12.
struct TrimBand {
    int first = 0, last = 0;
    bool operator==(const TrimBand&) const = default;
};

// The band from the column marks: m7 is one past the last pass below 7 %, m17
// the last pass below 17 % (0: none), in pass numbers o+1..o+12.
std::optional<TrimBand> TrimHighlight(int m7, int m17, int offset);

// Stores cm0, a0 and the weight (converted by the caller) and macLeadingEdge in
// the model, then computes the twelve columns in order and hands each to
// `column` as soon as it is computed, so that a fault in a later pass leaves the
// earlier columns delivered. Returns the band to highlight; a column whose
// margin is negative (CG behind the neutral point: unstable) is never part of it. Raises
// ArithmeticError on a zero aspect ratio, lever arm, mean chord or area, or a
// negative weight.
std::optional<TrimBand> ComputeTrimColumns(ModelState& model, double cm0, double a0, double weight,
                                           const std::function<void(const TrimColumn&)>& column);

} // namespace kalmora
