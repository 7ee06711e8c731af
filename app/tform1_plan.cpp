// The full-size building plan: printed over several sheets, as a PDF file, or
// exported as SVG or DXF.
#include "app/i18n.h"
#include "app/plan_dxf.h"
#include "app/tform1.h"
#include "calc/utf8.h"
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
#ifdef _WIN32
    localtime_s(&tm, &now);
#else
    localtime_r(&now, &tm);
#endif
    char buf[16];
    std::strftime(buf, sizeof buf, "%d.%m.%Y", &tm);
    return buf;
}

// A plan text in the language shown. The model's name is the user's own text:
// the words around it are translated, the name never is (a model called
// "Flügel" keeps its name in English). The plan writes the name whole or cut to
// the room it has, always at the end of its text.
std::string TranslatedPlanText(std::string_view text, const std::string& modelName) {
    if (!modelName.empty()) {
        // The longest form of the name first, so a cut one never matches inside it.
        for (std::size_t chars : {std::string::npos, std::size_t{40}, std::size_t{24}}) {
            const std::string name =
                chars == std::string::npos ? modelName : Utf8Prefix(modelName, chars);
            if (text.size() < name.size() || text.substr(text.size() - name.size()) != name)
                continue;
            if (text.size() == name.size()) return name;
            std::string english = tr(std::string(text.substr(0, text.size() - name.size())) + "%s");
            if (const auto hole = english.find("%s"); hole != std::string::npos)
                english.replace(hole, 2, name);
            return english;
        }
    }
    return tr(text);
}

// The plan's words in the language shown (files keep no German in English).
std::vector<PlanItem> TranslatedPlan(std::vector<PlanItem> items, const std::string& modelName) {
    for (PlanItem& it : items)
        if (it.kind == PlanItem::Text) it.text = TranslatedPlanText(it.text, modelName);
    return items;
}

// Sheets whose words, the plan's and the sheets' own, are shown in the
// language chosen.
class TranslatedPlanSheets : public PlanSheets {
  public:
    TranslatedPlanSheets(PlanSheets& out, std::string modelName)
        : out_(out), modelName_(std::move(modelName)) {}
    void beginDocument(double w, double h) override { out_.beginDocument(w, h); }
    void newPage() override { out_.newPage(); }
    void clipTo(PlanPoint a, PlanPoint b) override { out_.clipTo(a, b); }
    void noClip() override { out_.noClip(); }
    void endDocument() override { out_.endDocument(); }
    void setLayer(PlanLayer layer) override { out_.setLayer(layer); }
    void setPen(Rgb color, double widthMm) override { out_.setPen(color, widthMm); }
    void polyline(std::span<const PlanPoint> points, bool closed) override {
        out_.polyline(points, closed);
    }
    void fillPolygon(std::span<const PlanPoint> points, Rgb fill) override {
        out_.fillPolygon(points, fill);
    }
    void text(PlanPoint at, double heightMm, std::string_view text, TextAlign align) override {
        out_.text(at, heightMm, TranslatedPlanText(text, modelName_), align);
    }

  private:
    PlanSheets& out_;
    std::string modelName_;
};

} // namespace

std::vector<PlanItem> TForm1::BuildingPlan(TailPlacement tail) const {
    const PlanformDrawingInput texts = planformTexts();
    BuildingPlanInput in = ReadBuildingPlanInput(texts);
    in.tailPlacement = tail;
    in.modelName = form_.text(EditId::Edit7);
    in.date = planDate.empty() ? today() : planDate;
    if (resultsCurrent()) {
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

std::pair<std::vector<PlanItem>, Tiling> TForm1::SheetPlan(PaperSize paper) const {
    std::vector<PlanItem> best = BuildingPlan();
    Tiling tiling = ComputeTiling(best, paper);
    if (planTailAtTrueDistance) return {std::move(best), tiling};
    for (TailPlacement tail : {TailPlacement::BelowWing, TailPlacement::BesideWing}) {
        std::vector<PlanItem> plan = BuildingPlan(tail);
        const Tiling t = ComputeTiling(plan, paper);
        if (t.printedSheets() < tiling.printedSheets()) {
            best = std::move(plan);
            tiling = t;
        }
    }
    return {std::move(best), tiling};
}

std::optional<std::pair<std::vector<PlanItem>, Tiling>> TForm1::choosePlanSheets() {
    std::vector<PaperOption> options;
    for (PaperSize paper : {PaperSize::A4, PaperSize::A3, PaperSize::Letter}) {
        const Tiling t = SheetPlan(paper).second;
        PaperOption o{paper, t.printedSheets(), t.rows, t.cols, t.landscape, t.printed};
        if (o.printed.empty()) o.printed.assign(static_cast<std::size_t>(t.sheets()), true);
        options.push_back(std::move(o));
    }
    const auto paper = dialogs_.choosePaper(planPaper_, options);
    if (!paper) return std::nullopt;
    planPaper_ = *paper;
    auto chosen = SheetPlan(*paper);
    CheckSheetCount(chosen.second);
    return chosen;
}

void TForm1::BauplanDrucken1Click() {
    // Said before any question, as "Drucken" says it.
    if (!printer_.printerAvailable())
        throw KalmoraError("Kein Drucker verfügbar. Bitte einen Drucker einrichten oder "
                           "\"Bauplan als PDF speichern…\" verwenden.");
    const auto sheets = choosePlanSheets();
    if (!sheets) return;
    TranslatedPlanSheets out(printer_.planSheets(), form_.text(EditId::Edit7));
    PrintPlanSheets(sheets->first, sheets->second, form_.text(EditId::Edit7), out);
}

void TForm1::BauplanPDF1Click() {
    const auto sheets = choosePlanSheets();
    if (!sheets) return;
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::PlanSheets);
    req.defaultExt = "pdf";
    const auto path = dialogs_.saveFile(DialogId::PlanPdfDialog, req);
    if (!path) return;
    TranslatedPlanSheets out(printer_.planPdf(*path), form_.text(EditId::Edit7));
    PrintPlanSheets(sheets->first, sheets->second, form_.text(EditId::Edit7), out);
}

void TForm1::BauplanExportieren1Click() {
    const std::vector<PlanItem> plan = TranslatedPlan(BuildingPlan(), form_.text(EditId::Edit7));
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
    WriteOutputFile(*path,
                    ending == "dxf" ? FormatPlanDxf(plan)
                                    : FormatPlanSvg(plan, tr("Kalmora Bauplan 1:1")),
                    *files_);
}

} // namespace kalmora
