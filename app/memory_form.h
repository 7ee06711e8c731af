#pragma once
// The in-memory form: the main window's controls as plain containers, with the
// same behaviour the handlers rely on (a changed edit text raises the change
// event). Used by the tests and by the command-line modes.
#include "platform/airfoil_view.h"
#include "platform/dialogs.h"
#include "platform/form_view.h"
#include "platform/plan_recording.h"
#include "platform/recording.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

class MemoryForm : public FormView {
  public:
    MemoryForm();

    // The receiver of change events (normally the TForm1 on this form).
    void setChangeSink(EditChangeSink* sink) { sink_ = sink; }

    std::string text(EditId id) const override;
    void setText(EditId id, std::string_view text) override;
    std::string caption(LabelId id) const override;
    void setCaption(LabelId id, std::string_view text) override;
    std::string cell(GridId id, int col, int row) const override;
    void setCell(GridId id, int col, int row, std::string_view text) override;
    void setColumnWidth(GridId id, int col, int width) override;
    void setRowHeight(GridId id, int row, int height) override;
    int rowHeight(GridId id, int row) const override;
    void setGridHeight(GridId id, int height) override;
    int gridHeight(GridId id) const override;
    void setSelection(GridId id, GridRect rect) override;
    GridRect selection(GridId id) const override;
    void setCellEditing(GridId id, bool on) override;
    bool cellEditing(GridId id) const override;
    GridCell currentCell(GridId id) const override;
    void commitPendingEdits() override;
    void setRadioChecked(RadioId id) override { checkedRadio = id; }
    void focusEdit(EditId id) override { focusedEdit = id; }
    void showAboutBox() override { aboutVisible = true; }
    void hideAboutBox() override { aboutVisible = false; }
    void showGeometryWindow() override { geometryVisible = true; }
    void hideGeometryWindow() override { geometryVisible = false; }
    bool geometryWindowShown() const override { return geometryVisible; }
    void closeMainWindow() override { mainClosed = true; }
    Canvas& geometryCanvas() override { return canvas; }
    void saveGeometryPicture(const std::string& path) override;
    void showAirfoilWindow(const AirfoilView& view) override {
        airfoilWindow = view;
        airfoilVisible = true;
    }
    void hideAirfoilWindow() override { airfoilVisible = false; }
    void showRibWindow() override { ribWindowVisible = true; }
    void showMassWindow() override { massWindowVisible = true; }
    void showShapeWindow() override { shapeWindowVisible = true; }
    void saveAirfoilPicture(const std::string& path) override;
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    void beep() override { ++beeps; }

    // What the user does: type a whole text into an edit (one change event per
    // character, as typing raises it) and move the current cell of a grid.
    void setCurrentCell(GridId id, GridCell c);
    // Text typed into the cell's editor and not confirmed: the cell keeps its
    // text until commitPendingEdits (the editor of another cell confirms it).
    void typeIntoCellEditor(GridId id, int col, int row, std::string text);
    int columnWidth(GridId id, int col) const;
    int columnCount(GridId id) const;
    int rowCount(GridId id) const;

    std::vector<std::string> messages;
    int beeps = 0;
    bool aboutVisible = false;
    bool geometryVisible = false;
    bool airfoilVisible = false;
    bool ribWindowVisible = false;
    bool massWindowVisible = false;
    bool shapeWindowVisible = false;
    AirfoilView airfoilWindow; // what the airfoil window showed last
    bool mainClosed = false;
    RadioId checkedRadio = RadioId::RadioButton1;
    std::optional<EditId> focusedEdit; // the edit last given the focus
    RecordingCanvas canvas;
    std::vector<std::string> savedPictures;        // files written by saveGeometryPicture
    std::vector<std::string> savedAirfoilPictures; // and by saveAirfoilPicture
    bool pictureWriteFails = false;                // every picture file is unwritable

  private:
    struct Grid {
        int cols = 0, rows = 0;
        std::vector<std::string> cells;
        std::vector<int> colWidths;
        std::vector<int> rowHeights;
        int height = 0;
        GridRect selection;
        bool editing = true;
        GridCell current{1, 1};
    };
    Grid& grid(GridId id);
    const Grid& grid(GridId id) const;

    struct PendingEdit {
        GridId grid;
        int col, row;
        std::string text;
    };
    std::optional<PendingEdit> pending_;
    EditChangeSink* sink_ = nullptr;
    std::array<std::string, kEditCount + 1> edits_;
    std::array<std::string, kLabelCount + 1> labels_;
    std::array<Grid, 5> grids_;
};

// Dialogs answered from a queue prepared by the caller: each request takes the
// next answer (a path, or nothing for "cancelled"), and is kept for inspection.
class ScriptedDialogs : public Dialogs {
  public:
    std::optional<std::string> openFile(DialogId id, const FileDialogRequest& req) override;
    std::optional<std::string> saveFile(DialogId id, const FileDialogRequest& req) override;
    // Answered as openFile, the preset recorded as the request's file name.
    std::optional<std::string> chooseFolder(DialogId id, const std::string& preset) override {
        FileDialogRequest req;
        req.fileName = preset;
        return openFile(id, req);
    }
    void printerSetup() override { ++printerSetups; }
    // Takes the next of saveChangesAnswers; with none prepared it answers
    // "Nein", so scripted sessions (the command-line modes) go on as before.
    SaveChangesAnswer askSaveChanges(const std::string& question) override;
    // Takes the next of askAnswers (an index into the answers offered); with
    // none prepared it gives the last answer, the one that changes nothing.
    std::size_t ask(const std::string& question, const std::vector<std::string>& answers) override;
    // The next paper answer, or the preset when none is queued.
    std::optional<PaperChoice> choosePaper(PaperChoice preset,
                                           const std::vector<PaperOption>& options) override {
        paperRequests.push_back(preset.paper);
        tailRequests.push_back(preset.tailAtTrueDistance);
        paperOptions = options;
        if (paperAnswers.empty()) return preset;
        const auto answer = paperAnswers.front();
        paperAnswers.pop_front();
        return answer;
    }

    std::deque<std::optional<std::string>> answers;
    std::vector<PaperOption> paperOptions; // the choices the last paper question offered
    std::deque<SaveChangesAnswer> saveChangesAnswers;
    std::vector<std::string> questions; // every question asked
    std::deque<std::size_t> askAnswers;
    std::vector<std::vector<std::string>> offeredAnswers; // the answers each ask() offered
    std::vector<std::pair<DialogId, FileDialogRequest>> requests;
    int printerSetups = 0;
    std::deque<std::optional<PaperChoice>> paperAnswers;
    std::vector<PaperSize> paperRequests;
    std::vector<bool> tailRequests; // the tail box as each paper question offered it
};

class RecordingPrinter : public Printer {
  public:
    PageCanvas& page() override { return canvas; }
    PageCanvas& pdfPage(const std::string& path) override {
        pdfPaths.push_back(path);
        return pdfCanvas;
    }
    RecordingPageCanvas canvas;
    RecordingPageCanvas pdfCanvas; // the pages written as PDF
    std::vector<std::string> pdfPaths;
    std::string outputFile() const override { return printerFile; }
    std::string printerFile; // the chosen printer prints into this file
    PlanSheets& planSheets() override { return planCanvas; }
    PlanSheets& planPdf(const std::string& path) override {
        planPdfPaths.push_back(path);
        return planPdfCanvas;
    }
    RecordingPlanSheets planCanvas;
    RecordingPlanSheets planPdfCanvas; // the building plan written as PDF
    std::vector<std::string> planPdfPaths;
};

} // namespace kalmora
