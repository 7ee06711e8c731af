#include "app/tform1.h"

#include "app/messages.h"
#include "calc/number_text.h"
#include "model/geometry.h"
#include "platform/grid_layout.h"

namespace kalmora {

namespace {

int lastKinkRow(GridId grid) {
    return grid == grid_role::kWingRibs ? rib_grid::kWingLastRow : rib_grid::kTailLastRow;
}

} // namespace

void TForm1::Edit1MouseDown() {
    emptyForNewEntry(model_edit::kWingTrapezoids);
}
void TForm1::Edit2MouseDown() {
    emptyForNewEntry(model_edit::kTailTrapezoids);
}
void TForm1::Edit3MouseDown() {
    emptyForNewEntry(model_edit::kTailDistance);
}

void TForm1::emptyForNewEntry(EditId id) {
    // A click into the field was perhaps only meant to place the cursor: the
    // text it takes away can be brought back.
    const std::string text = form_.text(id);
    if (!text.empty()) emptiedTexts_[id] = text;
    form_.setText(id, "");
}

bool TForm1::UndoEmptying(EditId id) {
    const auto it = emptiedTexts_.find(id);
    if (it == emptiedTexts_.end()) return false;
    const std::string text = std::move(it->second);
    emptiedTexts_.erase(it);
    form_.setText(id, text);
    return true;
}

void TForm1::ForgetEmptying(EditId id) {
    emptiedTexts_.erase(id);
}

void TForm1::Edit1KeyUp(bool editing) {
    countKeyUp(model_edit::kWingTrapezoids, grid_role::kWingRibs, kWingMaxTrapezoids, editing);
}
void TForm1::Edit2KeyUp(bool editing) {
    countKeyUp(model_edit::kTailTrapezoids, grid_role::kTailRibs, kTailMaxTrapezoids, editing);
}

void TForm1::countKeyUp(EditId edit, GridId grid, int maximum, bool editing) {
    const std::string text = form_.text(edit);
    if (text.empty()) {
        // Emptied by Backspace on the way to a new count: the user is typing.
        if (!editing) form_.showMessage(kClickToChange);
        return;
    }
    // A text that is no integer goes to the general error display as it is.
    const int count = ParseInteger(text);
    if (const auto refusal = TrapezoidCountRefusal(count, maximum)) {
        form_.showMessage(*refusal);
        return;
    }
    ShowRibRows(grid, count);
}

void TForm1::ShowRibRows(GridId grid, int count) {
    // Hidden rows keep their texts: a larger count brings them back as they were.
    using namespace rib_grid;
    for (int row = kFirstKinkRow; row <= lastKinkRow(grid); ++row)
        form_.setRowHeight(grid, row, -1);
    // One kink row fewer than trapezoids.
    for (int row = kFirstKinkRow; row < kFirstKinkRow + count - 1; ++row) {
        form_.setRowHeight(grid, row, 20);
        form_.setCell(grid, kNameColumn, row, RibRowName(row));
    }
    form_.setGridHeight(grid, (count + 2) * 20 + 10);
}

std::optional<char> TForm1::FilterNumberKey(char key) {
    if (key == '\r') return std::nullopt;
    const bool passes =
        key == '\b' || key == ',' || key == '-' || key == '.' || (key >= '0' && key <= '9');
    if (!passes) return std::nullopt;
    return key == ',' ? '.' : key;
}

std::optional<char> TForm1::EditKeyPress(char key) {
    return FilterNumberKey(key);
}

std::optional<char> TForm1::StringGrid1KeyPress(char key) {
    return ribGridKeyPress(grid_role::kWingRibs, key);
}
std::optional<char> TForm1::StringGrid2KeyPress(char key) {
    return ribGridKeyPress(grid_role::kTailRibs, key);
}

std::optional<char> TForm1::ribGridKeyPress(GridId grid, char key) {
    // The root rib has no span of its own ("-----"): its cell is never edited.
    // Every other cell switches editing back on, so leaving the root span cell
    // never leaves the whole grid read-only.
    const GridCell current = form_.currentCell(grid);
    form_.setCellEditing(
        grid, !(current.row == rib_grid::kRootRow && current.col == rib_grid::kSpanColumn));
    return FilterNumberKey(key);
}

void TForm1::StringGrid1Exit() {
    form_.setSelection(grid_role::kWingRibs, kNoSelection);
}
void TForm1::StringGrid2Exit() {
    form_.setSelection(grid_role::kTailRibs, kNoSelection);
}
void TForm1::StringGrid3Exit() {
    form_.setSelection(grid_role::kGeometry, kNoSelection);
}
void TForm1::StringGrid4Exit() {
    form_.setSelection(grid_role::kTrim, kNoSelection);
}

} // namespace kalmora
