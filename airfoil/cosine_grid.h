#pragma once
// The cosine grid on which the exact thin-airfoil values sample the camber line,
// with the weights of its intervals. It is worked out once, at build time, into
// a table (kCosineGrid), so that evaluating an airfoil starts at once.
#include "airfoil/thin_airfoil.h"

#include <array>

namespace kalmora::airfoil {

// The cosine grid x = (1 - cos t) / 2, t = 0 ... pi, and for each interval the
// weight of its camber rise in a0 (degrees) and in cm. With the camber line
// straight between grid points, dz/dx is constant on an interval, and
//   a0 = -(1/pi) Int dz/dx (cos t - 1) dt,  cm = 1/2 Int dz/dx (cos 2t - cos t) dt
// integrate in closed form: (sin t - t) and (sin 2t / 2 - sin t) at its ends.
struct CosineGrid {
    std::array<double, kCamberIntervals + 1> x;
    std::array<double, kCamberIntervals + 1> u; // sqrt(x) = sin(t / 2)
    std::array<double, kCamberIntervals> a0Weight;
    std::array<double, kCamberIntervals> cmWeight;
};

// Works the grid out (what the table holds).
void ComputeCosineGrid(CosineGrid& grid);

// The table, made by airfoil/generate/make_cosine_grid.cpp when the program is built.
extern const CosineGrid kCosineGrid;

} // namespace kalmora::airfoil
