// The results page of "Drucken" and "Als PDF speichern…" from the texts in the
// controls, the model state and the results they show.
#include "app/results_page.h"

#include "app/grid_cells.h"
#include "app/i18n.h"
#include "app/messages.h"
#include "calc/number_text.h"
#include "calc/utf8.h"
#include "output/results_printout.h"
#include "platform/grid_layout.h"

#include <set>
#include <string>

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

void PrintResults(const FormView& form, const ModelState& state, const CalculationResults* results,
                  PageCanvas& page) {
    ResultsPageInput in;
    in.modelName = form.text(model_edit::kName);
    in.wingCount = form.text(model_edit::kWingTrapezoids);
    in.tailCount = form.text(model_edit::kTailTrapezoids);
    in.tailDistanceText = form.text(model_edit::kTailDistance);
    in.airfoilName = form.text(model_edit::kAirfoilName);
    in.cm0 = form.text(model_edit::kCm0);
    in.a0 = form.text(model_edit::kA0);
    readGridCells(form, grid_role::kWingRibs, in.wingCells);
    readGridCells(form, grid_role::kTailRibs, in.tailCells);
    in.results = results;
    if (in.results) {
        readGridCells(form, grid_role::kGeometry, in.geometryCells);
        readGridCells(form, grid_role::kTrim, in.trimCells);
        if (const std::string note = form.caption(result_label::kBandNote); note != kBandNoteText)
            in.stabilityWarning = note;
    }
    in.tailDistance = state.modelData.tailDistance;
    // Without results the page's form follows the tail distance typed.
    if (!in.results) in.tailDistance = ParseDecimal(in.tailDistanceText) > 0 ? 1.0f : 0.0f;
    // The range the table was computed for, not the one selected since.
    in.liftRange = state.trimTableRange;
    std::set<std::string> typed{Utf8Prefix(in.modelName, 68), in.airfoilName, in.cm0, in.a0,
                                in.tailDistanceText};
    addCells(typed, in.wingCells);
    addCells(typed, in.tailCells);
    TranslatedPage translated(page, std::move(typed));
    PrintResultsPage(in, translated);
}

} // namespace kalmora
