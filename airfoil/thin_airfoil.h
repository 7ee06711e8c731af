#pragma once
// Thin-airfoil values of a contour, computed exactly instead of by the 11-station
// quadrature: the contour is scaled to chord fractions, both surfaces are
// interpolated on a fine cosine grid, and the zero-lift angle and the moment
// about the quarter chord follow from Glauert's integrals over the camber line,
// integrated in closed form between the points of two coarser grids (every
// second and every fourth point) and extrapolated to the limit of ever finer
// grids.
#include "airfoil/t_prof.h"

#include <vector>

namespace kalmora::airfoil {

// Number of intervals of the cosine grid on which the surfaces are sampled for
// the picture (the values take every second point).
inline constexpr int kCamberIntervals = 4000;

struct ThinAirfoil {
    long double zeroLiftAngle = 0;         // a0, degrees, from the chord line
    long double zeroMomentCoefficient = 0; // cm about the quarter chord
    // From the grid, percent of chord: largest thickness (first surface minus
    // second) and camber of largest magnitude, with their positions.
    long double maxThickness = 0;
    long double maxThicknessPosition = 0;
    long double maxCamber = 0;
    long double maxCamberPosition = 0;
    // The two surface points where the thickness is largest (chord fractions).
    TKoordinate thicknessTop, thicknessBottom;
    // The contour for a picture, in chord fractions: leading edge (the point of
    // smallest x) at x = 0, the farther trailing-edge point at x = 1, y scaled
    // alike; closed when one surface stopped short; a point less than 1/2000 of
    // the chord from the one before it left out.
    std::vector<TKoordinate> contour;
    // The camber line for a picture, at every 8th grid point, from the leading to
    // the trailing edge.
    std::vector<TKoordinate> camber;
};

// The exact values of a contour in file order (trailing edge, one surface, leading
// edge, other surface, trailing edge). Raises AirfoilError for a contour without
// a usable chord or surface, ArithmeticError for values beyond the number range.
// Without the picture only a0 and cm0 are set (the command line needs nothing
// else); they are the same as with it.
enum class ThinAirfoilPicture { With, Without };
ThinAirfoil EvaluateThinAirfoil(const std::vector<TKoordinate>& points,
                                ThinAirfoilPicture picture = ThinAirfoilPicture::With);

} // namespace kalmora::airfoil
