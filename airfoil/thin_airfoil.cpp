#include "airfoil/thin_airfoil.h"

#include "airfoil/cosine_grid.h"

#include "calc/checked.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace kalmora::airfoil {

namespace {

// Double throughout: the sums of a few thousand terms keep far more digits than
// the four the values are shown with, and run several times faster than long
// double on the x87 unit (the command line evaluates one file in a few tens of
// microseconds).
using Real = double;
constexpr int M = kCamberIntervals;
// Every how many grid points the camber line of the picture takes one.
constexpr int kCamberPictureStep = 8;
static_assert(M % kCamberPictureStep == 0);

// A surface that ends this far (chord fraction) before the other one's trailing
// edge lost its last point; it is closed to the other surface's trailing edge.
constexpr Real kOpenContourGap = 0.02;

using Grid = CosineGrid;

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

    // Values at grid points; beyond the last point the last interval goes on
    // as a straight line in x. Each interval's cubic is set up once and
    // evaluated at all its grid points in one tight loop.
    // Every `stride`-th grid point (out[i] is the value at grid point i * stride).
    void sample(const Grid& g, double* out, int stride) const {
        const std::size_t n = p_.size();
        const Real xLast = p_[n - 1].x;
        const Real tailSlope = (p_[n - 1].y - p_[n - 2].y) / (p_[n - 1].x - p_[n - 2].x);
        const int count = M / stride + 1;
        const double* const gx = g.x.data();
        const double* const gu = g.u.data();
        int k = 0;
        std::size_t slopeIndex = 0;
        Real slopeNext = 0;
        for (std::size_t j = 0; j + 1 < n && k < count && gx[k * stride] < xLast; ++j) {
            // The grid points of interval j: up to its right end, and everything
            // before the last point for the last interval.
            const Real right = j + 2 == n ? xLast : p_[j + 1].x;
            int end = k;
            while (end < count && gx[end * stride] < xLast && gx[end * stride] <= right) ++end;
            if (end == k) continue;
            // The cubic in Horner form over t = (u - u0) / h: y0 + t (c1 + t (c2 + t c3)).
            // The slope at the interval's start is the previous interval's end
            // slope when the intervals follow each other.
            const Real u0 = u(j), h = u(j + 1) - u0;
            const Real s0 = j > 0 && slopeIndex == j ? slopeNext : slopeAt(j);
            slopeNext = slopeAt(j + 1);
            slopeIndex = j + 1;
            const Real m0 = h * s0, m1 = h * slopeNext;
            const Real y0 = p_[j].y, dy = p_[j + 1].y - y0;
            const Real invH = 1 / h, c1 = m0, c2 = 3 * dy - 2 * m0 - m1, c3 = m0 + m1 - 2 * dy;
            for (int i = k; i < end; ++i) {
                const Real t = (gu[i * stride] - u0) * invH;
                out[i] = y0 + t * (c1 + t * (c2 + t * c3));
            }
            k = end;
        }
        for (; k < count; ++k) out[k] = p_[n - 1].y + (gx[k * stride] - xLast) * tailSlope;
    }

  private:
    Real u(std::size_t i) const { return std::sqrt(p_[i].x); }
    // Width and secant slope of interval i.
    Real width(std::size_t i) const { return u(i + 1) - u(i); }
    Real secant(std::size_t i) const { return (p_[i + 1].y - p_[i].y) / width(i); }

