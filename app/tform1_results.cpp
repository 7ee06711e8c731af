// Results on screen belong to the inputs on screen: whatever changes an input
// takes away the results of other inputs, and the run refuses a number that is
// not well formed instead of reading its beginning.
#include "app/tform1.h"

#include "app/main_controls.h"
#include "app/messages.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/visible_text.h"
#include "model/calculation.h"
#include "platform/grid_layout.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string_view>
#include <utility>

namespace kalmora {

bool TForm1::resultsCurrent() const {
    return results_ && results_->complete && results_->inputs == InputsFingerprint(currentModel());
}

const CalculationResults* TForm1::results() const {
    return resultsCurrent() ? &*results_ : nullptr;
}

void TForm1::cellEditorTyped(GridId id, int col, int row, std::string_view text) {
    if (id != grid_role::kWingRibs && id != grid_role::kTailRibs) return;
    if (col < rib_grid::kSpanColumn || row < rib_grid::kRootRow) return; // headings
    // The model reads the confirmed cells only; a text typed into the editor
    // is an input of the next run, so the results of this one go now.
    if (results_ && text != form_.cell(id, col, row)) clearResults();
}

void TForm1::cellChanged(GridId id, int col, int row) {
    if (id != grid_role::kWingRibs && id != grid_role::kTailRibs) return;
    if (col < rib_grid::kSpanColumn || row < rib_grid::kRootRow) return; // headings
    readDocumentModel();
    inputsChanged();
}

void TForm1::setOutOfPlaneInputs(const AircraftModel& from) {
    CopyOutOfPlaneInputs(from, document_.model);
    inputsChanged();
}

void TForm1::inputsChanged() {
    // Cheap enough for every keystroke; a text set back to what was computed
    // (a language switch rewriting the grid's headings) changes nothing.
    if (results_ && results_->inputs != InputsFingerprint(currentModel())) clearResults();
    if (form_.geometryWindowShown()) redrawGeometry();
}

void TForm1::redrawGeometry() {
    // Drawn again at every keystroke: an input half typed ("-", a count being
    // replaced) draws nothing new and says nothing; "Modellgeometrie" still
    // names the fault when pressed.
    try {
        Zeichnen_FL();
    } catch (const KalmoraError&) {
    }
}

void TForm1::clearResults() {
    results_.reset();
    activeCalculatorField_ = CalculatorField::None;
    refusedCalculatorField_ = CalculatorField::None;
    using namespace geometry_grid;
    for (int row = kAreaRow; row <= kNeutralPointRow; ++row)
        for (int col = kWingColumn; col <= kTailColumn; ++col)
            form_.setCell(grid_role::kGeometry, col, row, "");
    for (int row = trim_grid::kCgRow; row < trim_grid::kRows; ++row)
        for (int col = trim_grid::kFirstColumn; col <= trim_grid::kLastColumn; ++col)
            form_.setCell(grid_role::kTrim, col, row, "");
    form_.setSelection(grid_role::kTrim, kNoSelection);
    using namespace result_label;
    for (LabelId l : kAll)
        if (l != kLiftRange) form_.setCaption(l, "");
    form_.setCaption(result_label::kBandNote, kBandNoteText);
    form_.setCaption(result_label::kCalculatorLift, "");
    for (EditId id :
         {single_value_edit::kCg, single_value_edit::kDecalage, single_value_edit::kMargin})
        form_.setText(id, "");
}

void TForm1::readDocumentModel() {
    AircraftModel model = ModelOfControls(form_);
    CopyOutOfPlaneInputs(document_.model, model);
    document_.model = std::move(model);
}

} // namespace kalmora
