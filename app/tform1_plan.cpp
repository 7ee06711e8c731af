// The full-size building plan: printed over several sheets, as a PDF file, or
// exported as SVG or DXF.
#include "app/document_services.h"
#include "app/i18n.h"
#include "app/tform1.h"
#include "app/translated_plan.h"
#include "calc/text_pattern.h"
#include "output/building_plan.h"
#include "output/output_files.h"
#include "output/plan_dxf.h"
#include "output/plan_files.h"
#include "output/plan_sheets.h"

namespace kalmora {

namespace {

// The plan drawn without the build data, which make no ribs: said, since the
// plan is still good for the outlines.
constexpr const char* kPlanWithoutBuild =
    "Der Bauplan zeigt keine Rippen, Holme und Beplankungskanten aus den Baudaten: %s";

// The plan's words in the language shown (files keep no German in English).
std::vector<PlanItem> TranslatedPlan(std::vector<PlanItem> items, const std::string& modelName) {
    // Changed in place in the by-value copy: only text items are touched, and the number and order
    // of the items stay as they were.
    for (PlanItem& it : items)
        if (it.kind == PlanItem::Text) it.text = TranslatedPlanText(it.text, modelName);
    return items;
}

} // namespace

// Although const, each call replaces planBuildFault_, also with an empty value when the build data
// gave no fault. tellPlanBuildFault therefore speaks of the plan computed last. The explicit move
// is needed because a member of a local is not moved by a plain return.
std::vector<PlanItem> TForm1::BuildingPlan(TailPlacement tail) const {
    DrawnPlan plan = BuildingPlanOf(document_, results(), PlanDateToday(), tail, *files_);
    planBuildFault_ = std::move(plan.buildFault);
    return std::move(plan.items);
}

std::pair<std::vector<PlanItem>, Tiling> TForm1::SheetPlan(PaperSize paper,
                                                           bool tailAtTrueDistance) const {
    PlanOnSheets plan =
        SheetPlanOf(document_, results(), PlanDateToday(), paper, tailAtTrueDistance, *files_);
    planBuildFault_ = std::move(plan.buildFault);
    return {std::move(plan.items), plan.tiling};
}

// Works out six tilings, two tail placements by three papers, before the dialog opens. Returns
// nothing when the user cancels; the remembered paper and placement then stay as they were.
std::optional<std::pair<std::vector<PlanItem>, Tiling>> TForm1::choosePlanSheets() {
    // Both placements of the tail, so the dialog's box can show the counts of either.
    std::vector<PaperOption> options;
    for (bool tailTrue : {false, true})
        for (PaperSize paper : {PaperSize::A4, PaperSize::A3, PaperSize::Letter}) {
            const Tiling t = SheetPlan(paper, tailTrue).second;
            PaperOption o{paper,       t.printedSheets(), t.rows,  t.cols,
                          t.landscape, t.printed,         tailTrue};
            // An empty list is filled with one true per sheet, so a tiling of 6 sheets without a
            // list of its own reaches the dialog as six entries set to true.
            if (o.printed.empty()) o.printed.assign(static_cast<std::size_t>(t.sheets()), true);
            options.push_back(std::move(o));
        }
    const auto choice =
        dialogs_.choosePaper(PaperChoice{planPaper_, planTailAtTrueDistance}, options);
    if (!choice) return std::nullopt;
    // Remembered as the preselection of the next dialog, even when the sheet count check below
    // throws.
    planPaper_ = choice->paper;
    planTailAtTrueDistance = choice->tailAtTrueDistance;
    // The loop kept only the tilings, so the chosen plan is computed once more. This also leaves
    // planBuildFault_ belonging to the chosen plan and not to the last option tried.
    auto chosen = SheetPlan(planPaper_, planTailAtTrueDistance);
    CheckSheetCount(chosen.second);
    return chosen;
}

// Called once the output is done: a fault in the build data does not hold back the plan, and an
// output that throws ends without this note.
void TForm1::tellPlanBuildFault() {
    if (!planBuildFault_) return;
    noteDisplay(FillPattern(kPlanWithoutBuild, {*planBuildFault_}));
}

void TForm1::BauplanDrucken1Click() {
    // Said before any question, as "Drucken" says it.
    if (!printer_.printerAvailable())
        throw KalmoraError("Kein Drucker verfügbar. Bitte einen Drucker einrichten oder "
                           "\"Bauplan als PDF speichern…\" verwenden.");
    const auto sheets = choosePlanSheets();
    if (!sheets) return;
    // The items are passed on as planned; this wrapper stands between PrintPlanSheets and the
    // printer, where the export translates the items themselves beforehand.
    TranslatedPlanSheets out(printer_.planSheets(), form_.text(model_edit::kName));
    PrintPlanSheets(sheets->first, sheets->second, form_.text(model_edit::kName), out);
    tellPlanBuildFault();
}

// Asks for the paper first and the file name second. Cancelling either writes nothing, but a paper
// chosen before the name was cancelled stays remembered.
void TForm1::BauplanPDF1Click() {
    const auto sheets = choosePlanSheets();
    if (!sheets) return;
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::PlanSheets);
    req.defaultExt = "pdf";
    const auto path = askSaveName(DialogId::PlanPdfDialog, req);
    if (!path) return;
    writePlanPdf(*path, *sheets);
}

