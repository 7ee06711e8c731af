#pragma once
// A model as the analysis programs take it (AVL's deck, XFLR5's plane file):
// each surface's sections root to tip with their twist and airfoil, the
// reference figures of the wing and the centre of gravity, and the airfoil
// files written beside the exported file. Both exporters are formatted from
// this one description, made from the document, its geometry and a run's
// results.
#include "model/document.h"
#include "model/results.h"
#include "platform/file_access.h"
#include "ribs/rib_geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace kalmora {

// One section of a surface, in mm from the surface's root leading edge. A
// surface with dihedral is measured along its panels (as built flat on the
// board) and placed in space by each panel's angle.
struct AeroSection {
    double y = 0;        // seen from the front: the projected half-span position
    double chord = 0;    //
    double xLe = 0;      // leading edge behind the root's
    double twist = 0;    // degrees, nose up positive (washout is negative)
    int airfoil = -1;    // index into AeroModel::airfoils; -1: a flat plate
    double z = 0;        // above the root's section
    double along = 0;    // along the panels from the root (flat: y)
    double dihedral = 0; // degrees, tip up, of the panel outboard; 0 at the tip
};

struct AeroSurface {
    std::vector<AeroSection> sections; // root first
    // Whether every panel lies in the root's plane.
    bool flat() const;
    double x = 0, z = 0;    // root leading edge behind and above the wing's, mm
    int spanwisePanels = 0; // on one half, shared out over the panels by span
};

// An airfoil written beside the export as a coordinate file.
struct AeroAirfoil {
    std::string name;      // the file's first line, as the analysis programs name it
    std::string fileName;  // the file's name beside the export, without a folder
    ribs::Section section; // on chord 1; empty for the flat plate
};

struct AeroModel {
    std::string name;
    AeroSurface wing;
    std::optional<AeroSurface> tail;
    std::vector<AeroAirfoil> airfoils;
    double area = 0;      // mm², the wing, both halves
    double meanChord = 0; // mm, the wing's mean aerodynamic chord
    double span = 0;      // mm, the wing
    double cg = 0;        // mm behind the wing root's leading edge
    double mass = 0;      // g, the model's weight; 0 when not given
    // The airfoil values the calculation used, as typed.
    std::string airfoilName, cm0, a0;
};

// Panels of a deck or plane file: chordwise on every surface, spanwise on one
// half of the wing and of the tail.
inline constexpr int kAeroChordwisePanels = 8;
inline constexpr int kAeroWingSpanwisePanels = 30;
inline constexpr int kAeroTailSpanwisePanels = 12;

// The name of the flat plate's coordinate file (its first line).
inline constexpr const char* kFlatPlateName = "Kalmora flat plate";

// The model of `document` with the results of a complete run on it, its
// airfoil coordinate files named after `output` (the deck or plane file:
// "DECK_AIRFOIL.dat" beside it). `plateFile`: whether a section without an
// airfoil file gets the flat plate's file too. Raises as GeometryOf and as the
// airfoil files' reading (RibError naming the section and file).
AeroModel AeroModelOf(const Document& document, const CalculationResults& results,
                      const std::string& output, bool plateFile,
                      FileSystem& fs = SystemFileSystem());

// A number of an exported file: fixed notation, `decimals` places, no "-0".
std::string AeroNumber(double v, int decimals = 6);

// The spanwise panels of each panel of `surface` (one entry less than
// sections): the surface's count shared out by the panels' lengths, at least
// one each.
std::vector<int> SpanwisePanels(const AeroSurface& surface);

// A coordinate file in Selig order (trailing edge, upper surface, nose, lower
// surface, trailing edge), the name on its first line, six decimals, LF.
std::string FormatAirfoilDat(const AeroAirfoil& airfoil);

// The files of one export.
struct ExportFile {
    std::string path;
    std::string bytes;
};
// The airfoil files beside `output` (the plate's among them only when the
// model has its file).
std::vector<ExportFile> AirfoilFilesBeside(const std::string& output, const AeroModel& model);

// Writes the files of one export together (WriteFilesTogether): a failure
// leaves every file as it was. Raises OutputIsInputError when one of them would
// replace one of `inputs`, FileError naming the file that failed.
void WriteExportFiles(const std::vector<ExportFile>& files, const std::vector<std::string>& inputs,
                      FileSystem& fs = SystemFileSystem());

} // namespace kalmora
