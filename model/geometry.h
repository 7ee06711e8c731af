#pragma once
// The planform of the typed model as rib stations, built once for every view
// and exporter (the lattice, the ribs, the building plan, the planform
// drawing), with the model's limits and the one rule for the trapezoid count.
#include "calc/errors.h"
#include "calc/planform_geometry.h"
#include "model/model.h"

#include <optional>

namespace kalmora {

// The trapezoid counts (Edit1 wing, Edit2 tail), on typing, on "Rechnen" and for the plan.
inline constexpr const char* kTooFewTrapezoids = "Anzahl der Trapeze min. 1";
inline constexpr const char* kTooManyWingTrapezoids = "Anzahl der Trapeze max. 4";
inline constexpr const char* kTooManyTailTrapezoids = "Anzahl der Trapeze max. 2";
// The tail distance is measured rearwards from the wing; a negative one is a typing
// error, not a model.
inline constexpr const char* kNegativeTailDistance =
    "Der Abstand Flügel–Höhenleitwerk darf nicht negativ sein.";
// The wing needs span and chord.
inline constexpr const char* kPlanEmpty =
    "Der Bauplan wäre leer: Spannweite und Profiltiefen des Flügels fehlen.";

// Trapezoids a surface may have: one more than its kinks.
inline constexpr int kWingMaxTrapezoids = 4;
inline constexpr int kTailMaxTrapezoids = 2;

// A trapezoid count outside 1..max, with the message "Rechnen" shows for it.
class TrapezoidCountError : public KalmoraError {
  public:
    using KalmoraError::KalmoraError;
};

// The message that refuses n trapezoids on a surface of at most max; nothing
// for a count in 1..max.
std::optional<const char*> TrapezoidCountRefusal(int n, int max);

// The surface's trapezoid count. Raises ConversionError for a text that is no
// integer and TrapezoidCountError for a count outside 1..surface.maxTrapezoids.
int TrapezoidCount(const ModelSurface& surface);

// The stations in use: root, kinks 1..n-1, tip. Raises as TrapezoidCount, and
// ArithmeticError on a number beyond float range in any rib (in use or not),
// as the calculation reads the ribs.
// Each station's dihedral is its section's (the trapezoid ending there) and
// its height follows from the half spans along the panels.
SurfacePlanform GeometryOf(const ModelSurface& surface);

// Gives every trapezoid the same dihedral (a V-tail's Γ) and the stations
// their heights.
void SetDihedral(SurfacePlanform& g, double degrees);
// The stations' heights above the root from their half spans and dihedrals.
void SetHeights(SurfacePlanform& g);

// The model's planform: the wing, and the tail where the model has one.
struct ModelGeometry {
    SurfacePlanform wing;
    std::optional<SurfacePlanform> tail; // nothing: a flying wing
    double tailDistance = 0;             // mm, wing root LE to tail root LE
};

// The wing, then the tail at a tail distance above 0 (its trapezoids at the
// model's V angle). Raises as GeometryOf
// (the wing first), KalmoraError(kNegativeTailDistance) for a negative tail
// distance and KalmoraError(kPlanEmpty) for a wing without span or chord.
ModelGeometry GeometryOf(const AircraftModel& model);

} // namespace kalmora
