#pragma once
// The rib sheets for printing templates: every nested sheet at 1:1, tiled over
// pages as the building plan is (page numbers, cut marks, the 100 mm check bar).
#include "output/plan_sheets.h"
#include "ribs/nesting.h"

#include <vector>

namespace kalmora {

// The area one landscape page of `paper` prints at 1:1 beside its margins and
// footer: nested onto sheets of this size, each sheet is one page.
ribs::Sheet RibPrintSheet(PaperSize paper);

// One drawing per nested sheet (y downwards): its frame, the outlines and holes
// in red, the labels in blue; titled "Rippenblatt 2/3".
std::vector<TiledDrawing> RibSheetDrawings(const ribs::Layout& layout, PaperSize paper);

} // namespace kalmora
