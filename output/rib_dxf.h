#pragma once
// The rib sheet as a DXF drawing for laser cutters and routers: each part one
// closed polyline on layer CUT (red), the labels as text on ENGRAVE (blue),
// millimetres ($INSUNITS 4), y upwards, every number with four decimals. Each
// part's holes come before its outline. Each sheet framed on ENGRAVE, with its
// number and a 100 mm check bar below the parts. R12 writes POLYLINE entities,
// which older laser software wants; R2000 writes LWPOLYLINE.
#include "ribs/nesting.h"

#include <string>

namespace kalmora {

enum class DxfVersion { R12, R2000 };

// The file's bytes, made in memory with dxflib. `sheetPattern` numbers the
// sheets ("Blatt %s/%s" in the language shown).
std::string FormatRibDxf(const ribs::Layout& layout, DxfVersion version,
                         const std::string& sheetPattern = "Blatt %s/%s");

} // namespace kalmora
