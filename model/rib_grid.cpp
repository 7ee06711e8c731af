/*
 * Resets the rib span, chord and sweep arrays of a planform.
 */
#include "model/rib_grid.h"

namespace kalmora {

void ClearRibs(Planform& p) {
    p.ribSpan.fill(0);
    p.ribChord.fill(0);
    p.ribSweep.fill(0);
}

} // namespace kalmora
