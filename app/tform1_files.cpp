#include "app/tform1.h"

#include "calc/number_text.h"
#include "calc/text_pattern.h"
#include "calc/visible_text.h"
#include "model/geometry.h"
#include "model/project_file.h"
#include "modelfile/model_file.h"
#include "platform/grid_layout.h"
#include "platform/path_text.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <vector>

namespace kalmora {

namespace {

// Where each line of a model file stands in the window: an edit, or a cell
// (column, row) of a rib grid.
struct Slot {
    std::optional<EditId> edit;
    GridId grid = grid_role::kWingRibs;
    int col = 0, row = 0;
};

constexpr Slot E(EditId id) {
    return Slot{id, grid_role::kWingRibs, 0, 0};
}
constexpr Slot W(int col, int row) {
    return Slot{std::nullopt, grid_role::kWingRibs, col, row};
}
constexpr Slot T(int col, int row) {
    return Slot{std::nullopt, grid_role::kTailRibs, col, row};
}

// Rib cells by role: span, chord and sweep of the root, tip and kink rows.
using namespace rib_grid;
constexpr int kSpan = kSpanColumn, kChord = kChordColumn, kSweep = kSweepColumn;
constexpr int kRoot = kRootRow, kTip = kTipRow, kKink1 = kFirstKinkRow, kKink2 = kKink1 + 1,
              kKink3 = kKink1 + 2;

// The root rib's span cell is not stored: it only shows "-----".
const Slot kLines[kModelFileLines] = {
    // 1 model name, 2 wing trapezoids
    E(model_edit::kName),
    E(model_edit::kWingTrapezoids),
    // 3-6 wing spans
    W(kSpan, kTip),
    W(kSpan, kKink1),
    W(kSpan, kKink2),
    W(kSpan, kKink3),
    // 7-11 wing chords
    W(kChord, kRoot),
    W(kChord, kTip),
    W(kChord, kKink1),
    W(kChord, kKink2),
    W(kChord, kKink3),
    // 12-16 wing sweeps
    W(kSweep, kRoot),
    W(kSweep, kTip),
    W(kSweep, kKink1),
    W(kSweep, kKink2),
    W(kSweep, kKink3),
    // 17 tail trapezoids, 18-19 tail spans
    E(model_edit::kTailTrapezoids),
    T(kSpan, kTip),
    T(kSpan, kKink1),
    // 20-22 tail chords, 23-25 tail sweeps
    T(kChord, kRoot),
    T(kChord, kTip),
    T(kChord, kKink1),
    T(kSweep, kRoot),
    T(kSweep, kTip),
    T(kSweep, kKink1),
    // 26 tail distance, 27 airfoil name, 28 cm0, 29 a0, 30 model weight
    E(model_edit::kTailDistance),
    E(model_edit::kAirfoilName),
    E(model_edit::kCm0),
    E(model_edit::kA0),
    E(model_edit::kWeight),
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

// The rib rows after a file was read, for a trapezoid count: the kink rows are
// shown, then the rows from the first unused one (count + 2) on are emptied, or
// only that one row for the tail, and the unused kink rows hidden. Rows outside
// the grid's rib rows are never touched, and the root and tip ribs are never
// hidden: nothing would show them again.
void restoreRows(FormView& form, GridId grid, int lastRow, std::int64_t count, bool onlyOneRow) {
    using namespace rib_grid;
    for (int row = kFirstKinkRow; row <= lastRow; ++row) form.setRowHeight(grid, row, 20);
    const std::int64_t firstUnused = count + kTipRow;
    const std::int64_t lastEmptied = onlyOneRow ? firstUnused : lastRow;
    for (std::int64_t row = std::max<std::int64_t>(firstUnused, kRootRow);
         row <= std::min<std::int64_t>(lastEmptied, lastRow); ++row)
        for (int col = kSpanColumn; col <= kSweepColumn; ++col)
            form.setCell(grid, col, static_cast<int>(row), "");
    for (std::int64_t row = std::max<std::int64_t>(firstUnused, kFirstKinkRow); row <= lastRow;
         ++row)
        form.setRowHeight(grid, static_cast<int>(row), -1);
}

// Root, tip and one kink row fewer than trapezoids, under the headings; a count
// outside the table shows what restoreRows leaves shown.
void setGridHeightForCount(FormView& form, GridId grid, std::int64_t count, int maxCount) {
    const std::int64_t shown = std::clamp<std::int64_t>(count, 1, maxCount);
    form.setGridHeight(grid, static_cast<int>(shown + 2) * 20 + 10);
}

// Both model formats open; a model is saved in the format it came from unless
// the user picks the other entry.
constexpr const char* kOpenFilter =
    "Modelldatei(*.dam *.kalmora)|*.dam;*.kalmora|Alle Dateien(*.*)|*.*";
constexpr const char* kSaveFilter = "Modelldatei(*.dam)|*.dam|Kalmora-Projekt(*.kalmora)|*.kalmora";

// The same name with the project file's ending in place of the .dam one.
std::string projectNameFor(const std::string& path) {
    std::string out = path;
    const std::size_t slash = out.find_last_of('/');
    const std::size_t dot = out.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) out.erase(dot);
    return out + "." + kProjectEnding;
}

// A model the .dam file cannot hold: what it would drop, the question and its answers.
constexpr const char* kDamCannotHold =
    "Eine .dam-Datei kann %s nicht aufnehmen. Stattdessen als Kalmora-Projekt „%s“ speichern? "
    "Oder nur die .dam-Datei schreiben, ohne diese Angaben (für Programme, die nur .dam-Dateien "
    "lesen)?";
constexpr const char* kDamDropsBuildData = "die Baudaten der Rippen";
constexpr const char* kDamDropsTailHeight = "die Höhe des Höhenleitwerks";
constexpr const char* kDamDropsBoth = "die Baudaten der Rippen und die Höhe des Höhenleitwerks";
constexpr const char* kSaveAsProject = "Als Projekt speichern";
constexpr const char* kSaveDamWithout = "Nur .dam-Datei";
constexpr const char* kCancelAnswer = "Abbrechen";
constexpr const char* kReplaceFile = "Die Datei „%s“ gibt es schon. Ersetzen?";
constexpr const char* kReplace = "Ersetzen";

// Whether anything stands at `path`: a file, a folder, a link (dangling too).
bool existsAsEntry(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(PathFromBytes(path), ec);
    return !ec && status.type() != std::filesystem::file_type::not_found;
}

} // namespace

void TForm1::Neu1Click() {
    if (!confirmDiscardChanges()) return;
    for (EditId id :
         {model_edit::kWingTrapezoids, model_edit::kTailTrapezoids, model_edit::kTailDistance,
          model_edit::kAirfoilName, model_edit::kCm0, model_edit::kA0, model_edit::kName})
        form_.setText(id, "");
    form_.setText(model_edit::kTailHeight, "0");
    for (auto [grid, lastRow] : {std::pair{grid_role::kWingRibs, rib_grid::kWingLastRow},
                                 std::pair{grid_role::kTailRibs, rib_grid::kTailLastRow}})
        for (int row = rib_grid::kRootRow; row <= lastRow; ++row)
            for (int col = rib_grid::kSpanColumn; col <= rib_grid::kSweepColumn; ++col)
                form_.setCell(grid, col, row, "");
    // Nothing of the last model's results stays, computed or not.
    clearResults();
    document_.build.reset();
    // A new model has no file yet: "Speichern" must not overwrite the last one.
    document_.fileName.clear();
    emptiedTexts_.clear();
    offeredFileName_.clear();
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
    openingNotes_.clear();
    OpenedDocument opened = ReadDocument(path, *files_);
    // The model read goes to the controls once; their change events write it
    // into the document. A .dam file without any text leaves the texts shown.
    AircraftModel model = opened.model ? std::move(*opened.model) : document_.model;
    if (!opened.model) model.tailHeight.text.assign(1, '0'); // the .dam file has no line for it
    applyDocumentModel(model);
    document_.build = std::move(opened.build);
    const std::vector<std::string> ignored = std::move(opened.ignored);
    // A file whose counts do not read as numbers may be anything (an airfoil
    // file chosen by mistake): it is not the model's file, nor is the previous
    // one, whose model the window no longer shows. "Speichern" then asks.
    document_.fileName.clear();
    offeredFileName_ = path;
    emptiedTexts_.clear(); // another model's texts are not brought back
    try {
        restoreRibRows();
    } catch (...) {
        markModelSaved(); // the texts read count as opened
        throw;
    }
    document_.fileName = path;
    markModelSaved();
    if (!ignored.empty()) {
        const std::string list = IgnoredKeysList(ignored);
        openingNotes_.push_back(FillPattern(kProjectIgnored, {VisibleText(list)}));
        form_.showMessage(openingNotes_.back());
    }
}

void TForm1::applyDocumentModel(const AircraftModel& model) {
    applyTexts(form_, ModelToTexts(model));
    form_.setText(model_edit::kTailHeight,
                  model.tailHeight.text.empty() ? "0" : model.tailHeight.text);
}

void TForm1::restoreRibRows() {
    // A count that is no integer stops here with its conversion error; the
    // texts read stay.
    const std::int32_t wing = ParseInteger(form_.text(model_edit::kWingTrapezoids));
    restoreRows(form_, grid_role::kWingRibs, rib_grid::kWingLastRow, wing, false);
    const std::int32_t tail = ParseInteger(form_.text(model_edit::kTailTrapezoids));
    restoreRows(form_, grid_role::kTailRibs, rib_grid::kTailLastRow, tail, true);
    // The grids as tall as the rows now shown, as typing the count makes them.
    setGridHeightForCount(form_, grid_role::kWingRibs, wing, kWingMaxTrapezoids);
    setGridHeightForCount(form_, grid_role::kTailRibs, tail, kTailMaxTrapezoids);
}

void TForm1::Speichern1Click() {
    // A number still in a cell editor is part of the model being saved.
    form_.commitPendingEdits();
    if (document_.fileName.empty()) {
        Speichernunter1Click();
        return;
    }
    writeModelFile(document_.fileName);
}

void TForm1::Speichernunter1Click() {
    form_.commitPendingEdits();
    FileDialogRequest request;
    const bool project =
        IsProjectFileName(document_.fileName.empty() ? offeredFileName_ : document_.fileName);
    request.filter = kSaveFilter;
    request.filterIndex = project ? 2 : 1;
    request.defaultExt = project ? kProjectEnding : "dam";
    request.fileName = document_.fileName.empty() ? offeredFileName_ : document_.fileName;
    const auto path = dialogs_.saveFile(DialogId::SaveDialog1, request);
    if (!path) return;
    // The chosen name holds from here on, also when writing fails; a save the
    // user refuses at a question changes nothing.
    const std::string previous = document_.fileName;
    document_.fileName = *path;
    if (!writeModelFile(*path)) document_.fileName = previous;
}

bool TForm1::writeModelFile(const std::string& path) {
    const AircraftModel& model = document_.model;
    if (IsProjectFileName(path)) {
        WriteProjectFile(path, model, document_.build, *files_);
        markModelSaved();
        return true;
    }
    if (FitsModelFile(model) && !document_.build) {
        WriteModelFile(path, ModelToTexts(model), *files_);
        markModelSaved();
        return true;
    }
    // Nothing the builder entered is dropped unasked: such a model goes into a
    // project file beside it, or, when the user says so, into the .dam file
    // without what it cannot hold (for programs that read only .dam files).
    const std::string project = projectNameFor(path);
    const char* dropped = !document_.build       ? kDamDropsTailHeight
                          : FitsModelFile(model) ? kDamDropsBuildData
                                                 : kDamDropsBoth;
    const std::string projectName = BytesFromPath(PathFromBytes(project).filename());
    const std::size_t answer = dialogs_.ask(FillPattern(kDamCannotHold, {dropped, projectName}),
                                            {kSaveAsProject, kSaveDamWithout, kCancelAnswer});
    if (answer == 0) {
        // Another model's project of that name is not replaced unasked.
        if (existsAsEntry(project) &&
            dialogs_.ask(FillPattern(kReplaceFile, {projectName}), {kReplace, kCancelAnswer}) != 0)
            return false;
        WriteProjectFile(project, model, document_.build, *files_);
        document_.fileName = project;
        markModelSaved();
        return true;
    }
    if (answer != 1) return false;
    WriteModelFile(path, ModelToTexts(model), *files_);
    // Saved is what the file holds: the height and the build data that it
    // dropped are still unsaved changes, which closing the window asks about.
    savedDocument_ = AsDamFile(document_);
    return true;
}

} // namespace kalmora
