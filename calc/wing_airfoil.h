#pragma once
// The wing's zero-lift angle and zero-moment coefficient from the airfoils of
// its ribs and the washout along the span, for a wing whose sections differ
// (one airfoil at the root, another at the tip):
//
//   a0 of the wing (against the root chord) = ∫ (a0(y) + w(y)) · c(y) dy / S
//   cm0 of the wing                         = ∫ cm0(y) · c(y)² dy / (S · MAC)
//
// with w the washout at y (nose down positive, 0 at the root) and, over one
// half of the wing, S = ∫ c dy and S · MAC = ∫ c² dy. Between the sections of a
// trapezoid a0, cm0, the washout and the chord all vary linearly, as the ribs
// take them; the integrands are then polynomials of at most third degree in y,
// which Simpson's rule integrates exactly.
#include "calc/planform_geometry.h"

#include <vector>

namespace kalmora {

// The values of one section's airfoil: zero-lift angle (degrees, from the
// chord line) and zero-moment coefficient about the quarter chord.
struct SectionAirfoil {
    double a0 = 0;
    double cm0 = 0;
};

struct WingAirfoilValues {
    double a0 = 0;  // degrees, against the root chord
    double cm0 = 0; // about the quarter chord of the mean aerodynamic chord
};

// `stations` root first (half span and chord in mm), `airfoils` one per
// station, `washout` per trapezoid: degrees of twist added from its inner to
// its outer rib, nose down (a shorter list repeats its last entry, none is 0).
// Raises ArithmeticError for a wing without area or with fewer than two
// stations or airfoils.
WingAirfoilValues WingAirfoilFromSections(const std::vector<Station>& stations,
                                          const std::vector<SectionAirfoil>& airfoils,
                                          const std::vector<double>& washout);

} // namespace kalmora
