#pragma once
// The building plan as a DXF drawing (AutoCAD 2000 format, $INSUNITS
// millimetres), written with dxflib: one layer each for outline, ribs, mean
// chord, marks and text; y upwards as CAD programs expect it.
#include "platform/plan_recording.h"

#include <string>
#include <vector>

namespace kalmora {

// The file's bytes, made in memory.
std::string FormatPlanDxf(const std::vector<PlanItem>& items);

} // namespace kalmora
