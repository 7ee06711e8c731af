#include "airfoil/thin_airfoil.h"

#include "calc/checked.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kalmora::airfoil {

namespace {

// Double throughout: the sums of a few thousand terms keep far more digits than
// the four the values are shown with, and run several times faster than long
// double on the x87 unit (the command line evaluates one file in a few tens of
// microseconds).
using Real = double;
constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr int M = kCamberIntervals;
// Every how many grid points the camber line of the picture takes one.
constexpr int kCamberPictureStep = 8;
static_assert(M % kCamberPictureStep == 0);

// A surface that ends this far (chord fraction) before the other one's trailing
// edge lost its last point; it is closed to the other surface's trailing edge.
constexpr Real kOpenContourGap = 0.02;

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
        // One sine and cosine of the half angle per point gives the rest:
        // sin t = 2 s c, cos t = c² - s², sin 2t = 2 sin t cos t.
        std::array<Real, M + 1> t{}, sinT{}, sin2T{};
        for (int i = 0; i <= M; ++i) {
            t[i] = kPi * i / M;
            const Real s = std::sin(t[i] / 2), c = std::cos(t[i] / 2);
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
            const Real dx = r.x[i + 1] - r.x[i];
            const Real a = (sinT[i + 1] - t[i + 1]) - (sinT[i] - t[i]);
            const Real m = (sin2T[i + 1] / 2 - sinT[i + 1]) - (sin2T[i] / 2 - sinT[i]);
            r.a0Weight[i] = -a / dx / kPi * (180 / kPi);
            r.cmWeight[i] = m / dx / 2;
        }
        return r;
    }();
    return g;
}

// A monotone piecewise cubic through (u, y) with u = sqrt(x) rising (Fritsch-
// Carlson slopes, shape-preserving ends): no overshoot between the points of a
// surface, and the round nose becomes a smooth curve in u. The slopes are
// computed only for the intervals that grid points fall into, so a surface of
// many thousand points costs little more than the grid.
// A surface point in chord fractions; double is plenty for coordinates that
// files give to six or seven digits, and halves the memory of large contours.
struct SurfacePoint {
    double x, y;
};

class MonotoneCubic {
  public:
    explicit MonotoneCubic(const std::vector<SurfacePoint>& pts) : p_(pts) {}

    // Values at the grid points; beyond the last point the last interval goes
    // on as a straight line in x. Each interval's cubic is set up once and
    // evaluated at all its grid points in one tight loop.
    void sample(const Grid& g, std::vector<double>& out) const {
        const std::size_t n = p_.size();
        const Real xLast = p_[n - 1].x;
        const Real tailSlope = (p_[n - 1].y - p_[n - 2].y) / (p_[n - 1].x - p_[n - 2].x);
        int k = 0;
        for (std::size_t j = 0; j + 1 < n && k <= M && g.x[k] < xLast; ++j) {
            // The grid points of interval j: up to its right end, and everything
            // before the last point for the last interval.
            const Real right = j + 2 == n ? xLast : p_[j + 1].x;
            int end = k;
            while (end <= M && g.x[end] < xLast && g.x[end] <= right) ++end;
            if (end == k) continue;
            // The cubic in Horner form over t = (u - u0) / h: y0 + t (c1 + t (c2 + t c3)).
            const Real u0 = u(j), h = u(j + 1) - u0;
            const Real m0 = h * slopeAt(j), m1 = h * slopeAt(j + 1);
            const Real y0 = p_[j].y, dy = p_[j + 1].y - y0;
            const Real invH = 1 / h, c1 = m0, c2 = 3 * dy - 2 * m0 - m1, c3 = m0 + m1 - 2 * dy;
            for (int i = k; i < end; ++i) {
                const Real t = (g.u[i] - u0) * invH;
                out[i] = y0 + t * (c1 + t * (c2 + t * c3));
            }
            k = end;
        }
        for (; k <= M; ++k) out[k] = p_[n - 1].y + (g.x[k] - xLast) * tailSlope;
    }

