#pragma once
// The building plan as files: SVG written here, and the safe replacement of an
// output file shared by every plan format (DXF is written in app/ with dxflib).
#include "output/building_plan.h"

#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Layer names as the SVG groups and the DXF layers carry them.
const char* PlanLayerName(PlanLayer layer);

// Millimetre number text, locale-independent, at most three decimals.
std::string PlanNumber(double v);

// The plan at 1:1: width, height and viewBox in millimetres, the extent plus a
// 5 mm edge.
std::string FormatPlanSvg(const std::vector<PlanItem>& items);

// Writes the bytes to a new file beside `path` and renames it over `path`, so
// a failure (full disk, unwritable folder) leaves any old file as it was.
// Raises a FileError with the German message.
void WritePlanFile(const std::string& path, std::string_view bytes);

} // namespace kalmora
