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
// (the half span halved exactly). A panel with dihedral is measured along the
// panel, as it is built flat on the board: the half span is then longer than
// its projection, and the rib stands `height` above the root.
struct Station {
    double halfSpan = 0;
    double chord = 0;
    double sweep = 0;
    double dihedral = 0; // degrees, tip up, of the trapezoid ending here (0 at the root)
    double height = 0;   // mm above the root's rib
    bool operator==(const Station&) const = default;
};

// The stations of a surface in use, root first: root, kinks 1..n-1, tip; the
// lattice, the ribs, the building plan and the planform drawing all take it.
struct SurfacePlanform {
    std::vector<Station> stations;
    int trapezoids() const { return static_cast<int>(stations.size()) - 1; }
    const Station& root() const { return stations.front(); }
    const Station& tip() const { return stations.back(); }
    // Station i's distance from the symmetry plane seen from the front: the
    // half spans along the panels projected trapezoid by trapezoid.
    double projectedHalfSpan(std::size_t i) const;
    // Whether every trapezoid lies in the root's plane.
    bool flat() const;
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