    // Each square root once: the widths and secants of the intervals either
    // side of point i.
    Real slopeAt(std::size_t i) const {
        const std::size_t n = p_.size();
        if (n == 2) return secant(0);
        if (i == 0 || i == n - 1) {
            // The end interval and its neighbour, counted from that end.
            const std::size_t a = i == 0 ? 0 : n - 1, b = i == 0 ? 1 : n - 2,
                              c = i == 0 ? 2 : n - 3;
            const Real ua = u(a), ub = u(b), uc = u(c);
            const Real h0 = i == 0 ? ub - ua : ua - ub, h1 = i == 0 ? uc - ub : ub - uc;
            const Real d0 = i == 0 ? (p_[b].y - p_[a].y) / h0 : (p_[a].y - p_[b].y) / h0;
            const Real d1 = i == 0 ? (p_[c].y - p_[b].y) / h1 : (p_[b].y - p_[c].y) / h1;
            return endSlope(h0, h1, d0, d1);
        }
        const Real ua = u(i - 1), ub = u(i), uc = u(i + 1);
        const Real hBefore = ub - ua, hAfter = uc - ub;
        const Real before = (p_[i].y - p_[i - 1].y) / hBefore;
        const Real after = (p_[i + 1].y - p_[i].y) / hAfter;
        if (before * after <= 0) return 0;
        const Real w1 = 2 * hAfter + hBefore;
        const Real w2 = hAfter + 2 * hBefore;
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

// The first grid point of the largest thickness y1 - y2 (0 when there is
// none) and the first of the largest |camber|, on the full grid.
struct Extremes {
    int kT = 0, kF = 0;
};

Extremes extremes(const double* y1, const double* y2) {
    // Everything in locals, so that the loop keeps them in registers.
    int kT = 0, kF = 0;
    Real tMax = 0, fAbs = -1;
    for (int k = 0; k <= M; ++k) {
        const Real t = y1[k] - y2[k];
        if (t > tMax) {
            tMax = t;
            kT = k;
        }
        const Real z = (y1[k] + y2[k]) / 2;
        if (std::fabs(z) > fAbs) {
            fAbs = std::fabs(z);
            kF = k;
        }
    }
    return {kT, kF};
}

// a0 and cm from the camber line z at the points of the half grid (z[i * step]
// is the value at its point i): the sums on the half and the quarter grid,
// extrapolated to the limit of ever finer grids.
struct Integrals {
    Real a0 = 0, cm = 0;
};

Integrals integrals(const Grid& g, const double* z, int step) {
    Real a0Half = 0, cmHalf = 0, a0Quarter = 0, cmQuarter = 0;
    for (int q = 0; q < kQuarterIntervals; ++q) {
        const Real z0 = z[2 * q * step], z1 = z[(2 * q + 1) * step], z2 = z[(2 * q + 2) * step];
        a0Half += (z1 - z0) * g.a0Half[2 * q] + (z2 - z1) * g.a0Half[2 * q + 1];
        cmHalf += (z1 - z0) * g.cmHalf[2 * q] + (z2 - z1) * g.cmHalf[2 * q + 1];
        a0Quarter += (z2 - z0) * g.a0Quarter[q];
        cmQuarter += (z2 - z0) * g.cmQuarter[q];
    }
    return {(4 * a0Half - a0Quarter) / 3, (4 * cmHalf - cmQuarter) / 3};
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

ThinAirfoil EvaluateThinAirfoil(const std::vector<TKoordinate>& points,
                                ThinAirfoilPicture picture) {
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

    const Grid& g = kCosineGrid;
    ThinAirfoil r;
    // The values need the surfaces on the half grid only; the picture's marks
    // of thickness and camber take the full grid.
    const int stride = picture == ThinAirfoilPicture::With ? 1 : 2;
    const int count = M / stride + 1;
    // Every entry is written by the sampling; no need to clear them first.
    const std::unique_ptr<double[]> y1(new double[count]), y2(new double[count]);
    MonotoneCubic(first).sample(g, y1.get(), stride);
    MonotoneCubic(second).sample(g, y2.get(), stride);
    if (picture == ThinAirfoilPicture::With) {
        const Extremes e = extremes(y1.get(), y2.get());
        r.thicknessTop = {g.x[e.kT], y1[e.kT]};
        r.thicknessBottom = {g.x[e.kT], y2[e.kT]};
        r.maxThickness = checked((y1[e.kT] - y2[e.kT]) * 100);
        r.maxThicknessPosition = g.x[e.kT] * 100;
        r.maxCamber = checked((y1[e.kF] + y2[e.kF]) / 2 * 100);
        r.maxCamberPosition = g.x[e.kF] * 100;
    }
    // y1 becomes the camber line.
    for (int k = 0; k < count; ++k) y1[k] = (y1[k] + y2[k]) / 2;
    const Integrals values = integrals(g, y1.get(), 2 / stride);
    r.zeroLiftAngle = checked(values.a0);
    r.zeroMomentCoefficient = checked(values.cm);
    if (picture == ThinAirfoilPicture::With) {
        r.camber.reserve(M / kCamberPictureStep + 1);
        for (int k = 0; k <= M; k += kCamberPictureStep) r.camber.push_back({g.x[k], y1[k]});
        r.contour = pictureContour(view, le);
    }
    return r;
}

} // namespace kalmora::airfoil