  private:
    Real u(std::size_t i) const { return std::sqrt(p_[i].x); }
    // Width and secant slope of interval i.
    Real width(std::size_t i) const { return u(i + 1) - u(i); }
    Real secant(std::size_t i) const { return (p_[i + 1].y - p_[i].y) / width(i); }

    Real slopeAt(std::size_t i) const {
        const std::size_t n = p_.size();
        if (n == 2) return secant(0);
        if (i == 0) return endSlope(width(0), width(1), secant(0), secant(1));
        if (i == n - 1) return endSlope(width(n - 2), width(n - 3), secant(n - 2), secant(n - 3));
        const Real before = secant(i - 1), after = secant(i);
        if (before * after <= 0) return 0;
        const Real w1 = 2 * width(i) + width(i - 1);
        const Real w2 = width(i) + 2 * width(i - 1);
        return (w1 + w2) / (w1 / before + w2 / after);
    }

    static Real endSlope(Real h0, Real h1, Real d0, Real d1) {
        Real d = ((2 * h0 + h1) * d0 - h0 * d1) / (h0 + h1);
        if ((d > 0) != (d0 > 0) || d0 == 0) return 0;
        if ((d0 > 0) != (d1 > 0) && std::fabs(d) > 3 * std::fabs(d0)) d = 3 * d0;
        return d;
    }

    const std::vector<SurfacePoint>& p_;
};

// The first grid point of the largest thickness y1 - y2, 0 when there is none.
int largestThickness(const std::vector<double>& y1, const std::vector<double>& y2) {
    int best = 0;
    Real largest = 0;
    for (int k = 0; k <= M; ++k) {
        const Real t = y1[k] - y2[k];
        if (t > largest) {
            largest = t;
            best = k;
        }
    }
    return best;
}

// The first grid point of the largest |z|.
int largestMagnitude(const std::vector<double>& z) {
    int best = 0;
    Real largest = std::fabs(z[0]);
    for (int k = 1; k <= M; ++k)
        if (std::fabs(z[k]) > largest) {
            largest = std::fabs(z[k]);
            best = k;
        }
    return best;
}

TKoordinate midpoint(const TKoordinate& a, const TKoordinate& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// A contour in file order with an optional closing point before its first or
// after its last point, read in chord fractions: x from the leading edge on,
// both scaled by the chord.
class ChordView {
  public:
    ChordView(const std::vector<TKoordinate>& points, long double leadX, long double scale)
        : points_(points), leadX_(leadX), scale_(scale) {}
    void closeBefore(const TKoordinate& p) { before_ = p, hasBefore_ = true; }
    void closeAfter(const TKoordinate& p) { after_ = p, hasAfter_ = true; }
    std::size_t size() const { return points_.size() + hasBefore_ + hasAfter_; }
    // Index i of the closed contour.
    TKoordinate at(std::size_t i) const {
        const TKoordinate& p = hasBefore_ && i == 0           ? before_
                               : hasAfter_ && i + 1 == size() ? after_
                                                              : points_[i - hasBefore_];
        return {checked((p.x - leadX_) * scale_), checked(p.y * scale_)};
    }
    std::size_t shift() const { return hasBefore_ ? 1 : 0; }

  private:
    const std::vector<TKoordinate>& points_;
    long double leadX_, scale_;
    TKoordinate before_{}, after_{};
    bool hasBefore_ = false, hasAfter_ = false;
};

// The points from the leading edge along one surface with x rising strictly:
// a repeated or backward point (a doubled nose point, a wiggle) is left out.
std::vector<SurfacePoint> surface(const ChordView& c, std::size_t le, int step) {
    std::vector<SurfacePoint> s;
    s.reserve(step < 0 ? le + 1 : c.size() - le);
    const TKoordinate nose = c.at(le);
    s.push_back({0, static_cast<double>(nose.y)});
    for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(le) + step;
         i >= 0 && i < static_cast<std::ptrdiff_t>(c.size()); i += step) {
        const TKoordinate p = c.at(static_cast<std::size_t>(i));
        const double x = static_cast<double>(p.x);
        if (x > s.back().x) s.push_back({x, static_cast<double>(p.y)});
    }
    return s;
}

