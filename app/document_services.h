#pragma once
// The building plan, the rib templates, the hot-wire sections and the files of
// the analysis programs (AVL, XFLR5) as functions
// of the document (its model, whose geometry they take, and its build data)
// and the results of a run on it. The main window's commands and the command
// line call these same functions.
#include "model/document.h"
#include "model/results.h"
#include "output/building_plan.h"
#include "output/plan_sheets.h"
#include "platform/file_access.h"
#include "ribs/build_data.h"
#include "ribs/nesting.h"
#include "ribs/rib_geometry.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kalmora {

// Raises ConversionError naming the field when a number of the planform is not
// well formed: the plan, the ribs and the cores read the planform as the run
// does, not by a number's leading digits.
void RefuseMalformedPlanform(const AircraftModel& model);

// The document's build data, else the defaults.
ribs::RibBuildData BuildDataOf(const Document& document);

// Every rib (wing, then tail) and the hot-wire section pairs of the document's
// planform with its build data, the airfoil files read through `fs`. Raise
// ConversionError or RibError naming the fault.
std::vector<ribs::Rib> RibsOf(const Document& document, FileSystem& fs = SystemFileSystem());
std::vector<ribs::CoreSection> CoreSectionsOf(const Document& document,
                                              FileSystem& fs = SystemFileSystem());

// What the window "Rippen" shows: every rib, or why there are none.
struct RibView {
    std::vector<ribs::Rib> ribs;
    std::string error; // in the language shown; empty when the ribs were made
};
// The ribs, or why there are none (in the language shown); never raises but
// for want of memory.
RibView RibViewOf(const Document& document, FileSystem& fs = SystemFileSystem());

// The files an output must never replace: the model's file and every airfoil
// file of the build data.
std::vector<std::string> InputFilesOf(const Document& document);

// The building plan of the document, marked with `results` (a complete run on
// exactly this model, or nothing), dated `date`. `buildFault` says why the
// build data added no ribs, spars and sheeting (nothing when it did or there
// is none). Raises with the message when nothing can be drawn.
struct DrawnPlan {
    std::vector<PlanItem> items;
    std::optional<std::string> buildFault;
};
DrawnPlan BuildingPlanOf(const Document& document, const CalculationResults* results,
                         const std::string& date, TailPlacement tail = TailPlacement::TrueDistance,
                         FileSystem& fs = SystemFileSystem());

// The plan for sheets of `paper`: the tail where it takes the fewest sheets
// (at its true distance on a tie, or always when tailAtTrueDistance).
struct PlanOnSheets {
    std::vector<PlanItem> items;
    Tiling tiling;
    std::optional<std::string> buildFault;
};
PlanOnSheets SheetPlanOf(const Document& document, const CalculationResults* results,
                         const std::string& date, PaperSize paper, bool tailAtTrueDistance,
                         FileSystem& fs = SystemFileSystem());

// Today's date as the plan's title block shows it.
std::string PlanDateToday();

// The document for an analysis program at `path`: the AVL deck (`use`
// output_use::Avl) or the XFLR5 plane file (output_use::Xflr5), with the
// airfoil files beside it, all written together; `results` a complete run on
// exactly this model. Raises OutputIsInputError when a file would replace one
// of `inputs`, and as AeroModelOf and WriteExportFiles.
void WriteAnalysisFiles(const std::string& path, unsigned use, const Document& document,
                        const CalculationResults& results, const std::vector<std::string>& inputs,
                        FileSystem& fs = SystemFileSystem());

} // namespace kalmora
