#include "airfoil/plausibility.h"

#include "airfoil/coordinate_reader.h"

#include <algorithm>
#include <cmath>

namespace kalmora::airfoil {

namespace {

// The thickness (first surface minus second) at the first surface's points,
// its largest and smallest value; the second surface is walked once from its
// trailing edge, as the quick method walks it.
struct ThicknessRange {
    long double most = 0, least = 0;
};

ThicknessRange thicknessRange(const std::vector<TKoordinate>& p) {
    // Double is plenty for a comparison with a thousandth of the chord, and
    // far faster on a contour of many thousand points.
    double most = 0, least = 0;
    const auto le = LeadingEdgeIndex(p);
    if (!le) return {};
    const std::size_t n = p.size();
    std::size_t j = n - 1; // the second surface's point at or behind x
    // A crossing spans many points of a dense contour: a few thousand stations
    // of the first surface find it.
    const std::size_t step = std::max<std::size_t>(1, *le / 2000);
    for (std::size_t i = 0; i <= *le; i += step) {
        const double x = static_cast<double>(p[i].x);
        while (j > *le && static_cast<double>(p[j - 1].x) > x) --j;
        if (j <= *le) break;
        // Only where both surfaces are: behind the second one's last point it
        // would be extended past its end (a lower surface ending at 95 % chord).
        if (static_cast<double>(p[j].x) < x) continue;
        const double ax = static_cast<double>(p[j].x), ay = static_cast<double>(p[j].y);
        const double bx = static_cast<double>(p[j - 1].x), by = static_cast<double>(p[j - 1].y);
        const double dx = bx - ax;
        if (!(std::fabs(dx) > 0)) continue;
        const double t = static_cast<double>(p[i].y) - (ay + (x - ax) * (by - ay) / dx);
        if (!std::isfinite(t)) continue;
        most = std::max(most, t);
        least = std::min(least, t);
    }
    return {most, least};
}

// A foam-core section is the airfoil less its sheeting: where the sheeting
// ends, the contour steps in along the normal, a Z of two right angles between
// edges that run on parallel. A real airfoil turns smoothly but at its nose.
bool steppedBySheeting(const std::vector<TKoordinate>& points) {
    std::vector<TKoordinate> p;
    for (const TKoordinate& q : points)
        if (p.empty() || q.x != p.back().x || q.y != p.back().y) p.push_back(q);
    if (p.size() < 4) return false;
    long double lo = p[0].x, hi = p[0].x;
    for (const TKoordinate& q : p) {
        lo = std::min(lo, q.x);
        hi = std::max(hi, q.x);
    }
    const long double chord = hi - lo;
    // The turn from edge u to edge v, in degrees, counter-clockwise positive.
    const auto turn = [](long double ux, long double uy, long double vx, long double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * 180 / 3.14159265358979323846L;
    };
    for (std::size_t i = 1; i + 2 < p.size(); ++i) {
        const long double ax = p[i].x - p[i - 1].x, ay = p[i].y - p[i - 1].y;
        const long double sx = p[i + 1].x - p[i].x, sy = p[i + 1].y - p[i].y;
        const long double bx = p[i + 2].x - p[i + 1].x, by = p[i + 2].y - p[i + 1].y;
        const long double step = std::hypot(sx, sy);
        if (!(step >= kCoreStepRise * chord && step <= 0.05L * chord)) continue;
        const long double t1 = turn(ax, ay, sx, sy), t2 = turn(sx, sy, bx, by);
        const bool square = std::fabs(t1) >= 60 && std::fabs(t1) <= 120 && std::fabs(t2) >= 60 &&
                            std::fabs(t2) <= 120;
        if (square && t1 * t2 < 0 && std::fabs(turn(ax, ay, bx, by)) < 30) return true;
    }
    return false;
}

} // namespace

void CheckPlausible(const TProfil2& airfoil, const ThinAirfoil* exact) {
    // The shape first: it says best what went wrong with the file.
    const auto outside = [](long double v, long double limit) { return !(std::fabs(v) <= limit); };
    if (steppedBySheeting(airfoil.Points())) throw AirfoilError(kFoamCoreSection);
    const ThicknessRange t = thicknessRange(airfoil.Points());
    if (t.most > kCrossingSlack && t.least < -kCrossingSlack) throw AirfoilError(kSurfacesCross);
    if (outside(airfoil.maxThickness / 100, kMaxPlausibleThickness) ||
        outside(t.most, kMaxPlausibleThickness) || outside(t.least, kMaxPlausibleThickness))
        throw AirfoilError(kImplausibleThickness);
    if (outside(airfoil.zeroLiftAngle, kMaxPlausibleA0) ||
        (exact && outside(exact->zeroLiftAngle, kMaxPlausibleA0)))
        throw AirfoilError(kImplausibleA0);
    if (outside(airfoil.zeroMomentCoefficient, kMaxPlausibleCm0) ||
        (exact && outside(exact->zeroMomentCoefficient, kMaxPlausibleCm0)))
        throw AirfoilError(kImplausibleCm0);
}

} // namespace kalmora::airfoil
