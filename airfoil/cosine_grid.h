#pragma once
// The cosine grid on which the exact thin-airfoil values sample the camber line,
// with the weights of its intervals. It is worked out once, at build time, into
// a table (kCosineGrid), so that evaluating an airfoil starts at once.
#include "airfoil/thin_airfoil.h"

#include <array>

namespace kalmora::airfoil {

// The cosine grid x = (1 - cos t) / 2, t = 0 ... pi, of kCamberIntervals
// intervals, on which the surfaces are sampled; and the weights of the
// intervals of the grids of half and a quarter as many intervals (every second
// and every fourth point) in a0 (degrees) and in cm. With the camber line
// straight between grid points, dz/dx is constant on an interval, and
//   a0 = -(1/pi) Int dz/dx (cos t - 1) dt,  cm = 1/2 Int dz/dx (cos 2t - cos t) dt
// integrate in closed form: (sin t - t) and (sin 2t / 2 - sin t) at its ends.
// The sums on the two coarser grids converge with the square of the interval
// width, so (4 S_half - S_quarter) / 3 is far closer to the limit than either
// (and than the sum on the full grid).
inline constexpr int kHalfIntervals = kCamberIntervals / 2;
inline constexpr int kQuarterIntervals = kCamberIntervals / 4;
static_assert(kCamberIntervals % 4 == 0);

struct CosineGrid {
    std::array<double, kCamberIntervals + 1> x;
    std::array<double, kCamberIntervals + 1> u; // sqrt(x) = sin(t / 2)
    std::array<double, kHalfIntervals> a0Half, cmHalf;
    std::array<double, kQuarterIntervals> a0Quarter, cmQuarter;
};

// Works the grid out (what the table holds).
void ComputeCosineGrid(CosineGrid& grid);

// The table, made by airfoil/generate/make_cosine_grid.cpp when the program is built.
extern const CosineGrid kCosineGrid;

} // namespace kalmora::airfoil
