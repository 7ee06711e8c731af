#pragma once
// TForm1: the behaviour of the main window, free of any toolkit.
//
// Every event handler of the program is a member here and is written once. The
// handlers reach the window only through FormView (texts, captions, cells, rows,
// selection, message box), Dialogs and Printer; the Qt main window and the
// in-memory form both implement those interfaces and forward each widget event
// to the matching member through handle(), which shows any error that leaves a
// handler in the message box and lets the program go on. The document, the one
// model state and the one airfoil object live here; the run is Calculate's, and
// the handlers show what it returns. Nothing is computed in the front ends.
#include "app/document_services.h"
#include "app/main_controls.h"
#include "app/rib_templates.h"
// Names, here and everywhere, follow the one rule in README.md ("Layout").
#include "calc/model_state.h"
#include "calc/stability.h"
#include "model/document.h"
#include "model/model.h"
#include "model/results.h"
#include "modelfile/model_file.h"
#include "output/plan_sheets.h"
#include "output/planform_drawing.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/file_access.h"
#include "platform/form_view.h"
#include "platform/plan_recording.h"
#include "ribs/build_data.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

class TProfil2;
struct AirfoilView;
namespace airfoil {
struct ThinAirfoil;
}

enum class CalculatorField { None, Sp, Ewd, Stabi };

class TForm1 : public EditChangeSink {
  public:
    TForm1(FormView& form, Dialogs& dialogs, Printer& printer);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Runs one handler as the event loop would: an error that leaves it goes to
    // the general error display (the message box with the error's text).
    void handle(const std::function<void()>& handler);
    // Where "Hilfe" looks for the user guide (the installed documentation
    // folder first), and how it opens it (in the system's viewer; false when
    // it cannot, then the message names the file). Without either, "Hilfe"
    // says where to look.
    std::vector<std::string> guideFolders;
    std::function<bool(const std::string&)> openDocument;
    // The general error display; replaceable (tests turn errors into failures).
    std::function<void(const std::string&)> errorDisplay;
    // Where a note goes that is no failure (a plan written without what the
    // build data would add): the message box; the command line warns instead.
    std::function<void(const std::string&)> noteDisplay;

    // Change events raised by the form when an edit's text or a cell changes.
    void editChanged(EditId id) override;
    void cellChanged(GridId id, int col, int row) override;
    // A rib cell being typed: its results go at the first key, as a field's do.
    void cellEditorTyped(GridId id, int col, int row, std::string_view text) override;

    // ---- start-up and small commands
    void FormCreate();
    void Ende2Click();
    void N1Click();
    void Info1Click();
    void OKButtonClick();
    void Hilfe1Click();
    void Button3Click();
    void Form3Button1Click();
    // "Bild speichern…" of the model-geometry window.
    void Form3Button2Click();
    // The main window is about to close (title bar or "Ende"): false keeps it
    // open (the question about unsaved changes was cancelled).
    bool FormCloseQuery();

    // ---- the calculation run ("Rechnen")
    void Button1MouseDown();
    void RunCalculation();
    void Click1();
    void Click2();
    void Click3();

    // ---- input editing
    void Edit1MouseDown();
    void Edit2MouseDown();
    void Edit3MouseDown();
    // Escape, or Ctrl+Z with nothing else to undo, in a field a click has
    // emptied (Edit1, Edit2, Edit3): the text the click took away comes back.
    // False when there is none to bring back.
    bool UndoEmptying(EditId id);
    // The focus went to another control: the emptied text is no longer offered.
    void ForgetEmptying(EditId id);
    // A key released in a trapezoid count: `editing` when the key edits the
    // field (a character, Backspace, Delete, paste); a field emptied by such a
    // key says nothing, another key in the empty field says to click it.
    void Edit1KeyUp(bool editing);
    void Edit2KeyUp(bool editing);
    // A key that edits.
    void Edit1KeyUp() { Edit1KeyUp(true); }
    void Edit2KeyUp() { Edit2KeyUp(true); }
    // Key press filters: return the character to insert, or nothing to drop it.
    std::optional<char> EditKeyPress(char key);
    std::optional<char> StringGrid1KeyPress(char key);
    std::optional<char> StringGrid2KeyPress(char key);
    void StringGrid1Exit();
    void StringGrid2Exit();
    void StringGrid3Exit();
    void StringGrid4Exit();
    // The character a numeric field or rib grid accepts for a typed one: digits,
    // sign, point and Backspace pass, a comma becomes a point, the rest (Enter
    // too) is dropped.
    static std::optional<char> FilterNumberKey(char key);