// The closed contour for a picture: a point closer than this (chord fractions)
// to the one kept before it adds nothing that can be seen.
constexpr long double kPictureStep = 1.0L / 2000;

std::vector<TKoordinate> pictureContour(const ChordView& c, std::size_t le) {
    std::vector<TKoordinate> out;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const TKoordinate p = c.at(i);
        if (!out.empty() && i != le && i + 1 != c.size() &&
            std::fabs(p.x - out.back().x) + std::fabs(p.y - out.back().y) < kPictureStep)
            continue;
        out.push_back(p);
    }
    return out;
}

} // namespace

ThinAirfoil EvaluateThinAirfoil(const std::vector<TKoordinate>& points) {
    if (points.size() < 3) throw AirfoilError(kTooFewPoints);
    for (const auto& p : points) {
        checked(p.x);
        checked(p.y);
    }
    const std::vector<TKoordinate>& c = points;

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

    // Leading edge at x = 0, the chord along the x-axis to x = 1. A section drawn
    // at an angle was already turned onto its chord when it was read; the values
    // (camber too) are measured from the x-axis, as the quick method's are.
    const Real length = checked(std::max(c.front().x, c.back().x) - c[le].x);
    if (!(length > 0)) throw AirfoilError(kNoLeadingEdge);
    ChordView view(c, c[le].x, checked(1 / length));
    // An open contour, one surface stopping well short of the other's trailing
    // edge, lost its last point: it is closed to the other surface's end.
    if (c.front().x - c.back().x > kOpenContourGap * length)
        view.closeAfter(c.front());
    else if (c.back().x - c.front().x > kOpenContourGap * length)
        view.closeBefore(c.back());
    le += view.shift();

    const std::vector<SurfacePoint> first = surface(view, le, -1);
    const std::vector<SurfacePoint> second = surface(view, le, +1);
    if (first.size() < 2) throw AirfoilError(kUpperSurfaceShort);
    if (second.size() < 2) throw AirfoilError(kLowerSurfaceShort);

    const Grid& g = grid();
    std::vector<double> y1(M + 1), y2(M + 1);
    MonotoneCubic(first).sample(g, y1);
    MonotoneCubic(second).sample(g, y2);

    ThinAirfoil r;
    const int kT = largestThickness(y1, y2);
    const Real tMax = y1[kT] - y2[kT], xT = g.x[kT];
    r.thicknessTop = {g.x[kT], y1[kT]};
    r.thicknessBottom = {g.x[kT], y2[kT]};
    // y1 becomes the camber line.
    for (int k = 0; k <= M; ++k) y1[k] = (y1[k] + y2[k]) / 2;
    const int kF = largestMagnitude(y1);
    const Real fMax = y1[kF], xF = g.x[kF];
    // The integrals as sums over the intervals, in four independent partial
    // sums so that the additions need not wait for each other.
    static_assert(M % 4 == 0);
    std::array<Real, 4> a0Part{}, cmPart{};
    for (int k = 0; k < M; k += 4)
        for (int q = 0; q < 4; ++q) {
            const Real dz = y1[k + q + 1] - y1[k + q];
            a0Part[q] += dz * g.a0Weight[k + q];
            cmPart[q] += dz * g.cmWeight[k + q];
        }
    const Real a0 = (a0Part[0] + a0Part[1]) + (a0Part[2] + a0Part[3]);
    const Real cm = (cmPart[0] + cmPart[1]) + (cmPart[2] + cmPart[3]);
    r.camber.reserve(M / kCamberPictureStep + 1);
    for (int k = 0; k <= M; k += kCamberPictureStep) r.camber.push_back({g.x[k], y1[k]});
    r.zeroLiftAngle = checked(a0);
    r.zeroMomentCoefficient = checked(cm);
    r.maxThickness = checked(tMax * 100);
    r.maxThicknessPosition = xT * 100;
    r.maxCamber = checked(fMax * 100);
    r.maxCamberPosition = xF * 100;
    r.contour = pictureContour(view, le);
    return r;
}

} // namespace kalmora::airfoil
