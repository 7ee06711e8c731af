#pragma once
// A V-tail seen as the horizontal and vertical tail it replaces: its areas split
// by the V angle Γ, the tail volumes, the design rule from wanted areas to a
// V-tail, and the flat tail the handbook neutral-point methods take for it.
#include "calc/model_state.h"

namespace kalmora {

// A V-tail of area S (both panels, measured along them) at Γ.
struct VTailAreas {
    double horizontal = 0; // S·cos²Γ, the effective horizontal area
    double vertical = 0;   // S·sin²Γ, the effective vertical area
    double projected = 0;  // S·cosΓ, seen from above
};
VTailAreas SplitVTailArea(double area, double dihedralDeg);

// The V-tail that does the work of a horizontal tail of area sh and a vertical
// one of area sv: S = sh + sv at Γ = atan √(sv / sh). Nothing sensible for
// sh ≤ 0 or sv < 0: the area is then 0.
struct VTailDesign {
    double area = 0;        // both panels, the unit of sh and sv
    double dihedralDeg = 0; // Γ
};
VTailDesign DesignVTail(double sh, double sv);

// V̄_h = S_h · l_h / (S_w · c_w) and V̄_v = S_v · l_v / (S_w · b_w): areas in one
// unit, lengths in another; 0 where the wing has no area, chord or span.
double HorizontalTailVolume(double tailArea, double leverArm, double wingArea, double wingMac);
double VerticalTailVolume(double finArea, double leverArm, double wingArea, double wingSpan);

// The flat tail that stands for a V-tail in the handbook methods: every span,
// chord and sweep of the working rib table × cosΓ (float32 stores), so that its
// area is S·cos²Γ. At Γ = 0 the table is left as it is.
void ScaleToFlatEquivalent(Planform& p, double dihedralDeg);

} // namespace kalmora
