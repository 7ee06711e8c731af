#include "airfoil/cosine_grid.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace kalmora::airfoil {

namespace {

constexpr double kPi = std::numbers::pi;

// The grid of m intervals: t, x and u at its points, and the weights of its
// intervals when a0 and cm are given.
void grid(int m, double* x, double* u, double* a0, double* cm) {
    // One sine and cosine of the half angle per point gives the rest:
    // sin t = 2 s c, cos t = c² - s², sin 2t = 2 sin t cos t.
    std::vector<double> t(m + 1), xs(m + 1), sinT(m + 1), sin2T(m + 1);
    for (int i = 0; i <= m; ++i) {
        t[i] = kPi * i / m;
        const double s = std::sin(t[i] / 2), c = std::cos(t[i] / 2);
        xs[i] = s * s; // (1 - cos t) / 2 without the cancellation near t = 0
        if (u) u[i] = s;
        sinT[i] = 2 * s * c;
        sin2T[i] = 2 * sinT[i] * (c * c - s * s);
    }
    xs[m] = 1;
    if (u) u[m] = 1;
    sinT[m] = 0;
    sin2T[m] = 0;
    if (x)
        for (int i = 0; i <= m; ++i) x[i] = xs[i];
    if (!a0) return;
    for (int i = 0; i < m; ++i) {
        const double dx = xs[i + 1] - xs[i];
        const double a = (sinT[i + 1] - t[i + 1]) - (sinT[i] - t[i]);
        const double c = (sin2T[i + 1] / 2 - sinT[i + 1]) - (sin2T[i] / 2 - sinT[i]);
        a0[i] = -a / dx / kPi * (180 / kPi);
        cm[i] = c / dx / 2;
    }
}

} // namespace

void ComputeCosineGrid(CosineGrid& r) {
    grid(kCamberIntervals, r.x.data(), r.u.data(), nullptr, nullptr);
    grid(kHalfIntervals, nullptr, nullptr, r.a0Half.data(), r.cmHalf.data());
    grid(kQuarterIntervals, nullptr, nullptr, r.a0Quarter.data(), r.cmQuarter.data());
}

} // namespace kalmora::airfoil
