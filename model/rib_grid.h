#pragma once
// One reading of a rib grid into the working rib table, for every user of it:
// the calculation run, the drawing, the printout and the building plan.
#include "calc/model_state.h"
#include "platform/grid_layout.h"

#include <span>

namespace kalmora {

// Rib slots of the working table: the root, the kinks from 1, the tip in slot 4
// (the run copies it to slot n afterwards).
inline constexpr int kRootSlot = 0;
inline constexpr int kTipSlot = 4;

// The slot that a grid row's rib goes to.
constexpr int RibSlot(int row) {
    return row == rib_grid::kRootRow  ? kRootSlot
           : row == rib_grid::kTipRow ? kTipSlot
                                      : row - rib_grid::kFirstKinkRow + 1;
}

// Clears the table and loads the grid's texts into it: the root's chord, the
// tip's and every kink row's span, chord and sweep — every listed row, whatever
// the trapezoid count. Raises on a number beyond float range.
void ReadRibs(std::span<const std::array<std::string, rib_grid::kColumns>> cells, Planform& p);

// Zero in every slot.
void ClearRibs(Planform& p);

} // namespace kalmora