    // ---- single-value calculators
    void Edit8MouseDown();
    void Edit9MouseDown();
    void Edit10MouseDown();
    // The field got the keyboard focus (Tab): typing into it computes as after
    // a click, without emptying it first.
    void Edit8Enter();
    void Edit9Enter();
    void Edit10Enter();
    void Edit8change();
    void Edit9change();
    void Edit10change();

    // ---- airfoil file and the airfoil window ("Profil")
    void Button2MouseDown();
    // "Aus den Rippenprofilen": the wing's cm0 and a0 from the airfoil files of
    // its ribs (build data) and their washout, into Edit5 and Edit6, the files'
    // names into Edit4. Raises as the ribs do when a file is missing or unusable.
    void Button4Click();
    // Menu item "Profil": shows the airfoil window.
    void Profil1Click();
    // "Exakte Werte übernehmen": the exact a0 and cm0 into Edit6 and Edit5.
    void Form4Button1Click();
    // "Schließen".
    void Form4Button3Click();
    // "Profildatei öffnen…" in the airfoil window: the same as "Profildatei".
    void Form4Button4Click();
    // "Bild speichern…" in the airfoil window: the section's picture as PNG or SVG.
    void Form4Button2Click();
    // The content of the airfoil window for the current airfoil.
    AirfoilView airfoilView() const;

    // ---- model files
    void Neu1Click();
    void ffnen1Click();
    void Speichern1Click();
    void Speichernunter1Click();
    // Opens a model file as "Öffnen" does after its dialog (also used for a
    // model named on the command line).
    void openModelFile(const std::string& path);

    // ---- output
    void Zeichnen_FL();
    // The model's name and the drawing's scale, for a saved planform picture.
    PlanformPictureNote planformPictureNote() const;
    void ErgebnisDrucken1Click();
    void AlsPDF1Click();
    // The results page as a PDF file: what "Als PDF speichern…" writes once its
    // dialog named the file (an input's name is refused).
    void saveResultsPdf(const std::string& path);

    // ---- the full-size building plan
    void BauplanDrucken1Click();
    void BauplanPDF1Click();
    void BauplanExportieren1Click();
    // What "Bauplan als PDF speichern…" and "Bauplan exportieren…" write once
    // their dialogs are answered: the plan on sheets of `paper` as a PDF file,
    // and the plan as an SVG or DXF file (an input's name is refused).
    void savePlanPdf(const std::string& path, PaperSize paper);
    void exportPlan(const std::string& path);
    // The plan as drawn from the current inputs, marked with the results when the
    // last "Rechnen" completed on exactly these inputs. Raises with the message
    // when nothing can be drawn.
    std::vector<PlanItem> BuildingPlan(TailPlacement tail = TailPlacement::TrueDistance) const;
    // The plan for sheets of `paper`: the tail where it takes the fewest sheets
    // (at its true distance on a tie, or always when tailAtTrueDistance).
    std::pair<std::vector<PlanItem>, Tiling> SheetPlan(PaperSize paper,
                                                       bool tailAtTrueDistance) const;
    std::pair<std::vector<PlanItem>, Tiling> SheetPlan(PaperSize paper) const {
        return SheetPlan(paper, planTailAtTrueDistance);
    }
    // ---- the analysis programs: "Exportieren → AVL…" and "XFLR5…", the
    // model with the results of "Rechnen" and the airfoil files beside it
    void AVLExport1Click();
    void XFLR5Export1Click();
    // The tail's placement for printing: set by the command line, and by the
    // paper dialog's box, which offers it again for the rest of the session.
    bool planTailAtTrueDistance = false;
    // The file operations the model save and the plan export write through
    // (tests make them fail at any step).
    void setFileSystem(FileSystem& fs) { files_ = &fs; }

