#pragma once
// The cells of the four grids by role. Row 0 and column 0 are the headings.
#include <array>
#include <string>

namespace kalmora {

// StringGrid1 (wing) and StringGrid2 (tail): one row per rib.
namespace rib_grid {
inline constexpr int kNameColumn = 0;
inline constexpr int kSpanColumn = 1;  // mm, the root has none ("-----")
inline constexpr int kChordColumn = 2; // mm
inline constexpr int kSweepColumn = 3; // mm, the root's is "0"
inline constexpr int kColumns = 4;

inline constexpr int kRootRow = 1;
inline constexpr int kTipRow = 2;
inline constexpr int kFirstKinkRow = 3; // "Knick1"; the wing has three kinks, the tail one
inline constexpr int kWingRows = 6;     // headings, root, tip, three kinks
inline constexpr int kTailRows = 4;     // headings, root, tip, one kink
inline constexpr int kWingLastRow = kWingRows - 1;
inline constexpr int kTailLastRow = kTailRows - 1;
} // namespace rib_grid

// The texts of a rib grid as cells[row][column].
template <int Rows> using RibCells = std::array<std::array<std::string, rib_grid::kColumns>, Rows>;
using WingRibCells = RibCells<rib_grid::kWingRows>;
using TailRibCells = RibCells<rib_grid::kTailRows>;

// StringGrid3: the geometric values of wing and tail.
namespace geometry_grid {
inline constexpr int kUnitColumn = 1;
inline constexpr int kWingColumn = 2;
inline constexpr int kTailColumn = 3;
inline constexpr int kColumns = 4;

inline constexpr int kAreaRow = 1;         // dm²
inline constexpr int kMeanChordRow = 2;    // mm
inline constexpr int kAspectRatioRow = 3;  // no unit
inline constexpr int kNeutralPointRow = 4; // mm
inline constexpr int kRows = 5;
} // namespace geometry_grid

// StringGrid4: the trim table, one column per lift coefficient.
namespace trim_grid {
inline constexpr int kLiftRow = 0; // the headings: ca of each column
inline constexpr int kCgRow = 1;   // SP, mm
inline constexpr int kDecalageRow = 2;
inline constexpr int kMarginRow = 3; // Stabi, %
inline constexpr int kSpeedRow = 4;
inline constexpr int kReynoldsRow = 5;
inline constexpr int kRows = 6;

inline constexpr int kFirstColumn = 1;
inline constexpr int kLastColumn = 12;
inline constexpr int kColumns = 13;
} // namespace trim_grid

} // namespace kalmora
