#include "app/tform1.h"

#include "calc/number_text.h"

namespace kalmora {

namespace {

// Kink rows of the rib grids: wing rows 3 to 5, tail row 3.
constexpr int kFirstKinkRow = 3;
int lastKinkRow(GridId grid) {
    return grid == GridId::StringGrid1 ? 5 : 3;
}

constexpr const char* kKinkNames[] = {"Knick1", "Knick2", "Knick3"};

} // namespace

void TForm1::Edit1MouseDown() {
    form_.setText(EditId::Edit1, "");
}
void TForm1::Edit2MouseDown() {
    form_.setText(EditId::Edit2, "");
}
void TForm1::Edit3MouseDown() {
    form_.setText(EditId::Edit3, "");
}

void TForm1::Edit1KeyUp() {
    countKeyUp(EditId::Edit1, GridId::StringGrid1, 4);
}
void TForm1::Edit2KeyUp() {
    countKeyUp(EditId::Edit2, GridId::StringGrid2, 2);
}

void TForm1::countKeyUp(EditId edit, GridId grid, int maximum) {
    const std::string text = form_.text(edit);
    if (text.empty()) {
        form_.showMessage("Zum Ändern mit Mouse anklicken");
        return;
    }
    // A text that is no integer goes to the general error display as it is.
    const int count = ParseInteger(text);
    if (count > maximum) {
        form_.showMessage(maximum == 4 ? "Anzahl der Trapeze max. 4" : "Anzahl der Trapeze max. 2");
        return;
    }
    if (count < 1) {
        form_.showMessage("Anzahl der Trapeze min. 1");
        return;
    }
    ShowRibRows(grid, count);
}

void TForm1::ShowRibRows(GridId grid, int count) {
    // Hidden rows keep their texts: a larger count brings them back as they were.
    for (int row = kFirstKinkRow; row <= lastKinkRow(grid); ++row)
        form_.setRowHeight(grid, row, -1);
    for (int k = 1; k <= count - 1; ++k) {
        form_.setRowHeight(grid, k + 2, 20);
        form_.setCell(grid, 0, k + 2, kKinkNames[k - 1]);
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
    return ribGridKeyPress(GridId::StringGrid1, key);
}
std::optional<char> TForm1::StringGrid2KeyPress(char key) {
    return ribGridKeyPress(GridId::StringGrid2, key);
}

std::optional<char> TForm1::ribGridKeyPress(GridId grid, char key) {
    // The root rib has no span of its own ("-----"): its cell is never edited.
    // Every other cell switches editing back on, so leaving the root span cell
    // never leaves the whole grid read-only.
    const GridCell current = form_.currentCell(grid);
    form_.setCellEditing(grid, !(current.row == 1 && current.col == 1));
    return FilterNumberKey(key);
}

void TForm1::StringGrid1Exit() {
    form_.setSelection(GridId::StringGrid1, kNoSelection);
}
void TForm1::StringGrid2Exit() {
    form_.setSelection(GridId::StringGrid2, kNoSelection);
}
void TForm1::StringGrid3Exit() {
    form_.setSelection(GridId::StringGrid3, kNoSelection);
}
void TForm1::StringGrid4Exit() {
    form_.setSelection(GridId::StringGrid4, kNoSelection);
}

} // namespace kalmora
