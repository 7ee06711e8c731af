#pragma once
// Neutral point and lift slope of a wing (and tail) by a horseshoe vortex
// lattice. Each trapezoid of a surface is a plane panel at its dihedral, rising
// from the rib inboard of it (a V-tail: every trapezoid at the V angle); the
// tail's root stands zOffset above the wing's root. Every panel has its own
// normal, every horseshoe acts with its full three-dimensional induced
// velocity, and its trailing legs run rearwards in its trapezoid's plane. The
// right half is modelled and the left half enters as its mirror image.
//
// Lengths in mm, x rearwards from the wing root's leading edge, y spanwise from
// the symmetry plane, z upwards. The solver computes in double; the window keeps
// its results as float like every other result of a run.
#include "calc/errors.h"
#include "calc/planform_geometry.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace kalmora {

// A model the lattice cannot represent; the message is the German text shown
// in the lattice line.
class LatticeError : public KalmoraError {
  public:
    using KalmoraError::KalmoraError;
};

struct LatticeRib {
    // mm from the symmetry plane (half the rib pair's span), measured along the
    // panels: the projection for a flat surface
    double y = 0;
    double chord = 0;    // mm
    double sweep = 0;    // mm, leading edge behind the surface's root leading edge
    double dihedral = 0; // degrees, tip up, of the trapezoid ending at this rib
};

struct LatticeSurface {
    std::vector<LatticeRib> ribs; // root first, rising y
    double xOffset = 0;           // mm, root leading edge behind the wing's
    double zOffset = 0;           // mm, height above the wing's plane (negative below)
};

struct LatticeDensity {
    int spanwiseWing = 20; // strips on one half of the wing
    int spanwiseTail = 10; // strips on one half of the tail
    int chordwise = 4;     // panels along every strip's chord
    // The same lattice with every count multiplied by factor.
    LatticeDensity finer(int factor) const {
        return {spanwiseWing * factor, spanwiseTail * factor, chordwise * factor};
    }
};

struct LatticeSolution {
    double neutralPoint = 0;   // mm behind the wing root's leading edge
    double liftSlope = 0;      // dCL/dα per radian, on the wing's area
    double momentSlope = 0;    // dCm/dα per radian about referencePoint, on the wing's mean chord
    double referencePoint = 0; // mm, the wing's quarter-chord point of its mean chord
    double referenceChord = 0; // mm, the wing's mean aerodynamic chord
    int panels = 0;            // panels of the whole lattice, both halves
};

// A surface's stations (with their dihedrals) as lattice ribs, its root leading
// edge xOffset behind the wing's and zOffset above the wing's root.
LatticeSurface MakeLatticeSurface(const SurfacePlanform& planform, double xOffset,
                                  double zOffset = 0);

// Solves the lattice for a unit angle of attack. tail may be null (flying
// wing). Throws LatticeError for a model the lattice cannot represent.
LatticeSolution SolveLattice(const LatticeSurface& wing, const LatticeSurface* tail,
                             const LatticeDensity& density = {});

// The German messages of LatticeError (the window puts "Wirbelgitter nicht
// möglich: " before them).
inline constexpr const char* kLatticeNoArea = "Flügel oder Leitwerk ohne Fläche (Tiefe 0)";
inline constexpr const char* kLatticeZeroSpan =
    "Trapez ohne Spannweite (Rippen nicht nach außen geordnet)";
inline constexpr const char* kLatticeNegativeChord = "negative Profiltiefe";
inline constexpr const char* kLatticeOverlap =
    "Flügel und Höhenleitwerk überdecken sich im Grundriss";
inline constexpr const char* kLatticeUnsolvable = "Gleichungssystem nicht lösbar";

} // namespace kalmora
