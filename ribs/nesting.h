#pragma once
// All parts of a cut file on sheets of one size: shelf packing, tallest parts
// first, each on the first shelf with room; two ribs of much the same size go
// together, the second turned by 180 degrees and lowered over the first as far
// as the kerf gap allows. A kerf gap between parts and from the sheet's edges.
// Sheets lie side by side in the file, 20 mm apart; coordinates in mm with y
// upwards.
#include "ribs/rib_geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora::ribs {

struct Sheet {
    double width = 0, height = 0; // mm
};

// The sides a sheet may have (mm).
inline constexpr double kSmallestSheetSide = 10;
inline constexpr double kLargestSheetSide = 100000;

// "A4" and "A3" lie landscape (ribs are long and low); "600x400" is a laser bed
// (width first; "x" or "X", decimal point or comma; each side from 10 mm to
// 100 m). Nothing for anything else.
std::optional<Sheet> ParseSheet(std::string_view text);

inline constexpr double kSheetGap = 20;   // mm between sheets in the file
inline constexpr double kDefaultKerf = 2; // mm between parts
// mm kept free at the foot of each sheet of a cut file, above the kerf: the
// sheet's number and check bar go there.
inline constexpr double kMarkStrip = 4;

// A rib moved to its place in the file.
struct PlacedPart {
    std::string label;
    Polyline outline;
    std::vector<Polyline> holes;
    Point labelAt;
    double labelHeight = 0;
    int sheet = 0;
    bool turned = false; // by 180 degrees
    Polyline leader;     // open, to a label beside the part
};

struct Layout {
    Sheet sheet;
    int sheets = 0;
    double kerf = 0;
    std::vector<PlacedPart> parts;
    std::vector<double> used; // per sheet, the share of its area the parts take (0 to 1)
    double width() const {
        return sheets * sheet.width + (sheets > 0 ? sheets - 1 : 0) * kSheetGap;
    }
    double height() const { return sheet.height; }
};

inline constexpr const char* kPartTooLarge =
    "Rippe %s (%s × %s mm) passt nicht auf das Blatt (%s × %s mm bei %s mm Abstand).";

// Places every rib. Raises RibError (kPartTooLarge) for a rib larger than the
// sheet less the kerf at each edge.
// `footer` mm above the bottom kerf stay free on every sheet.
Layout NestRibs(const std::vector<Rib>& ribs, Sheet sheet, double kerf = kDefaultKerf,
                double footer = 0);

} // namespace kalmora::ribs
