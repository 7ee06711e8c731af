/*
 * Fills the trim table column by column and finds the band to highlight. The wing geometry,
 * neutral points and Reynolds chord must already be in the model. Each pass goes from lift
 * coefficient to CG position, margin and speed, and leaves marks that TrimHighlight turns into
 * column numbers; unstable columns are then cut from the ends.
 */
#include "calc/trim_table.h"

#include "calc/checked.h"
#include "calc/planform_geometry.h"
#include "calc/stability.h"

#include <algorithm>
#include <array>

namespace kalmora {

std::optional<TrimBand> TrimHighlight(int m7, int m17, int offset) {
    int left = m7 - offset;
    // A mark of 0 falls below 1 here and counts as none. With offset 3, marks 9 and 13 give
    // columns 6 to 10.
    if (left < 1) left = 0;
    int right = m17 - offset;
    if (right < 1) right = 0;
    if (left == 0 && right == 0) return std::nullopt;
    // No margin is below the lower limit, so the band starts at the first column.
    if (left == 0) left = 1;
    // The mark one past the last column lands on column 13, which the table
    // does not have; the band then ends at column 12.
    const int first = std::clamp(std::min(left, right), 1, 12);
    const int last = std::clamp(std::max(left, right), 1, 12);
    return TrimBand{first, last};
}

std::optional<TrimBand> ComputeTrimColumns(ModelState& m, double cm0, double a0, double weight,
                                           const std::function<void(const TrimColumn&)>& column) {
    m.airfoilCoefficients.cm0 = f32(cm0);
    m.airfoilCoefficients.a0 = f32(a0);
    m.modelData.weight = f32(weight);

    // Inputs are read back from the model, so the table rests on the rounded float32 values stored
    // there.
    const PlanformGeometry& w = m.wingGeometry;
    const double cw = w.meanChord, lw = w.aspectRatio, sw = w.area, bw = w.span;
    const double r = m.neutralPoints.leverArm, nr = m.neutralPoints.russow;
    const double c0 = m.airfoilCoefficients.cm0, alpha0 = m.airfoilCoefficients.a0;
    const double mass = m.modelData.weight;
    const int o = m.modelData.liftRange;

    m.macLeadingEdge = f32(MacLeadingEdge(w));
    const double mac = m.macLeadingEdge;

    int m7 = 0, m17 = 0;
    std::array<bool, 13> unstable{};
    // i counts tenths of the lift coefficient: offset 3 runs from 0.4 to 1.5.
    for (int i = o + 1; i <= o + 12; ++i) {
        TrimColumn c;
        c.column = i - o;
        c.caHeading = i * 0.1;
        c.ca = f32(i * 0.1);
        const double ca = c.ca;
        // With cm0 = -0.05 and ca = 0.5 the CG lies 0.35 mean chords behind the leading edge of
        // the mean chord.
        c.sp = f32((0.25 - div(c0, ca)) * cw + mac);
        const double span = div(bw, r);
        const double p = (span * span / 16 + 2) * div(20.53 * ca, lw);
        const double q = 9.119 * ca * (div(2.0, lw) + 1) + alpha0;
        c.ewd = f32(q - p);
        c.stabi = f32(div(nr - c.sp, cw) * 100);
        if (double(c.stabi) - kBandLowPct < 0) m7 = i + 1;
        if (double(c.stabi) - kBandHighPct < 0) m17 = i;
        // Indexed by column number 1 to 12; slot 0 stays unused.
        unstable[static_cast<std::size_t>(c.column)] = c.stabi < 0;
        c.vx = f32(sqrtChecked(div(mass, 0.01 * sw * ca)) * 4);
        c.reynolds = f32(double(c.vx) * m.reynoldsChord * 70 * 0.001);
        column(c);
    }
    auto band = TrimHighlight(m7, m17, o);
    // The margin runs one way along the table, so the unstable columns lie at one
    // end: the band only shrinks, or goes.
    while (band && band->first <= band->last && unstable[static_cast<std::size_t>(band->first)])
        ++band->first;
    while (band && band->first <= band->last && unstable[static_cast<std::size_t>(band->last)])
        --band->last;
    // If every column of the band was unstable, first has moved one past last; the loop conditions
    // stop it there, before it can index beyond the array.
    if (band && band->first > band->last) band.reset();
    return band;
}

} // namespace kalmora
