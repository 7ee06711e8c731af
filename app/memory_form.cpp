/*
 * Holds the state of the main form in memory, so that code written for a FormView runs without a
 * window. The constructor lays out texts, captions and grids from the control table, and the
 * accessors reach them by index. A changed text or cell is reported to the sink, if there is one.
 * Text typed into a cell editor waits as a pending edit until it is committed through setCell().
 * The scripted dialogs answer from queues and record what they were asked, and saving a picture
 * only notes its path.
 */
#include "app/memory_form.h"

#include "app/form_table.h"
#include "calc/errors.h"

#include <stdexcept>
#include <string>

namespace kalmora {

// The number in a control's name is its index: "Edit12" fills edits_[12]. Controls of other
// windows are passed over, and a number beyond the arrays throws from at(). The start texts are
// written directly, so no change is reported for them.
MemoryForm::MemoryForm() {
    for (const auto& c : controlTable()) {
        if (c.window != WindowId::Form1) continue;
        const std::string name(c.name);
        if (c.kind == ControlKind::Edit && name.rfind("Edit", 0) == 0) {
            edits_.at(static_cast<std::size_t>(std::stoi(name.substr(4)))) = std::string(c.caption);
        } else if (c.kind == ControlKind::Label && name.rfind("Label", 0) == 0) {
            labels_.at(static_cast<std::size_t>(std::stoi(name.substr(5)))) =
                std::string(c.caption);
        } else if (c.kind == ControlKind::Grid) {
            // The index is what follows the first ten characters of the grid's name.
            Grid& g = grids_.at(static_cast<std::size_t>(std::stoi(name.substr(10))));
            g.cols = c.cols;
            g.rows = c.rows;
            // The cells lie row after row in one vector, at row * cols + col: with 4 columns, row
            // 2 and column 1 give cell 9.
            g.cells.assign(static_cast<std::size_t>(c.cols * c.rows), std::string());
            g.colWidths.assign(static_cast<std::size_t>(c.cols), defaultColumnWidth(c.name));
            g.rowHeights.assign(static_cast<std::size_t>(c.rows), 20);
            g.height = c.height;
        }
    }
}

MemoryForm::Grid& MemoryForm::grid(GridId id) {
    return grids_.at(static_cast<std::size_t>(index(id)));
}
const MemoryForm::Grid& MemoryForm::grid(GridId id) const {
    return grids_.at(static_cast<std::size_t>(index(id)));
}

std::string MemoryForm::text(EditId id) const {
    return edits_.at(static_cast<std::size_t>(index(id)));
}

void MemoryForm::setText(EditId id, std::string_view text) {
    std::string& t = edits_.at(static_cast<std::size_t>(index(id)));
    // An equal text is no change and is not reported, so a handler that writes the same text again
    // does not set off another call.
    if (t == text) return;
    t = std::string(text);
    // Reported after the text is stored, so that a handler reading the field sees the new one.
    if (sink_) sink_->editChanged(id);
}

std::string MemoryForm::caption(LabelId id) const {
    return labels_.at(static_cast<std::size_t>(index(id)));
}
void MemoryForm::setCaption(LabelId id, std::string_view text) {
    labels_.at(static_cast<std::size_t>(index(id))) = std::string(text);
}

namespace {

// Row and column are checked apart, because a column that is too large would otherwise land in the
// next row: with 4 columns, column 5 of row 0 would be column 1 of row 1.
std::size_t checked(int i, int count) {
    if (i < 0 || i >= count) throw GridIndexError();
    return static_cast<std::size_t>(i);
}

} // namespace

// Only one edit can be pending, so the one before is committed first, even if the new cell then
// turns out to lie outside the grid. The cell itself keeps its old text until the commit.
void MemoryForm::typeIntoCellEditor(GridId id, int col, int row, std::string text) {
    commitPendingEdits();
    (void)cell(id, col, row); // a cell outside the grid fails here, as setCell would
    pending_ = PendingEdit{id, col, row, std::move(text)};
    if (sink_) sink_->cellEditorTyped(id, col, row, pending_->text);
}

void MemoryForm::commitPendingEdits() {
    if (!pending_) return;
    const PendingEdit p = std::move(*pending_);
    // Cleared before setCell(), which may call the sink: a handler that commits again then finds
    // nothing pending.
    pending_.reset();
    setCell(p.grid, p.col, p.row, p.text);
}

std::string MemoryForm::cell(GridId id, int col, int row) const {
    const Grid& g = grid(id);
    return g.cells[checked(row, g.rows) * static_cast<std::size_t>(g.cols) + checked(col, g.cols)];
}

void MemoryForm::setCell(GridId id, int col, int row, std::string_view text) {
    Grid& g = grid(id);
    std::string& cell =
        g.cells[checked(row, g.rows) * static_cast<std::size_t>(g.cols) + checked(col, g.cols)];
    // Committing a cell editor whose text equals the cell's therefore reports nothing.
    if (cell == text) return;
    cell = std::string(text);
    // As the window's grid reports every change of a cell.
    if (sink_) sink_->cellChanged(id, col, row);
}

void MemoryForm::setColumnWidth(GridId id, int col, int width) {
    Grid& g = grid(id);
    g.colWidths[checked(col, g.cols)] = width;
}
int MemoryForm::columnWidth(GridId id, int col) const {
    const Grid& g = grid(id);
    return g.colWidths[checked(col, g.cols)];
}
int MemoryForm::columnCount(GridId id) const {
    return grid(id).cols;
}
int MemoryForm::rowCount(GridId id) const {
    return grid(id).rows;
}

void MemoryForm::setRowHeight(GridId id, int row, int height) {
    Grid& g = grid(id);
    g.rowHeights[checked(row, g.rows)] = height;
}
int MemoryForm::rowHeight(GridId id, int row) const {
    const Grid& g = grid(id);
    return g.rowHeights[checked(row, g.rows)];
}
void MemoryForm::setGridHeight(GridId id, int height) {
    grid(id).height = height;
}
int MemoryForm::gridHeight(GridId id) const {
    return grid(id).height;
}
// Stored as given, without a check against the grid's size; the same holds for the current cell.
void MemoryForm::setSelection(GridId id, GridRect rect) {
    grid(id).selection = rect;
}
GridRect MemoryForm::selection(GridId id) const {
    return grid(id).selection;
}
void MemoryForm::setCellEditing(GridId id, bool on) {
    grid(id).editing = on;
}
bool MemoryForm::cellEditing(GridId id) const {
    return grid(id).editing;
}
GridCell MemoryForm::currentCell(GridId id) const {
    return grid(id).current;
}
void MemoryForm::setCurrentCell(GridId id, GridCell c) {
    grid(id).current = c;
}

std::optional<std::string> ScriptedDialogs::openFile(DialogId id, const FileDialogRequest& req) {
    // The request is recorded even when no answer is left; an empty queue gives no file.
    requests.emplace_back(id, req);
    if (answers.empty()) return std::nullopt;
    auto a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> ScriptedDialogs::saveFile(DialogId id, const FileDialogRequest& req) {
    // Opening and saving share one queue, so the answers must be lined up in the order in which
    // the dialogs appear.
    return openFile(id, req);
}

SaveChangesAnswer ScriptedDialogs::askSaveChanges(const std::string& question) {
    questions.push_back(question);
    // Without a scripted answer the changes are not saved.
    if (saveChangesAnswers.empty()) return SaveChangesAnswer::No;
    const SaveChangesAnswer a = saveChangesAnswers.front();
    saveChangesAnswers.pop_front();
    return a;
}

std::size_t ScriptedDialogs::ask(const std::string& question,
                                 const std::vector<std::string>& answers) {
    questions.push_back(question);
    offeredAnswers.push_back(answers);
    // Without a script the last answer offered is chosen: of three, index 2. With none offered it
    // is 0. A scripted index is returned as it stands, without a check against the number of
    // answers.
    std::size_t chosen = answers.empty() ? 0 : answers.size() - 1;
    if (!askAnswers.empty()) {
        chosen = askAnswers.front();
        askAnswers.pop_front();
    }
    return chosen;
}

// No file is written. A simulated failure throws before the path is noted, so the list holds only
// the pictures that succeeded.
void MemoryForm::saveGeometryPicture(const std::string& path) {
    if (pictureWriteFails)
        throw FileError("Die Datei " + path + " konnte nicht geschrieben werden.");
    savedPictures.push_back(path);
}

void MemoryForm::saveAirfoilPicture(const std::string& path) {
    // One switch makes both kinds of picture fail, though each keeps its own list.
    if (pictureWriteFails)
        throw FileError("Die Datei " + path + " konnte nicht geschrieben werden.");
    savedAirfoilPictures.push_back(path);
}

} // namespace kalmora
