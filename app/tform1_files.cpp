#include "app/tform1.h"

#include "app/main_controls.h"

#include "calc/number_text.h"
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
constexpr const char* kDamDropsMasses = "die Massen";
constexpr const char* kDamDropsMassesAndMore = "die Massen und weitere Angaben";
constexpr const char* kSaveAsProject = "Als Projekt speichern";
constexpr const char* kSaveDamWithout = "Nur .dam-Datei";
constexpr const char* kCancelAnswer = "Abbrechen";
constexpr const char* kReplaceFile = "Die Datei „%s“ gibt es schon. Ersetzen?";
constexpr const char* kReplace = "Ersetzen";

// `pattern` with each "%s" replaced by the next of `parts`.
std::string fillPattern(std::string_view pattern, std::initializer_list<std::string_view> parts) {
    std::string out;
    auto part = parts.begin();
    for (std::size_t at = 0;;) {
        const std::size_t hole = pattern.find("%s", at);
        out += pattern.substr(at, hole == std::string_view::npos ? hole : hole - at);
        if (hole == std::string_view::npos || part == parts.end()) return out;
        out += *part++;
        at = hole + 2;
    }
}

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
                // The root rib's span is no input: it keeps its "-----".
                if (row != rib_grid::kRootRow || col != rib_grid::kSpanColumn)
                    form_.setCell(grid, col, row, "");
    // Nothing of the last model's results stays, computed or not.
    clearResults();
    document_.build.reset();
    CopyOutOfPlaneInputs(EmptyModel(), document_.model);
    document_.masses.reset();
    // A new model has no file yet: "Speichern" must not overwrite the last one.
    document_.fileName.clear();
    emptiedTexts_.clear();
    offeredFileName_.clear();
    markModelSaved();
    // A new model starts with its name, as the window does.
    form_.focusEdit(model_edit::kName);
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
    // The inputs without a control go to the document before the controls'
    // change events write the rest.
    CopyOutOfPlaneInputs(model, document_.model);
    ShowModelTexts(form_, model);
    document_.build = std::move(opened.build);
    document_.masses = std::move(opened.masses);
    const std::vector<std::string> ignored = std::move(opened.ignored);
    // A file whose counts do not read as numbers may be anything (an airfoil
    // file chosen by mistake): it is not the model's file, nor is the previous
    // one, whose model the window no longer shows. "Speichern" then asks.
    document_.fileName.clear();
    offeredFileName_ = path;
    emptiedTexts_.clear(); // another model's texts are not brought back
    try {
        RestoreRibRows(form_);
    } catch (...) {
        markModelSaved(); // the texts read count as opened
        throw;
    }
    document_.fileName = path;
    markModelSaved();
    if (!ignored.empty()) {
        openingNotes_.push_back(OpeningNote(ignored));
        form_.showMessage(openingNotes_.back());
    }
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
    const auto path = askSaveName(DialogId::SaveDialog1, request);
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
        WriteProjectFile(path, model, document_.build, *files_, document_.masses);
        markModelSaved();
        return true;
    }
    if (FitsModelFile(model) && !document_.build && !document_.masses) {
        WriteModelFile(path, ModelToTexts(model), *files_);
        markModelSaved();
        return true;
    }
    // Nothing the builder entered is dropped unasked: such a model goes into a
    // project file beside it, or, when the user says so, into the .dam file
    // without what it cannot hold (for programs that read only .dam files).
    const std::string project = projectNameFor(path);
    const char* dropped =
        document_.masses
            ? (!document_.build && FitsModelFile(model) ? kDamDropsMasses : kDamDropsMassesAndMore)
        : !document_.build     ? kDamDropsTailHeight
        : FitsModelFile(model) ? kDamDropsBuildData
                               : kDamDropsBoth;
    const std::string projectName = BytesFromPath(PathFromBytes(project).filename());
    const std::size_t answer = dialogs_.ask(fillPattern(kDamCannotHold, {dropped, projectName}),
                                            {kSaveAsProject, kSaveDamWithout, kCancelAnswer});
    if (answer == 0) {
        // Another model's project of that name is not replaced unasked.
        if (existsAsEntry(project) &&
            dialogs_.ask(fillPattern(kReplaceFile, {projectName}), {kReplace, kCancelAnswer}) != 0)
            return false;
        WriteProjectFile(project, model, document_.build, *files_, document_.masses);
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