    // Read access for the front ends and tests.
    const ModelState& model() const { return model_; }
    ModelState& model() { return model_; }
    CalculatorField activeCalculatorField() const { return activeCalculatorField_; }
    const TProfil2* currentAirfoil() const { return currentAirfoil_.get(); }
    // The exact thin-airfoil values of the current airfoil, if they could be
    // computed.
    const airfoil::ThinAirfoil* exactAirfoil() const { return exactAirfoil_.get(); }
    const std::string& modelFileName() const { return document_.fileName; }
    FormView& form() { return form_; }
    // What the last opening said without failing (the parts of a later
    // version's file it left out): a note, which every mode shows and goes on.
    const std::vector<std::string>& openingNotes() const { return openingNotes_; }
    // The files an output must never replace: the model's file and every
    // airfoil file of the build data.
    std::vector<std::string> inputFiles() const;

    // ---- results and the inputs they belong to
    // The typed results of the last "Rechnen" when they stand for the inputs
    // now in the window, else nothing.
    const CalculationResults* results() const;

    // ---- unsaved changes
    // Whether the document (the model with its tail height, the build data)
    // differs from the one last opened, saved or started with.
    bool modelChanged() const;
    // The main window's title: the model file's name before `base` (the
    // program's caption in the language shown), "*" before both while the
    // model has unsaved changes.
    std::string windowTitle(const std::string& base) const;
    // The document the window edits, as its inputs now stand.
    const Document& document() const { return document_; }

    // ---- build data of the ribs ("Rippen"): saved with the model in a
    // project file; not an input of the results.
    const std::optional<ribs::RibBuildData>& buildData() const { return document_.build; }
    void setBuildData(std::optional<ribs::RibBuildData> data) { document_.build = std::move(data); }
    // ---- the inputs out of the wing's plane ("V-Leitwerk und V-Form"): the
    // V-tail, the fin and the wing's dihedral, from `from` into the document
    // (the main window's controls do not show them; a project file keeps them).
    void setOutOfPlaneInputs(const AircraftModel& from);
    // The model's build data, else the defaults.
    ribs::RibBuildData ribBuildData() const;
    // ---- masses ("Massen"): saved with the model in a project file; the
    // results' weight when no weight is typed.
    const std::optional<Masses>& masses() const { return document_.masses; }
    void setMasses(std::optional<Masses> masses) { document_.masses = std::move(masses); }
    // Every rib (wing, then tail) and the hot-wire section pairs of the planform
    // in the window with the build data. Raise RibError naming the fault.
    std::vector<ribs::Rib> Ribs() const;
    std::vector<ribs::CoreSection> CoreSections() const;
    // The ribs, or why there are none (in the language shown); never raises.
    RibView ribView() const;
    // The trapezoids of the wing's or the tail's planform in the window; 0 when
    // it does not read.
    int ribTrapezoids(bool wing) const;
    // "Rippen…" of the "Modell" menu.
    void Rippen1Click();
    // "Massen…": shows the window "Massen".
    void Massen1Click();
    // "V-Form…": shows the window "V-Leitwerk und V-Form".
    void VForm1Click();
    // The window's "Rippen speichern…" (.dxf, .svg, .pdf) and "Kernschnitte
    // speichern…" (a folder).
    void RippenSpeichernClick();
    void KerneSpeichernClick();
    // The sheet the saved ribs are nested on ("A4", "A3", "600x400"; empty: A4
    // landscape, for a PDF one page) and the DXF version.
    std::string ribSheet;
    DxfVersion ribDxf = DxfVersion::R2000;

    // The typed model of the inputs now in the window.
    const AircraftModel& currentModel() const { return document_.model; }

