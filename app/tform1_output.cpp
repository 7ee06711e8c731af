#include "app/tform1.h"

#include "app/grid_cells.h"
#include "app/i18n.h"
#include "app/messages.h"
#include "calc/number_text.h"
#include "output/output_files.h"
#include "output/planform_drawing.h"
#include "output/results_printout.h"
#include "platform/canvas.h"

#include <set>

namespace kalmora {

namespace {

// The page's texts are written in German and printed in the chosen language;
// what the user typed (names, numbers) is printed as it is.
class TranslatedPage : public PageCanvas {
  public:
    TranslatedPage(PageCanvas& page, std::set<std::string> verbatim)
        : page_(page), verbatim_(std::move(verbatim)) {}
    void setPortrait() override { page_.setPortrait(); }
    void beginJob() override { page_.beginJob(); }
    void endJob() override { page_.endJob(); }
    void setFontName(std::string_view name) override { page_.setFontName(name); }
    void setFontHeight(int height) override { page_.setFontHeight(height); }
    void setFontStyle(FontStyle style) override { page_.setFontStyle(style); }
    void setTextBackground(Rgb c) override { page_.setTextBackground(c); }
    void textOut(int x, int y, std::string_view text) override {
        if (verbatim_.count(std::string(text)))
            page_.textOut(x, y, text);
        else
            page_.textOut(x, y, tr(text));
    }

  private:
    PageCanvas& page_;
    std::set<std::string> verbatim_;
};

template <std::size_t Rows, std::size_t Cols>
void addCells(std::set<std::string>& out,
              const std::array<std::array<std::string, Cols>, Rows>& cells) {
    // Row 0 and column 0 hold the headings, not inputs.
    for (std::size_t r = 1; r < Rows; ++r)
        for (std::size_t c = 1; c < Cols; ++c) out.insert(cells[r][c]);
}

} // namespace

void TForm1::Zeichnen_FL() {
    DrawPlanform(currentModel(), model_, form_.geometryCanvas());
}

PlanformPictureNote TForm1::planformPictureNote() const {
    return {form_.text(EditId::Edit7), PlanformPixelsPerMm(currentModel())};
}

void TForm1::printResults(PageCanvas& page) {
    ResultsPageInput in;
    in.modelName = form_.text(model_edit::kName);
    in.wingCount = form_.text(model_edit::kWingTrapezoids);
    in.tailCount = form_.text(model_edit::kTailTrapezoids);
    in.tailDistanceText = form_.text(model_edit::kTailDistance);
    in.airfoilName = form_.text(model_edit::kAirfoilName);
    in.cm0 = form_.text(model_edit::kCm0);
    in.a0 = form_.text(model_edit::kA0);
    readGridCells(form_, grid_role::kWingRibs, in.wingCells);
    readGridCells(form_, grid_role::kTailRibs, in.tailCells);
    in.results = results();
    if (in.results) {
        readGridCells(form_, grid_role::kGeometry, in.geometryCells);
        readGridCells(form_, grid_role::kTrim, in.trimCells);
        if (const std::string note = form_.caption(result_label::kBandNote); note != kBandNoteText)
            in.stabilityWarning = note;
    }
    in.tailDistance = model_.modelData.tailDistance;
    // Without results the page's form follows the tail distance typed.
    if (!in.results) in.tailDistance = ParseDecimal(in.tailDistanceText) > 0 ? 1.0f : 0.0f;
    // The range the table was computed for, not the one selected since.
    in.liftRange = model_.trimTableRange;
    std::set<std::string> typed{Utf8Prefix(in.modelName, 68), in.airfoilName, in.cm0, in.a0,
                                in.tailDistanceText};
    addCells(typed, in.wingCells);
    addCells(typed, in.tailCells);
    TranslatedPage translated(page, std::move(typed));
    PrintResultsPage(in, translated);
}

void TForm1::ErgebnisDrucken1Click() {
    printResults(printer_.page());
    // A printer that prints into a file writes it without a word of its own.
    if (const std::string file = printer_.outputFile(); !file.empty())
        form_.showMessage("Das Ergebnis wurde in die Datei " + file + " gedruckt.");
}

void TForm1::AlsPDF1Click() {
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::ResultsPage);
    req.defaultExt = "pdf";
    const auto path = dialogs_.saveFile(DialogId::SaveDialog2, req);
    if (!path) return;
    RefuseOutputOverInputs(*path, inputFiles());
    printResults(printer_.pdfPage(*path));
}

void TForm1::Form3Button2Click() {
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::Picture);
    req.filterIndex = 0; // the kind chosen last time
    req.defaultExt = "png";
    const auto path = dialogs_.saveFile(DialogId::SaveDialog3, req);
    if (!path) return;
    RefuseOutputOverInputs(*path, inputFiles());
    form_.saveGeometryPicture(*path);
}

} // namespace kalmora
