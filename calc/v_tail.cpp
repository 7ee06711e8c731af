/*
 * Converts between a V-tail and the flat and upright tails it stands for, and computes tail
 * volumes. Angles come in and go out in degrees.
 */
#include "calc/v_tail.h"

#include "calc/checked.h"

#include <cmath>
#include <numbers>

namespace kalmora {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace

// As cos² + sin² = 1, the first two parts add up to the area: 100 at 30 degrees gives 75 and 25.
VTailAreas SplitVTailArea(double area, double dihedralDeg) {
    const double c = std::cos(radians(dihedralDeg)), s = std::sin(radians(dihedralDeg));
    return {area * c * c, area * s * s, area * c};
}

VTailDesign DesignVTail(double sh, double sv) {
    // Written as negations so that NaN is refused too.
    if (!(sh > 0) || !(sv >= 0)) return {};
    return {sh + sv, std::atan(std::sqrt(sv / sh)) * 180 / std::numbers::pi};
}

double HorizontalTailVolume(double tailArea, double leverArm, double wingArea, double wingMac) {
    if (!(wingArea > 0) || !(wingMac > 0)) return 0;
    return tailArea * leverArm / (wingArea * wingMac);
}

double VerticalTailVolume(double finArea, double leverArm, double wingArea, double wingSpan) {
    if (!(wingArea > 0) || !(wingSpan > 0)) return 0;
    return finArea * leverArm / (wingArea * wingSpan);
}

// Changes the table in place, so a second call would scale it again. Every slot is scaled, used or
// not.
void ScaleToFlatEquivalent(Planform& p, double dihedralDeg) {
    if (dihedralDeg == 0) return;
    const double c = std::cos(radians(dihedralDeg));
    for (std::size_t i = 0; i < p.ribSpan.size(); ++i) {
        p.ribSpan[i] = f32(p.ribSpan[i] * c);
        p.ribChord[i] = f32(p.ribChord[i] * c);
        p.ribSweep[i] = f32(p.ribSweep[i] * c);
    }
}

} // namespace kalmora
