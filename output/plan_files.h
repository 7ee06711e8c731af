#pragma once
// The building plan as SVG text (DXF is made in app/ with dxflib); the files are
// written by WriteOutputFile (output/output_files.h).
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
// 5 mm edge; `title` names the drawing (in the language shown).
std::string FormatPlanSvg(const std::vector<PlanItem>& items,
                          std::string_view title = "Kalmora Bauplan 1:1");

} // namespace kalmora
