#pragma once
// The building plan at 1:1 over as many sheets as the paper needs: the tiling
// (pure arithmetic) and the sheets drawn from it, with overlap, cut and
// alignment marks, the sheet's number and place, the 100 mm check bar on every
// sheet and a map of all sheets on the first.
#include "output/building_plan.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalmora {

// Portrait size in mm.
PlanPoint PaperDimensions(PaperSize paper);
// "A4", "A3", "Letter"; nothing for another name (case ignored).
std::optional<PaperSize> ParsePaperSize(std::string_view name);
const char* PaperName(PaperSize paper);

inline constexpr double kSheetMarginMm = 10;  // unprinted edge of the paper
inline constexpr double kSheetOverlapMm = 10; // printed twice on neighbouring sheets
inline constexpr double kSheetFooterMm = 16;  // sheet number, check bar, map
inline constexpr int kMaxPlanSheets = 100;

struct Tiling {
    PaperSize paper = PaperSize::A4;
    bool landscape = false;
    double pageWidth = 0, pageHeight = 0;     // mm, as oriented
    double windowWidth = 0, windowHeight = 0; // plan area each sheet shows, mm
    int rows = 0, cols = 0;
    PlanPoint origin; // plan point at the top-left corner of sheet (1, 1)
    // Which sheets show a drawn part, row by row; empty: every sheet. A sheet
    // without one is neither printed, nor numbered, nor counted.
    std::vector<bool> printed;
    // The sheets of the grid, printed or not.
    int sheets() const { return rows * cols; }
    int printedSheets() const;
    bool isPrinted(int row, int col) const;
    // The sheet's number among the printed ones, from 1; 0 for a sheet left out.
    int sheetNumber(int row, int col) const;
    // The plan rectangle sheet (row, col), 0-based, shows.
    PlanExtent window(int row, int col) const;
};

// The orientation needing fewer sheets (portrait on a tie), the plan centred on
// the sheets. Does not apply the sheet cap.
Tiling ComputeTiling(const PlanExtent& plan, PaperSize paper);

// The tiling of a drawn plan: sheets without any part of it are left out, and
// of the two orientations the one printing fewer sheets is taken (portrait on
// a tie).
Tiling ComputeTiling(const std::vector<PlanItem>& plan, PaperSize paper);

// Raises the German message when the tiling prints more than kMaxPlanSheets.
void CheckSheetCount(const Tiling& tiling);

// Draws every sheet into the document (begin, pages, end). Checks the cap first.
void PrintPlanSheets(const std::vector<PlanItem>& plan, const Tiling& tiling,
                     std::string_view modelName, PlanSheets& out);

// Several drawings tiled onto the pages of one document, numbered through; the
// tilings must share their page size. Raises the German message beyond
// kMaxPlanSheets pages in all.
struct TiledDrawing {
    std::vector<PlanItem> items;
    Tiling tiling;
    std::string title; // in each page's footer
};
void PrintTiledDrawings(const std::vector<TiledDrawing>& drawings, PlanSheets& out);

} // namespace kalmora
