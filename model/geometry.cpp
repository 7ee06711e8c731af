/*
 * Turns typed surfaces into rib stations ordered from root to tip. The checked trapezoid count
 * decides which rib slots are used, the loaded ribs fill the stations, the sections supply the
 * dihedrals, and the heights are summed outwards last. Code that changes a half span or dihedral
 * afterwards has to set the heights again. For a whole model the wing is built first, a tail is
 * added only at a positive distance, and a wing without span or chord is refused.
 */
#include "model/geometry.h"

#include "calc/number_text.h"
#include "model/rib_grid.h"

#include <cmath>
#include <numbers>

namespace kalmora {

std::optional<const char*> TrapezoidCountRefusal(int n, int max) {
    // The limit itself tells the surfaces apart: a max other than the wing's gets the tail's
    // message.
    if (n > max) return max == kWingMaxTrapezoids ? kTooManyWingTrapezoids : kTooManyTailTrapezoids;
    if (n < 1) return kTooFewTrapezoids;
    return std::nullopt;
}

int TrapezoidCount(const ModelSurface& surface) {
    const int n = ParseInteger(surface.trapezoids.text);
    if (const auto refusal = TrapezoidCountRefusal(n, surface.maxTrapezoids))
        throw TrapezoidCountError(*refusal);
    return n;
}

SurfacePlanform GeometryOf(const ModelSurface& surface) {
    const int n = TrapezoidCount(surface);
    Planform p;
    LoadRibs(surface, p);
    const auto station = [&p](int slot) {
        const auto i = static_cast<std::size_t>(slot);
        return Station{double(p.ribSpan[i]) / 2, double(p.ribChord[i]), double(p.ribSweep[i])};
    };
    SurfacePlanform g;
    // Kinks lie between the root and tip slots: n = 3 gives root, 1, 2, tip, so n + 1 stations.
    g.stations.push_back(station(kRootSlot));
    for (int k = 1; k < n; ++k) g.stations.push_back(station(k));
    g.stations.push_back(station(kTipSlot));
    // Each trapezoid's dihedral is kept with the rib it ends at.
    const std::vector<const ModelSection*> inUse = surface.sectionsInUse();
    for (std::size_t i = 1; i < g.stations.size() && i < inUse.size(); ++i)
        g.stations[i].dihedral = inUse[i]->dihedral.value();
    SetHeights(g);
    return g;
}

void SetDihedral(SurfacePlanform& g, double degrees) {
    for (std::size_t i = 1; i < g.stations.size(); ++i) g.stations[i].dihedral = degrees;
    SetHeights(g);
}

void SetHeights(SurfacePlanform& g) {
    // Runs outwards because each height builds on the one before; the root's own height is left as
    // it is. A panel 500 mm wide at 30° ends 250 mm higher.
    for (std::size_t i = 1; i < g.stations.size(); ++i) {
        const Station& in = g.stations[i - 1];
        Station& out = g.stations[i];
        out.height =
            in.height + (out.dihedral == 0 ? 0.0
                                           : (out.halfSpan - in.halfSpan) *
                                                 std::sin(out.dihedral * std::numbers::pi / 180));
    }
}

ModelGeometry GeometryOf(const AircraftModel& model) {
    ModelGeometry g;
    g.wing = GeometryOf(model.wing);
    g.tailDistance = model.tailDistance.value();
    if (g.tailDistance < 0) throw KalmoraError(kNegativeTailDistance);
    if (g.tailDistance > 0) {
        g.tail = GeometryOf(model.tail);
        // Replaces the dihedrals the tail's sections gave and recomputes its heights.
        SetDihedral(*g.tail, model.tailDihedral.value());
    }
    bool chord = false;
    for (const Station& s : g.wing.stations) chord = chord || s.chord != 0;
    if (g.wing.tip().halfSpan == 0 || !chord) throw KalmoraError(kPlanEmpty);
    return g;
}

} // namespace kalmora
