#pragma once
// The rib sheet as SVG and the hot-wire sections as coordinate files (the DXF
// is made in app/ with dxflib); all written by WriteOutputFile.
#include "ribs/nesting.h"

#include <string>

namespace kalmora {

// Millimetres at true size: width, height and viewBox in mm (y downwards as SVG
// has it), the cut outlines in a red hairline in group "CUT", the labels in
// blue in group "ENGRAVE". On screen the hairline is drawn a pixel wide.
std::string FormatRibSvg(const ribs::Layout& layout,
                         const std::string& title = "Kalmora Rippen 1:1");

// A section file in Selig order: a heading line, then one "x y" pair per line,
// LF line ends, six decimals.
std::string FormatCoreDat(const ribs::CoreSection& core, const std::string& heading);

} // namespace kalmora