  private:
    // Whether the results of a complete "Rechnen" stand for exactly the inputs
    // now in the window (the model's and the airfoil's names aside).
    bool resultsCurrent() const;
    // The paper asked for and the sheets it needs; nothing when cancelled.
    // Raises when the plan would need too many sheets.
    std::optional<std::pair<std::vector<PlanItem>, Tiling>> choosePlanSheets();
    // After a plan was written: says why it lacks the build data, if it does.
    void tellPlanBuildFault();
    // The results page onto a printer's or a PDF file's page.
    void printResults(PageCanvas& page);
    void writePlanPdf(const std::string& path,
                      const std::pair<std::vector<PlanItem>, Tiling>& sheets);
    void writePlanFile(const std::string& path, const std::vector<PlanItem>& plan);
    void writeCalculatorResult(EditId first, float a, EditId second, float b);
    // Makes the field the one that drives the others; false (and nothing
    // active) when there is nothing computed for the inputs on screen, or for
    // the decalage of a flying wing. `tell` shows why.
    bool activateCalculator(CalculatorField field, bool tell);
    // The calculator field's number; a decimal comma reads as a point.
    double calculatorInput(EditId id) const;
    // An input changed: results that came from other inputs leave the screen.
    void inputsChanged();
    // The open model-geometry window follows the inputs.
    void redrawGeometry();
    // Empties every result on screen and forgets what they were computed from.
    void clearResults();
    void countKeyUp(EditId edit, GridId grid, int maximum, bool editing);
    // Empties the field for a new entry, keeping its text for UndoEmptying.
    void emptyForNewEntry(EditId id);
    void ShowRibRows(GridId grid, int count);
    std::optional<char> ribGridKeyPress(GridId grid, char key);
    // Writes the model to `path` and marks what the file holds as saved;
    // false when the user refused at a question (nothing written).
    bool writeModelFile(const std::string& path);
    // The model of the inputs now in the form into the document.
    void readDocumentModel();
    // The document now in the form counts as saved.
    void markModelSaved();
    // Before a command that would discard changed texts: asks whether to save
    // them first. True when the command may go on ("Nein", or "Ja" and saved).
    bool confirmDiscardChanges();
    // A save dialog of any output: it starts in the folder last saved into (or
    // the model file's), with `name` (no folder, no ending) proposed; the
    // chosen file's folder is remembered.
    std::optional<std::string> askSaveName(DialogId id, FileDialogRequest req,
                                           const std::string& name = "");
    // The model file's name without folder and ending ("segler"), else the
    // model's name, else nothing.
    std::string modelStem() const;

    FormView& form_;
    Dialogs& dialogs_;
    Printer& printer_;
    FileSystem* files_ = &SystemFileSystem();
    ModelState model_;
    CalculatorField activeCalculatorField_ = CalculatorField::None;
    std::unique_ptr<TProfil2> currentAirfoil_;
    std::unique_ptr<airfoil::ThinAirfoil> exactAirfoil_;
    std::string airfoilNote_;       // a note for the airfoil window after a command
    bool airfoilTaken_ = false;     // the current airfoil's values went into the fields
    bool exactValuesTaken_ = false; // "Exakte Werte übernehmen" put them into the fields
    std::vector<std::string> openingNotes_;
    std::string openDialogFileName_; // OpenDialog1 offers the file it opened last
    std::string lastSaveFolder_;     // where the last save dialog saved
    // A file whose counts did not read: SaveDialog1 offers it, "Speichern" asks.
    std::string offeredFileName_;
    // The document of the inputs now in the window (its file name that of
    // SaveDialog1), written through on every change of an input, and the copy
    // taken when it was last opened, saved or started with.
    Document document_;
    Document savedDocument_;
    // The results on screen with the fingerprint of the inputs they were
    // computed from (nothing when the screen shows none), and whether that run
    // completed.
    std::optional<CalculationResults> results_;
    // A calculator field entered by Tab while nothing was computed: its first
    // keystroke says why nothing happens.
    CalculatorField refusedCalculatorField_ = CalculatorField::None;
    PaperSize planPaper_ = PaperSize::A4;
    // What a click into a count or the distance field emptied, by field.
    std::map<EditId, std::string> emptiedTexts_;
    // Why the last plan drawn lacks the build data's ribs, spars and sheeting.
    mutable std::optional<std::string> planBuildFault_;
};

} // namespace kalmora
