/*
 * Reduces the working rib table to area, aspect ratio, mean chord and neutral point.
 * ComputePlanformGeometry goes over the trapezoids in passes: differences between neighbouring
 * ribs, then the area, then two integrals that are divided by that area. Later passes read the
 * float32 values stored by earlier ones, so the passes can't be reordered or merged without
 * changing results. The SurfacePlanform methods work on a list of stations and don't touch the
 * model.
 */
#include "calc/planform_geometry.h"

#include "calc/checked.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kalmora {

// Needs i below the station count. Half spans 0, 500, 700 with 60 degrees on the last trapezoid
// give 500 + 200 · 0.5 = 600. A flat surface returns the stored value, free of the rounding a
// running sum would add.
double SurfacePlanform::projectedHalfSpan(std::size_t i) const {
    if (flat()) return stations[i].halfSpan;
    double y = stations.front().halfSpan;
    for (std::size_t k = 1; k <= i && k < stations.size(); ++k)
        y += (stations[k].halfSpan - stations[k - 1].halfSpan) *
             std::cos(stations[k].dihedral * std::numbers::pi / 180);
    return y;
}

bool SurfacePlanform::flat() const {
    for (const Station& s : stations)
        if (s.dihedral != 0) return false;
    return true;
}

void ComputePlanformGeometry(ModelState& m) {
    const Planform& p = m.planform;
    Trapezoid& t = m.trapezoid;
    const int n = p.trapezoidCount;
    // The table has five rib slots; a count outside 1..4 would read past them.
    if (n < 1 || n > 4) throw std::out_of_range("trapezoid count outside 1..4");

    m.planformAreaMm2 = 0;
    m.chordSquareIntegral = 0;
    m.chordMomentIntegral = 0;
    // The record is cleared before the first division, so a fault leaves zeros, not an older
    // surface's figures, in the fields not yet reached.
    PlanformGeometry& g = m.currentSurface == 1 ? m.wingGeometry : m.tailGeometry;
    g.area = 0;
    g.aspectRatio = 0;
    g.meanChord = 0;
    g.neutralPoint = 0;

    for (int i = 0; i < n; ++i) {
        t.chordDelta[i] = f32(double(p.ribChord[i + 1]) - p.ribChord[i]);
        t.sweepDelta[i] = f32(double(p.ribSweep[i + 1]) - p.ribSweep[i]);
        t.spanDelta[i] = f32(double(p.ribSpan[i + 1]) - p.ribSpan[i]);
        t.chordSum[i] = f32(double(p.ribChord[i + 1]) + p.ribChord[i]);
    }
    for (int i = 0; i < n; ++i)
        m.planformAreaMm2 = f32(double(t.chordSum[i]) * t.spanDelta[i] / 2 + m.planformAreaMm2);

    const double tipSpan = p.ribSpan[n];
    g.aspectRatio = f32(div(tipSpan * tipSpan, double(m.planformAreaMm2)));
    g.area = f32(double(m.planformAreaMm2) / 10000);

    // Half the integral of c(y)^2, with c(y) = c0 + k (y - y0) as a polynomial in y.
    for (int i = 0; i < n; ++i) {
        const double y0 = p.ribSpan[i], y1 = p.ribSpan[i + 1], c0 = p.ribChord[i];
        const double dc = t.chordDelta[i], dy = t.spanDelta[i];
        const double k = div(dc, dy);
        // The terms are the coefficients of c² in s = y / 2, where c = (c0 - k y0) + 2 k s.
        // Integrating 1, s and s² over s brings in the divisors 2, 8 and 24.
        t.chordSquareTerm0[i] = f32(c0 * c0 + (k * y0) * (k * y0 - 2 * c0));
        t.chordSquareTerm1[i] = f32((4 * k) * (c0 - k * y0));
        t.chordSquareTerm2[i] = f32(div(dc * dc * 4, dy * dy));
        m.chordSquareIntegral =
            f32((y1 - y0) * (double(t.chordSquareTerm0[i]) / 2) + m.chordSquareIntegral +
                (y1 * y1 - y0 * y0) * (double(t.chordSquareTerm1[i]) / 8) +
                (y1 * y1 * y1 - y0 * y0 * y0) * (double(t.chordSquareTerm2[i]) / 24));
    }
    // Chords 200 and 100 at spans 0 and 500 give terms 40000, -160 and 0.16, an integral of about
    // 5.83 million and, over 75000 mm², a mean chord of 155.6 mm.
    g.meanChord = f32(div(2 * double(m.chordSquareIntegral), double(m.planformAreaMm2)));

    // Half the integral of c(y) times the position of the quarter-chord line.
    for (int i = 0; i < n; ++i) {
        const double y0 = p.ribSpan[i], y1 = p.ribSpan[i + 1];
        const double c0 = p.ribChord[i], x0 = p.ribSweep[i];
        const double dc = t.chordDelta[i], dy = t.spanDelta[i], dx = t.sweepDelta[i];
        const double k = div(dc, dy);
        const double mSlope = div(dx, dy);
        t.quarterChordTerm0[i] = f32(((x0 - mSlope * y0) + c0 / 4) - k * (y0 / 4));
        t.quarterChordTerm1[i] = f32(2 * mSlope + k / 2);
        const double q0 = t.quarterChordTerm0[i], q1 = t.quarterChordTerm1[i];
        // Product of the chord and the quarter-chord line q0 + q1 s, sorted by powers of s as
        // above.
        t.chordMomentTerm0[i] = f32((c0 - k * y0) * q0);
        t.chordMomentTerm1[i] = f32((c0 - k * y0) * q1 + div(2 * q0 * dc, dy));
        t.chordMomentTerm2[i] = f32(div(2 * q1 * dc, dy));
        m.chordMomentIntegral =
            f32((y1 - y0) * (double(t.chordMomentTerm0[i]) / 2) + m.chordMomentIntegral +
                (y1 * y1 - y0 * y0) * (double(t.chordMomentTerm1[i]) / 8) +
                (y1 * y1 * y1 - y0 * y0 * y0) * (double(t.chordMomentTerm2[i]) / 24));
    }
    g.neutralPoint = f32(div(2 * double(m.chordMomentIntegral), double(m.planformAreaMm2)));
}

} // namespace kalmora
