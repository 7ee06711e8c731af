#include "airfoil/thin_airfoil.h"

#include "calc/checked.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kalmora::airfoil {

namespace {

using Real = long double;
constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr int M = kCamberIntervals;

// A surface that ends this far (chord fraction) before the other one's trailing
// edge lost its last point; it is closed to the other surface's trailing edge.
constexpr Real kOpenContourGap = 0.02L;

// The cosine grid x = (1 - cos t) / 2, t = 0 ... pi, and for each interval the
// weight of its camber rise in a0 (degrees) and in cm. With the camber line
// straight between grid points, dz/dx is constant on an interval, and
//   a0 = -(1/pi) Int dz/dx (cos t - 1) dt,  cm = 1/2 Int dz/dx (cos 2t - cos t) dt
// integrate in closed form: (sin t - t) and (sin 2t / 2 - sin t) at its ends.
struct Grid {
    std::array<Real, M + 1> x;
    std::array<Real, M + 1> u; // sqrt(x) = sin(t / 2), the abscissa of the interpolation
    std::array<Real, M> a0Weight;
    std::array<Real, M> cmWeight;
};

const Grid& grid() {
    static const Grid g = [] {
        Grid r{};
        std::array<Real, M + 1> t{};
        for (int i = 0; i <= M; ++i) {
            t[i] = kPi * i / M;
            const Real half = std::sin(t[i] / 2);
            r.u[i] = half;
            r.x[i] = half * half; // (1 - cos t) / 2 without the cancellation near t = 0
        }
        r.x[M] = 1;
        r.u[M] = 1;
        const auto a = [](Real th) { return std::sin(th) - th; };
        const auto m = [](Real th) { return std::sin(2 * th) / 2 - std::sin(th); };
        for (int i = 0; i < M; ++i) {
            const Real dx = r.x[i + 1] - r.x[i];
            r.a0Weight[i] = -(a(t[i + 1]) - a(t[i])) / dx / kPi * (180 / kPi);
            r.cmWeight[i] = (m(t[i + 1]) - m(t[i])) / dx / 2;
        }
        return r;
    }();
    return g;
}

// A monotone piecewise cubic through (u, y) with rising u (Fritsch-Carlson
// slopes, shape-preserving ends): no overshoot between the points of a surface.
class MonotoneCubic {
  public:
    explicit MonotoneCubic(const std::vector<TKoordinate>& pts) {
        const std::size_t n = pts.size();
        x_.resize(n);
        u_.resize(n);
        y_.resize(n);
        d_.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            x_[i] = pts[i].x;
            u_[i] = std::sqrt(pts[i].x);
            y_[i] = pts[i].y;
        }
        if (n == 2) {
            d_[0] = d_[1] = (y_[1] - y_[0]) / (u_[1] - u_[0]);
            return;
        }
        std::vector<Real> h(n - 1), delta(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            h[i] = u_[i + 1] - u_[i];
            delta[i] = (y_[i + 1] - y_[i]) / h[i];
        }
        for (std::size_t i = 1; i + 1 < n; ++i) {
            if (delta[i - 1] * delta[i] <= 0) continue;
            const Real w1 = 2 * h[i] + h[i - 1];
            const Real w2 = h[i] + 2 * h[i - 1];
            d_[i] = (w1 + w2) / (w1 / delta[i - 1] + w2 / delta[i]);
        }
        d_[0] = endSlope(h[0], h[1], delta[0], delta[1]);
        d_[n - 1] = endSlope(h[n - 2], h[n - 3], delta[n - 2], delta[n - 3]);
    }

    // Values at the grid points; beyond the last point the last interval goes on
    // as a straight line in x.
    void sample(const Grid& g, std::vector<Real>& out) const {
        const std::size_t n = u_.size();
        std::size_t j = 0;
        const Real xLast = x_[n - 1];
        const Real tailSlope = (y_[n - 1] - y_[n - 2]) / (x_[n - 1] - x_[n - 2]);
        for (int k = 0; k <= M; ++k) {
            const Real u = g.u[k];
            if (g.x[k] >= xLast) {
                out[k] = y_[n - 1] + (g.x[k] - xLast) * tailSlope;
                continue;
            }
            while (j + 2 < n && u > u_[j + 1]) ++j;
            const Real h = u_[j + 1] - u_[j];
            const Real t = (u - u_[j]) / h;
            const Real t2 = t * t, t3 = t2 * t;
            out[k] = (2 * t3 - 3 * t2 + 1) * y_[j] + (t3 - 2 * t2 + t) * h * d_[j] +
                     (-2 * t3 + 3 * t2) * y_[j + 1] + (t3 - t2) * h * d_[j + 1];
        }
    }

