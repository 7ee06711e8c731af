// Results on screen belong to the inputs on screen: whatever changes an input
// takes away the results of other inputs, and the run refuses a number that is
// not well formed instead of reading its beginning.
#include "app/tform1.h"

#include "app/i18n.h"
#include "calc/number_text.h"
#include "calc/visible_text.h"
#include "output/messages.h"
#include "platform/grid_layout.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>

namespace kalmora {

namespace {

// The model texts that decide the results: the model's and the airfoil's names
// are only printed beside them.
ModelTexts resultInputs(const FormView& form) {
    ModelTexts texts = CollectModelTexts(form);
    texts[0].clear();  // model name
    texts[26].clear(); // airfoil name
    return texts;
}

} // namespace

bool TForm1::resultsCurrent() const {
    return resultsComplete_ && resultTexts_ && *resultTexts_ == resultInputs(form_);
}

void TForm1::markResultsComputed() {
    resultTexts_ = resultInputs(form_);
    resultsComplete_ = true;
}

void TForm1::cellChanged(GridId id, int col, int row) {
    if (id != GridId::StringGrid1 && id != GridId::StringGrid2) return;
    if (col < rib_grid::kSpanColumn || row < rib_grid::kRootRow) return; // headings
    inputsChanged();
}

void TForm1::inputsChanged() {
    // Cheap enough for every keystroke; a text set back to what was computed
    // (a language switch rewriting the grid's headings) changes nothing.
    if (resultTexts_ && *resultTexts_ != resultInputs(form_)) clearResults();
}

void TForm1::clearResults() {
    resultTexts_.reset();
    resultsComplete_ = false;
    lastRunTexts_.reset();
    activeCalculatorField_ = CalculatorField::None;
    refusedCalculatorField_ = CalculatorField::None;
    using namespace geometry_grid;
    for (int row = kAreaRow; row <= kNeutralPointRow; ++row)
        for (int col = kWingColumn; col <= kTailColumn; ++col)
            form_.setCell(GridId::StringGrid3, col, row, "");
    for (int row = trim_grid::kCgRow; row < trim_grid::kRows; ++row)
        for (int col = trim_grid::kFirstColumn; col <= trim_grid::kLastColumn; ++col)
            form_.setCell(GridId::StringGrid4, col, row, "");
    form_.setSelection(GridId::StringGrid4, kNoSelection);
    using namespace result_label;
    for (LabelId l : kAll)
        if (l != kLiftRange) form_.setCaption(l, "");
    form_.setCaption(result_label::kBandNote, kBandNoteText);
    for (EditId id : {EditId::Edit8, EditId::Edit9, EditId::Edit10}) form_.setText(id, "");
}

std::optional<std::string> TForm1::malformedInput() const {
    // The field is named in the language of the message; the pattern around it
    // is translated where the message is shown.
    const auto message = [](const std::string& field, const std::string& text) {
        const std::string_view pattern = kNotANumber;
        const std::size_t first = pattern.find("%s"), second = pattern.find("%s", first + 2);
        return std::string(pattern.substr(0, first)) + field +
               std::string(pattern.substr(first + 2, second - first - 2)) + visibleText(text) +
               std::string(pattern.substr(second + 2));
    };
    const auto checkRibs = [&](GridId grid, EditId countEdit, const char* surface,
                               int maxCount) -> std::optional<std::string> {
        using namespace rib_grid;
        // Only the rows in use are read; a count that is no integer fails later
        // with its own message.
        int count = 1;
        try {
            count = ParseInteger(form_.text(countEdit));
        } catch (const std::exception&) {
        }
        count = std::clamp(count, 1, maxCount);
        const char* columns[] = {"", "Spannweite", "Profiltiefe", "Pfeilung"};
        for (int row = kRootRow; row < kFirstKinkRow + count - 1; ++row)
            for (int col = kSpanColumn; col <= kSweepColumn; ++col) {
                if (row == kRootRow && col == kSpanColumn) continue; // "-----"
                const std::string text = form_.cell(grid, col, row);
                if (!IsWellFormedDecimal(text))
                    return message(
                        tr(surface) + ", " + tr(RibRowName(row)) + ", " + tr(columns[col]), text);
            }
        return std::nullopt;
    };
    if (auto m =
            checkRibs(GridId::StringGrid1, EditId::Edit1, "Flügel", rib_grid::kWingMaxTrapezoids))
        return m;
    const std::string distance = form_.text(EditId::Edit3);
    if (!IsWellFormedDecimal(distance)) return message(tr(kTailDistanceField), distance);
    if (ParseDecimal(distance) <= 0) return std::nullopt; // a flying wing reads nothing more
    if (auto m = checkRibs(GridId::StringGrid2, EditId::Edit2, "Höhenleitwerk",
                           rib_grid::kTailMaxTrapezoids))
        return m;
    const std::pair<EditId, const char*> fields[] = {{EditId::Edit5, "Momentenbeiwert (cm0)"},
                                                     {EditId::Edit6, "Nullauftriebswinkel (a0)"},
                                                     {EditId::Edit11, "Modellgewicht in kg"}};
    for (const auto& [id, name] : fields)
        if (const std::string text = form_.text(id); !IsWellFormedDecimal(text))
            return message(tr(name), text);
    return std::nullopt;
}

} // namespace kalmora
