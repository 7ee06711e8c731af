#pragma once
// The one-page results printout: the model's name, both rib tables, the geometric
// values, the airfoil data, the model's neutral point with the recommended CG
// positions and, for a model with tail, the CG/decalage/margin table. The texts of
// the main window are printed as they are; only the neutral-point block is formed
// from the typed results.
#include "calc/utf8.h"
#include "model/results.h"
#include "platform/canvas.h"
#include "platform/grid_layout.h"

#include <array>
#include <cstdint>
#include <string>

namespace kalmora {

// The printout of inputs whose results were not computed (or not for them).
inline constexpr const char* kNotComputedPage =
    "Nicht gerechnet: keine Ergebnisse zu diesen Eingaben";
// The vortex-lattice line of the neutral-point panel and the printout: its row
// name, and the words before the reason when the lattice refuses a model.
inline constexpr const char* kLatticeRowName = "nach Wirbelgitter";
inline constexpr const char* kLatticeRefused = "Wirbelgitter nicht möglich: ";
// The spread of the neutral points, in percent of the wing's mean chord.
inline constexpr const char* kSpreadOfFour = "Streuung der vier Neutralpunkte: ";
inline constexpr const char* kSpreadOfTwo = "Unterschied der beiden Neutralpunkte: ";
inline constexpr const char* kSpreadUnit = " % der mittleren Flügeltiefe";
// Names of the trim table's rows (column 0 of StringGrid4), from row 0.
inline constexpr const char* kTrimRowNames[] = {"ca", "SP", "EWD", "Stabi", "Vx", "ReZahl"};

struct ResultsPageInput {
    std::string modelName;        // Edit7
    std::string wingCount;        // Edit1
    std::string tailCount;        // Edit2
    std::string tailDistanceText; // Edit3, printed after "Hebelarm F-->HLW"
    std::string airfoilName;      // Edit4
    std::string cm0;              // Edit5
    std::string a0;               // Edit6
    // Grids as cells[row][column], row and column 0 being the headings.
    WingRibCells wingCells; // StringGrid1
    TailRibCells tailCells; // StringGrid2
    std::array<std::array<std::string, geometry_grid::kColumns>, geometry_grid::kRows>
        geometryCells; // StringGrid3
    std::array<std::array<std::string, trim_grid::kColumns>, trim_grid::kMarginRow + 1>
        trimCells; // StringGrid4, the rows up to Stabi

    // The results of a complete run on exactly these inputs (the geometry and
    // trim cells above were shown from them), or null: the page then prints the
    // inputs and says that nothing is computed for them.
    const CalculationResults* results = nullptr;
    // The line under the trim table when the model is unstable there, or empty.
    std::string stabilityWarning;

    // From the model state.
    float tailDistance = 0;     // mm as last converted; 0 = flying wing
    std::int32_t liftRange = 0; // offset of the trim table's lift coefficients
};

// Prints the page: portrait, one job, page units of 0.1 mm. A negative tail
// distance is refused before the printer is touched.
void PrintResultsPage(const ResultsPageInput& input, PageCanvas& page);

} // namespace kalmora
