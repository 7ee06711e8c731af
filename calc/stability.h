#pragma once
// The stability policy: how far ahead of the neutral point the centre of
// gravity should lie, and which margins the trim table highlights. Screen,
// page, plan and report all take their figures from here.
#include <string>

namespace kalmora {

// Margins as fractions of the wing's mean chord: CG = neutral point − margin × MAC.
struct StabilityMargins {
    double slope = 0;   // slope soaring, the smaller margin (CG further aft)
    double thermal = 0; // thermal flying, the larger margin (CG further forward)
};

// A model with a tail, and a flying wing (which has far less to spare).
inline constexpr StabilityMargins kTailedMargins{0.08, 0.16};
inline constexpr StabilityMargins kFlyingWingMargins{0.04, 0.08};

constexpr StabilityMargins StabilityMarginsFor(bool withTail) {
    return withTail ? kTailedMargins : kFlyingWingMargins;
}

// The trim table highlights the columns whose margin lies from kBandLowPct %
// up to below kBandHighPct % of the mean chord.
inline constexpr double kBandLowPct = 7;
inline constexpr double kBandHighPct = 17;

// A margin as the whole percent the texts show ("8", "16").
std::string MarginPercent(double margin);

} // namespace kalmora
