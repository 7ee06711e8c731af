#pragma once
// What the airfoil window ("Profil") shows: the drawing of the section, the
// table of the quick and the exact values, and the hint when they differ. Made
// by the handlers; the front ends only show it.
#include "platform/recording.h"

#include <string>

namespace kalmora {

struct AirfoilView {
    std::string fileName; // the loaded file, empty when none is
    // The table, texts as shown: a0 in degrees, cm0.
    std::string quickA0, quickCm0; // "Schnellverfahren (11 Stellen)"
    std::string exactA0, exactCm0; // "Profiltheorie (exakt)", empty when not computable
    // Shown in the window when not empty (never as a message box); a warning
    // (values differ, a file refused) stands out, a plain note does not.
    std::string hint;
    bool hintIsWarning = false;
    // Whether "Exakte Werte übernehmen" can be used.
    bool canApply = false;
    // The section to scale (kAirfoilDrawingWidth x kAirfoilDrawingHeight).
    RecordingCanvas drawing;
};

} // namespace kalmora
