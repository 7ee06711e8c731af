#pragma once
// The slots of the working rib table, and clearing it.
#include "calc/model_state.h"

namespace kalmora {

// Rib slots of the working table: the root, the kinks from 1, the tip in slot 4
// (the run copies it to slot n afterwards).
inline constexpr int kRootSlot = 0;
inline constexpr int kTipSlot = 4;

// Zero in every slot.
void ClearRibs(Planform& p);

} // namespace kalmora
