// The full-size building plan: printed over several sheets, as a PDF file, or
// exported as SVG or DXF.
#include "app/plan_dxf.h"
#include "app/tform1.h"
#include "output/building_plan.h"
#include "output/output_files.h"
#include "output/plan_files.h"
#include "output/plan_sheets.h"

#include <ctime>

namespace kalmora {

namespace {

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%d.%m.%Y", &tm);
    return buf;
}

} // namespace

std::vector<PlanItem> TForm1::BuildingPlan() const {
    const PlanformDrawingInput texts = planformTexts();
    BuildingPlanInput in = ReadBuildingPlanInput(texts);
    in.modelName = form_.text(EditId::Edit7);
    in.date = planDate.empty() ? today() : planDate;
    if (lastRunTexts_ && *lastRunTexts_ == texts) {
        PlanResults r;
        r.withTail = model_.modelData.tailDistance > 0;
        r.wingMeanChord = model_.wingGeometry.meanChord;
        r.wingNeutralPoint = model_.wingGeometry.neutralPoint;
        r.schenk = model_.neutralPoints.schenk;
        r.altenkirch = model_.neutralPoints.altenkirch;
        r.russow = model_.neutralPoints.russow;
        if (model_.latticeResult.solved) r.lattice = model_.latticeResult.neutralPoint;
        in.results = r;
    }
    RecordingPlanCanvas rec;
    DrawBuildingPlan(in, rec);
    return std::move(rec.items);
}

std::optional<Tiling> TForm1::choosePlanTiling(const std::vector<PlanItem>& plan) {
    const auto paper = dialogs_.choosePaper(planPaper_);
    if (!paper) return std::nullopt;
    planPaper_ = *paper;
    const Tiling tiling = ComputeTiling(MeasurePlan(plan), *paper);
    CheckSheetCount(tiling);
    return tiling;
}

void TForm1::BauplanDrucken1Click() {
    const std::vector<PlanItem> plan = BuildingPlan();
    const auto tiling = choosePlanTiling(plan);
    if (!tiling) return;
    PrintPlanSheets(plan, *tiling, form_.text(EditId::Edit7), printer_.planSheets());
}

void TForm1::BauplanPDF1Click() {
    const std::vector<PlanItem> plan = BuildingPlan();
    const auto tiling = choosePlanTiling(plan);
    if (!tiling) return;
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::PlanSheets);
    req.defaultExt = "pdf";
    const auto path = dialogs_.saveFile(DialogId::PlanPdfDialog, req);
    if (!path) return;
    PrintPlanSheets(plan, *tiling, form_.text(EditId::Edit7), printer_.planPdf(*path));
}

void TForm1::BauplanExportieren1Click() {
    const std::vector<PlanItem> plan = BuildingPlan();
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::PlanExport);
    req.defaultExt = "svg";
    const auto path = dialogs_.saveFile(DialogId::PlanExportDialog, req);
    if (!path) return;
    // The endings the export takes are the format table's; each has its writer here.
    if (!TakesOutputName(output_use::PlanExport, *path)) {
        form_.showMessage("Der Bauplan wird als SVG (.svg) oder DXF (.dxf) gespeichert; bitte "
                          "einen Dateinamen mit einer dieser Endungen wählen.");
        return;
    }
    const std::string ending = FileEnding(*path);
    WriteOutputFile(*path, ending == "dxf" ? FormatPlanDxf(plan) : FormatPlanSvg(plan), *files_);
}

} // namespace kalmora