  private:
    static Real endSlope(Real h0, Real h1, Real d0, Real d1) {
        Real d = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
        if ((d > 0) != (d0 > 0) || d0 == 0) return 0;
        if ((d0 > 0) != (d1 > 0) && std::fabs(d) > 3 * std::fabs(d0)) d = 3 * d0;
        return d;
    }

    std::vector<Real> x_, u_, y_, d_;
};

TKoordinate midpoint(const TKoordinate& a, const TKoordinate& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// The points from the leading edge along one surface with x rising strictly:
// a repeated or backward point (a doubled nose point, a wiggle) is left out.
std::vector<TKoordinate> surface(const std::vector<TKoordinate>& c, std::size_t le, int step) {
    std::vector<TKoordinate> s;
    s.push_back(c[le]);
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(le) + step;
         i >= 0 && i < static_cast<std::ptrdiff_t>(c.size()); i += step) {
        const TKoordinate& p = c[static_cast<std::size_t>(i)];
        if (p.x > s.back().x) s.push_back(p);
    }
    return s;
}

} // namespace

ThinAirfoil EvaluateThinAirfoil(const std::vector<TKoordinate>& points) {
    if (points.size() < 3) throw AirfoilError(kTooFewPoints);
    for (const auto& p : points) {
        checked(p.x);
        checked(p.y);
    }
    std::vector<TKoordinate> c = points;

    // Leading edge: the point of smallest x, of several the one farthest from the
    // trailing edge (the middle of the first and last point).
    const TKoordinate te0 = midpoint(c.front(), c.back());
    std::size_t le = 0;
    Real leDistance = -1;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Real dx = c[i].x - te0.x, dy = c[i].y - te0.y;
        const Real d = dx * dx + dy * dy;
        if (c[i].x < c[le].x || (c[i].x == c[le].x && d > leDistance)) {
            le = i;
            leDistance = d;
        }
    }
    if (le == 0 || le + 1 == c.size()) throw AirfoilError(kNoLeadingEdge);

    // An open contour, one surface stopping well short of the other's trailing
    // edge, lost its last point: it is closed to the other surface's end.
    const Real length = checked(std::max(c.front().x, c.back().x) - c[le].x);
    if (!(length > 0)) throw AirfoilError(kNoLeadingEdge);
    if (c.front().x - c.back().x > kOpenContourGap * length) {
        c.push_back(c.front());
    } else if (c.back().x - c.front().x > kOpenContourGap * length) {
        c.insert(c.begin(), c.back());
        ++le;
    }

    // Leading edge at x = 0, the chord along the x-axis to x = 1. A section drawn
    // at an angle was already turned onto its chord when it was read; the values
    // (camber too) are measured from the x-axis, as the quick method's are.
    const long double leadX = c[le].x;
    for (auto& p : c) p = {checked((p.x - leadX) / length), checked(p.y / length)};

    const std::vector<TKoordinate> first = surface(c, le, -1);
    const std::vector<TKoordinate> second = surface(c, le, +1);
    if (first.size() < 2) throw AirfoilError(kUpperSurfaceShort);
    if (second.size() < 2) throw AirfoilError(kLowerSurfaceShort);

    const Grid& g = grid();
    std::vector<Real> y1(M + 1), y2(M + 1);
    MonotoneCubic(first).sample(g, y1);
    MonotoneCubic(second).sample(g, y2);

    ThinAirfoil r;
    r.camber.resize(M + 1);
    Real a0 = 0, cm = 0, tMax = 0, xT = 0, fMax = 0, xF = 0;
    int kT = 0;
    Real zPrevious = (y1[0] + y2[0]) / 2;
    r.camber[0] = {g.x[0], zPrevious};
    for (int k = 0; k <= M; ++k) {
        const Real z = (y1[k] + y2[k]) / 2;
        const Real t = y1[k] - y2[k];
        if (t > tMax) {
            tMax = t;
            xT = g.x[k];
            kT = k;
        }
        if (std::fabs(z) > std::fabs(fMax)) {
            fMax = z;
            xF = g.x[k];
        }
        if (k > 0) {
            a0 += (z - zPrevious) * g.a0Weight[k - 1];
            cm += (z - zPrevious) * g.cmWeight[k - 1];
        }
        r.camber[k] = {g.x[k], z};
        zPrevious = z;
    }
    r.zeroLiftAngle = checked(a0);
    r.zeroMomentCoefficient = checked(cm);
    r.maxThickness = checked(tMax * 100);
    r.maxThicknessPosition = xT * 100;
    r.maxCamber = checked(fMax * 100);
    r.maxCamberPosition = xF * 100;
    r.thicknessTop = {g.x[kT], y1[kT]};
    r.thicknessBottom = {g.x[kT], y2[kT]};
    r.contour = std::move(c);
    return r;
}

} // namespace kalmora::airfoil
