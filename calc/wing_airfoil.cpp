// The wing's a0 and cm0 from the airfoils of its sections and the washout.
#include "calc/wing_airfoil.h"

#include "calc/errors.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kalmora {

namespace {

// Simpson's rule over a trapezoid of length `length` from the values at its
// inner end, middle and outer end: exact for a polynomial of third degree.
double simpson(double length, double inner, double middle, double outer) {
    return length / 6 * (inner + 4 * middle + outer);
}

} // namespace

WingAirfoilValues WingAirfoilFromSections(const std::vector<Station>& stations,
                                          const std::vector<SectionAirfoil>& airfoils,
                                          const std::vector<double>& washout) {
    if (stations.size() < 2 || airfoils.size() < stations.size())
        throw ArithmeticError("Für jeden Schnitt des Flügels fehlt ein Profil.");
    double area = 0, chordSquared = 0, zeroLift = 0, moment = 0;
    double twist = 0; // at the inner rib of the trapezoid
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const double w = washout.empty() ? 0 : washout[std::min(i, washout.size() - 1)];
        const Station &in = stations[i], &out = stations[i + 1];
        const SectionAirfoil &ain = airfoils[i], &aout = airfoils[i + 1];
        const double length = out.halfSpan - in.halfSpan;
        const auto at = [](double a, double b, double s) { return a + s * (b - a); };
        // The integrands at the inner end, the middle and the outer end.
        double c[3], a[3], m[3], t[3];
        for (int k = 0; k < 3; ++k) {
            const double s = k / 2.0;
            c[k] = at(in.chord, out.chord, s);
            a[k] = at(ain.a0, aout.a0, s);
            m[k] = at(ain.cm0, aout.cm0, s);
            t[k] = twist + s * w;
        }
        area += simpson(length, c[0], c[1], c[2]);
        chordSquared += simpson(length, c[0] * c[0], c[1] * c[1], c[2] * c[2]);
        zeroLift +=
            simpson(length, (a[0] + t[0]) * c[0], (a[1] + t[1]) * c[1], (a[2] + t[2]) * c[2]);
        moment += simpson(length, m[0] * c[0] * c[0], m[1] * c[1] * c[1], m[2] * c[2] * c[2]);
        twist += w;
    }
    if (!(area > 0) || !(chordSquared > 0) || !std::isfinite(zeroLift) || !std::isfinite(moment))
        throw ArithmeticError("Der Flügel hat keine Fläche.");
    return {zeroLift / area, moment / chordSquared};
}

} // namespace kalmora
