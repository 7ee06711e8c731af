#pragma once
// The one model state of the main window: plain records of float32 quantities
// (lengths in mm, areas in mm² or dm² as stated, angles in degrees), all zero at
// start and overwritten, never cleared as a whole, by later commands.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kalmora {

// Which twelve lift coefficients the trim table covers: column j has
// ca = (offset + j) * 0.1.
enum LiftCoefficientRange : std::int32_t {
    kRange01To12 = 0,
    kRange05To16 = 4,
    kRange12To23 = 11,
};

struct ModelData {
    float tailDistance = 0; // mm, wing root LE to tail root LE; 0 = flying wing
    float tailHeight = 0;   // mm, tail above the wing's plane (negative below); vortex lattice only
    float weight = 0;       // kg
    std::int32_t liftRange = kRange01To12;
};

// The working rib table, filled from the wing's or the tail's inputs in turn.
// Slot 0 is the root rib, slots 1..n-1 the kinks, slot n the tip.
struct Planform {
    std::int32_t trapezoidCount = 0;
    std::array<float, 5> ribSpan{};  // mm, full span between the ribs of a pair
    std::array<float, 5> ribChord{}; // mm
    std::array<float, 5> ribSweep{}; // mm, leading edge behind the root's leading edge
};

// Derived terms of each trapezoid i, between rib i and rib i+1.
struct Trapezoid {
    std::array<float, 5> chordDelta{}, spanDelta{}, sweepDelta{}, chordSum{};
    std::array<float, 5> chordSquareTerm0{}, chordSquareTerm1{}, chordSquareTerm2{};
    std::array<float, 5> quarterChordTerm0{}, quarterChordTerm1{};
    std::array<float, 5> chordMomentTerm0{}, chordMomentTerm1{}, chordMomentTerm2{};
};

struct PlanformGeometry {
    float area = 0;         // dm², both halves
    float aspectRatio = 0;  // span² / area
    float meanChord = 0;    // mm, mean aerodynamic chord
    float neutralPoint = 0; // mm behind the leading edge of the surface's root rib
    float span = 0;         // mm, the tip rib's span entry
};

struct NeutralPoints {
    float leverArm = 0;   // mm, wing neutral point to tail neutral point
    float schenk = 0;     // mm from the wing root's leading edge
    float altenkirch = 0; // mm
    float russow = 0;     // mm
};

// The vortex-lattice neutral point of the last run. Reset when a run starts, so
// neither "solved" nor a failure stands when the run stopped before the lattice.
struct LatticeResult {
    bool solved = false;
    float neutralPoint = 0;             // mm from the wing root's leading edge
    float liftSlope = 0;                // dCL/dα per radian, on the wing's area
    std::int32_t panels = 0;            // panels of both halves
    std::optional<std::string> failure; // why the lattice could not be solved (German)
};

struct AirfoilCoefficients {
    float cm0 = 0; // zero-lift moment coefficient
    float a0 = 0;  // zero-lift angle, degrees
};

struct ModelState {
    ModelData modelData;
    Planform planform;
    Trapezoid trapezoid;
    float planformAreaMm2 = 0;
    float chordSquareIntegral = 0;
    float chordMomentIntegral = 0;
    PlanformGeometry wingGeometry;
    PlanformGeometry tailGeometry;
    std::int32_t currentSurface = 0; // 1: results go to wingGeometry, 0: tailGeometry
    float reynoldsChord = 0;         // mm
    NeutralPoints neutralPoints;
    LatticeResult latticeResult;
    AirfoilCoefficients airfoilCoefficients;
    float macLeadingEdge = 0; // mm, leading edge of the wing's mean chord
    // The range the trim table on screen was last filled for; the radio buttons
    // may have changed modelData.liftRange since.
    std::int32_t trimTableRange = kRange01To12;
};

} // namespace kalmora