// The way without dialogs: the paper given becomes the remembered one, while the tail placement is
// the one already set. The sheet count is checked here because choosePlanSheets is bypassed.
void TForm1::savePlanPdf(const std::string& path, PaperSize paper) {
    planPaper_ = paper;
    const auto sheets = SheetPlan(planPaper_, planTailAtTrueDistance);
    CheckSheetCount(sheets.second);
    writePlanPdf(path, sheets);
}

void TForm1::writePlanPdf(const std::string& path,
                          const std::pair<std::vector<PlanItem>, Tiling>& sheets) {
    // Must precede planPdf, which is already given the path to write to.
    RefuseOutputOverInputs(path, inputFiles());
    TranslatedPlanSheets out(printer_.planPdf(path), form_.text(model_edit::kName));
    PrintPlanSheets(sheets.first, sheets.second, form_.text(model_edit::kName), out);
    tellPlanBuildFault();
}

void TForm1::BauplanExportieren1Click() {
    // Planned before the file dialog, so an exception from the planning comes before the user is
    // asked for a name.
    const std::vector<PlanItem> plan =
        TranslatedPlan(BuildingPlan(), form_.text(model_edit::kName));
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::PlanExport);
    req.defaultExt = "svg";
    const auto path = askSaveName(DialogId::PlanExportDialog, req);
    if (!path) return;
    // The endings the export takes are the format table's; each has its writer here.
    if (!TakesOutputName(output_use::PlanExport, *path)) {
        form_.showMessage("Der Bauplan wird als SVG (.svg) oder DXF (.dxf) gespeichert; bitte "
                          "einen Dateinamen mit einer dieser Endungen wählen.");
        return;
    }
    writePlanFile(*path, plan);
}

void TForm1::exportPlan(const std::string& path) {
    writePlanFile(path, TranslatedPlan(BuildingPlan(), form_.text(model_edit::kName)));
}

void TForm1::writePlanFile(const std::string& path, const std::vector<PlanItem>& plan) {
    RefuseOutputOverInputs(path, inputFiles());
    // Only "dxf" selects the DXF writer; any other ending gets SVG. The menu command has checked
    // the ending by now, whereas exportPlan hands its path straight on.
    const std::string ending = FileEnding(path);
    // The whole text is formatted before WriteOutputFile is entered, so an exception while
    // formatting comes before any writing.
    WriteOutputFile(path,
                    ending == "dxf" ? FormatPlanDxf(plan)
                                    : FormatPlanSvg(plan, tr("Kalmora Bauplan 1:1")),
                    *files_);
    tellPlanBuildFault();
}

} // namespace kalmora
