#pragma once
// The planform of a surface as its rib stations, and its area, aspect ratio,
// mean aerodynamic chord and neutral point in closed form over the trapezoids
// of the working rib table.
#include "calc/model_state.h"

#include <vector>

namespace kalmora {

// One rib of a surface's planform: where it stands along the half span (half
// the span between the ribs of a pair), its chord, and its leading edge behind
// the root's leading edge, all mm, each exactly the float32 value it was read as
// (the half span halved exactly).
struct Station {
    double halfSpan = 0;
    double chord = 0;
    double sweep = 0;
    bool operator==(const Station&) const = default;
};

// The stations of a surface in use, root first: root, kinks 1..n-1, tip; the
// lattice, the ribs, the building plan and the planform drawing all take it.
struct SurfacePlanform {
    std::vector<Station> stations;
    int trapezoids() const { return static_cast<int>(stations.size()) - 1; }
    const Station& root() const { return stations.front(); }
    const Station& tip() const { return stations.back(); }
    bool operator==(const SurfacePlanform&) const = default;
};

// The leading edge of the mean aerodynamic chord, mm behind the root's leading
// edge: a quarter chord ahead of the surface's neutral point.
inline double MacLeadingEdge(const PlanformGeometry& g) {
    return double(g.neutralPoint) - double(g.meanChord) / 4;
}

// Works on model.planform (trapezoidCount 1..4, slots 0..n) and writes the
// trapezoid terms, the working integrals and the geometry record that
// model.currentSurface selects (1: wing, 0: tail). Raises ArithmeticError on a
// zero area, two ribs at the same span position or an overflow; the fields
// stored before the fault keep their new values.
void ComputePlanformGeometry(ModelState& model);

} // namespace kalmora
