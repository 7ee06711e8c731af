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
