#pragma once
// The model as an AVL input deck: wing and tail as surfaces of sections in mm,
// each section placed in space by the dihedrals (a V-tail's panel at its
// angle), the right half mirrored by AVL, the reference figures of the wing and
// the CG the calculation recommends, with the airfoil files beside the deck.
#include "output/aero_model.h"

#include <string>
#include <vector>

namespace kalmora {

// The deck's text. Each section names its airfoil file (AFILE, by its name
// alone: AVL opens it in the folder it runs in) or, without one, says in a
// comment that it is a flat plate.
std::string FormatAvlDeck(const AeroModel& model);

// The deck at `path` and its airfoil files beside it, as one set of files.
std::vector<ExportFile> AvlFiles(const std::string& path, const AeroModel& model);

} // namespace kalmora
