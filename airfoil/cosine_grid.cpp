#include "airfoil/cosine_grid.h"

#include <cmath>
#include <numbers>

namespace kalmora::airfoil {

void ComputeCosineGrid(CosineGrid& r) {
    constexpr int M = kCamberIntervals;
    constexpr double kPi = std::numbers::pi;
    // One sine and cosine of the half angle per point gives the rest:
    // sin t = 2 s c, cos t = c² - s², sin 2t = 2 sin t cos t.
    std::array<double, M + 1> t{}, sinT{}, sin2T{};
    for (int i = 0; i <= M; ++i) {
        t[i] = kPi * i / M;
        const double s = std::sin(t[i] / 2), c = std::cos(t[i] / 2);
        r.u[i] = s;
        r.x[i] = s * s; // (1 - cos t) / 2 without the cancellation near t = 0
        sinT[i] = 2 * s * c;
        sin2T[i] = 2 * sinT[i] * (c * c - s * s);
    }
    r.x[M] = 1;
    r.u[M] = 1;
    sinT[M] = 0;
    sin2T[M] = 0;
    for (int i = 0; i < M; ++i) {
        const double dx = r.x[i + 1] - r.x[i];
        const double a = (sinT[i + 1] - t[i + 1]) - (sinT[i] - t[i]);
        const double m = (sin2T[i + 1] / 2 - sinT[i + 1]) - (sin2T[i] / 2 - sinT[i]);
        r.a0Weight[i] = -a / dx / kPi * (180 / kPi);
        r.cmWeight[i] = m / dx / 2;
    }
}

} // namespace kalmora::airfoil
