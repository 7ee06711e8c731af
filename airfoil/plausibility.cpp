#include "airfoil/plausibility.h"

#include "airfoil/coordinate_reader.h"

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
    ThicknessRange r;
    const auto le = LeadingEdgeIndex(p);
    if (!le) return r;
    const std::size_t n = p.size();
    std::size_t j = n - 1; // the second surface's point at or before x
    for (std::size_t i = 0; i <= *le; ++i) {
        while (j > *le && p[j - 1].x > p[i].x) --j;
        if (j <= *le) break;
        const TKoordinate& a = p[j];
        const TKoordinate& b = p[j - 1];
        const long double dx = b.x - a.x;
        if (!(std::fabs(dx) > 0)) continue;
        const long double t = p[i].y - (a.y + (p[i].x - a.x) * (b.y - a.y) / dx);
        if (!std::isfinite(t)) continue;
        r.most = std::max(r.most, t);
        r.least = std::min(r.least, t);
    }
    return r;
}

} // namespace

void CheckPlausible(const TProfil2& airfoil, const ThinAirfoil* exact) {
    // The shape first: it says best what went wrong with the file.
    const auto outside = [](long double v, long double limit) { return !(std::fabs(v) <= limit); };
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
