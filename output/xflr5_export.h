#pragma once
// The model as an XFLR5 plane file (XML): main wing and elevator as symmetric
// wings of sections in mm along the panels with each panel's dihedral (a V-tail
// is the elevator at its angle), the model's weight as a point mass at the CG
// the calculation recommends, with the airfoil files beside it that XFLR5 must
// have loaded under the names the sections give.
#include "output/aero_model.h"

#include <string>
#include <vector>

namespace kalmora {

std::string FormatXflr5Plane(const AeroModel& model);

// The plane file at `path` and its airfoil files (a flat plate's among them)
// beside it, as one set of files.
std::vector<ExportFile> Xflr5Files(const std::string& path, const AeroModel& model);

} // namespace kalmora
