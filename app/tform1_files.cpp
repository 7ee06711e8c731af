#include "app/tform1.h"

#include "calc/number_text.h"
#include "modelfile/model_file.h"

#include <algorithm>
#include <cstdint>

namespace kalmora {

namespace {

// Where each line of a model file stands in the window: an edit, or a cell
// (column, row) of a rib grid.
struct Slot {
    std::optional<EditId> edit;
    GridId grid = GridId::StringGrid1;
    int col = 0, row = 0;
};

constexpr Slot E(EditId id) {
    return Slot{id, GridId::StringGrid1, 0, 0};
}
constexpr Slot W(int col, int row) {
    return Slot{std::nullopt, GridId::StringGrid1, col, row};
}
constexpr Slot T(int col, int row) {
    return Slot{std::nullopt, GridId::StringGrid2, col, row};
}

// The root rib's span cell (1, 1) is not stored: it only shows "-----".
const Slot kLines[kModelFileLines] = {
    E(EditId::Edit7),                                      // 1 model name
    E(EditId::Edit1),                                      // 2 wing trapezoids
    W(1, 2),           W(1, 3), W(1, 4), W(1, 5),          // 3-6 wing spans
    W(2, 1),           W(2, 2), W(2, 3), W(2, 4), W(2, 5), // 7-11 wing chords
    W(3, 1),           W(3, 2), W(3, 3), W(3, 4), W(3, 5), // 12-16 wing sweeps
    E(EditId::Edit2),                                      // 17 tail trapezoids
    T(1, 2),           T(1, 3),                            // 18-19 tail spans
    T(2, 1),           T(2, 2), T(2, 3),                   // 20-22 tail chords
    T(3, 1),           T(3, 2), T(3, 3),                   // 23-25 tail sweeps
    E(EditId::Edit3),                                      // 26 tail distance
    E(EditId::Edit4),                                      // 27 airfoil name
    E(EditId::Edit5),                                      // 28 cm0
    E(EditId::Edit6),                                      // 29 a0
    E(EditId::Edit11),                                     // 30 model weight
};

} // namespace

ModelTexts CollectModelTexts(const FormView& form) {
    ModelTexts texts;
    for (int i = 0; i < kModelFileLines; ++i) {
        const Slot& s = kLines[i];
        texts[static_cast<std::size_t>(i)] =
            s.edit ? form.text(*s.edit) : form.cell(s.grid, s.col, s.row);
    }
    return texts;
}

namespace {

void applyTexts(FormView& form, const ModelTexts& texts) {
    for (int i = 0; i < kModelFileLines; ++i) {
        const Slot& s = kLines[i];
        const std::string& t = texts[static_cast<std::size_t>(i)];
        if (s.edit)
            form.setText(*s.edit, t);
        else
            form.setCell(s.grid, s.col, s.row, t);
    }
}

// Shows the kink rows a trapezoid count uses; the kink rows below it are emptied
// and hidden. Only kink rows are touched: a count outside the valid range never
// hides or empties the root or tip rib, which nothing would show again.
void restoreKinkRows(FormView& form, GridId grid, int lastKinkRow, std::int64_t count) {
    for (int row = 3; row <= lastKinkRow; ++row) form.setRowHeight(grid, row, 20);
    const std::int64_t firstUnused = std::max<std::int64_t>(count + 2, 3);
    for (std::int64_t row = firstUnused; row <= lastKinkRow; ++row) {
        for (int col = 1; col <= 3; ++col) form.setCell(grid, col, static_cast<int>(row), "");
        form.setRowHeight(grid, static_cast<int>(row), -1);
    }
}

constexpr const char* kOpenFilter = "Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*";
constexpr const char* kSaveFilter = "Modelldatei(*.dam)|*.dam";

} // namespace

void TForm1::Neu1Click() {
    if (!confirmDiscardChanges()) return;
    for (EditId id : {EditId::Edit1, EditId::Edit2, EditId::Edit3, EditId::Edit4, EditId::Edit5,
                      EditId::Edit6, EditId::Edit7})
        form_.setText(id, "");
    for (int row = 1; row <= 5; ++row)
        for (int col = 1; col <= 3; ++col) form_.setCell(GridId::StringGrid1, col, row, "");
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col) form_.setCell(GridId::StringGrid2, col, row, "");
    for (int row = 1; row <= 4; ++row)
        for (int col = 2; col <= 3; ++col) form_.setCell(GridId::StringGrid3, col, row, "");
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 12; ++col) form_.setCell(GridId::StringGrid4, col, row, "");
    form_.setSelection(GridId::StringGrid4, kNoSelection);
    for (int n : {18, 19, 20}) form_.setCaption(Label(n), "");
    // A new model has no file yet: "Speichern" must not overwrite the last one.
    modelFileName_.clear();
    markModelSaved();
}

void TForm1::ffnen1Click() {
    if (!confirmDiscardChanges()) return;
    FileDialogRequest request;
    request.filter = kOpenFilter;
    request.filterIndex = 0; // the entry the user chose last time
    request.fileName = openDialogFileName_;
    const auto path = dialogs_.openFile(DialogId::OpenDialog1, request);
    if (!path) return;
    openDialogFileName_ = *path;
    openModelFile(*path);
}

void TForm1::openModelFile(const std::string& path) {
    const ModelFileContents contents = ReadModelFile(path);
    if (contents.texts) applyTexts(form_, *contents.texts);
    modelFileName_ = path;
    try {
        restoreRibRows();
    } catch (...) {
        markModelSaved(); // the texts read count as opened
        throw;
    }
    markModelSaved();
}

void TForm1::restoreRibRows() {
    // A count that is no integer stops here with its conversion error; the
    // texts read stay.
    const std::int32_t wing = ParseInteger(form_.text(EditId::Edit1));
    restoreKinkRows(form_, GridId::StringGrid1, 5, wing);
    const std::int32_t tail = ParseInteger(form_.text(EditId::Edit2));
    restoreKinkRows(form_, GridId::StringGrid2, 3, tail);
}

void TForm1::Speichern1Click() {
    if (modelFileName_.empty()) {
        Speichernunter1Click();
        return;
    }
    writeModelFile(modelFileName_);
}

void TForm1::Speichernunter1Click() {
    FileDialogRequest request;
    request.filter = kSaveFilter;
    request.filterIndex = 1;
    request.defaultExt = "dam";
    request.fileName = modelFileName_;
    const auto path = dialogs_.saveFile(DialogId::SaveDialog1, request);
    if (!path) return;
    modelFileName_ = *path;
    writeModelFile(modelFileName_);
}

void TForm1::writeModelFile(const std::string& path) {
    WriteModelFile(path, CollectModelTexts(form_));
    markModelSaved();
}

} // namespace kalmora
