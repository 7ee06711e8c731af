#pragma once
// TForm1: the behaviour of the main window, free of any toolkit.
//
// Every event handler of the program is a member here and is written once. The
// handlers reach the window only through FormView (texts, captions, cells, rows,
// selection, message box), Dialogs and Printer; the Qt main window and the
// in-memory form both implement those interfaces and forward each widget event
// to the matching member through handle(), which shows any error that leaves a
// handler in the message box and lets the program go on. The one model state
// and the one airfoil object live here; nothing is computed in the front ends.
#include "calc/model_state.h"
#include "modelfile/model_file.h"
#include "output/planform_drawing.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/form_view.h"
#include "platform/plan_recording.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

class TProfil2;

// The thirty texts of the controls that a model file holds, in the file's order.
ModelTexts CollectModelTexts(const FormView& form);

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
    // The general error display; replaceable (tests turn errors into failures).
    std::function<void(const std::string&)> errorDisplay;

    // Change events raised by the form when an edit's text changes.
    void editChanged(EditId id) override;

    // ---- start-up and small commands
    void FormCreate();
    void Ende2Click();
    void N1Click();
    void Info1Click();
    void OKButtonClick();
    void Hilfe1Click();
    void Button3Click();
    void Form3Button1Click();

    // ---- the calculation run ("Rechnen")
    void Button1MouseDown();
    void RunCalculation();
    void Click1();
    void Click2();
    void Click3();
    // The steps of the run, each raising on a failure (public for the tests).
    void ReadWingPlanform();
    void CheckRibSpans();
    void ShowWingGeometry();
    void ReadTailPlanform();
    void ShowTailGeometry();
    void ShowNeutralPointPanel();
    void ComputeTrimTable();

    // ---- input editing
    void Edit1MouseDown();
    void Edit2MouseDown();
    void Edit3MouseDown();
    void Edit1KeyUp();
    void Edit2KeyUp();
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
    void Edit8change();
    void Edit9change();
    void Edit10change();

    // ---- airfoil file
    void Button2MouseDown();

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
    void ErgebnisDrucken1Click();
    void AlsPDF1Click();

    // ---- the full-size building plan
    void BauplanDrucken1Click();
    void BauplanPDF1Click();
    void BauplanExportieren1Click();
    // The plan as drawn from the current inputs, marked with the results when the
    // last "Rechnen" completed on exactly these inputs. Raises with the message
    // when nothing can be drawn.
    std::vector<PlanItem> BuildingPlan() const;
    // Date printed in the plan's title block (today when empty).
    std::string planDate;

    // Read access for the front ends and tests.
    const ModelState& model() const { return model_; }
    ModelState& model() { return model_; }
    CalculatorField activeCalculatorField() const { return activeCalculatorField_; }
    const TProfil2* currentAirfoil() const { return currentAirfoil_.get(); }
    const std::string& modelFileName() const { return modelFileName_; }
    FormView& form() { return form_; }

  private:
    // The texts the planform is drawn from (counts, tail distance, rib grids).
    PlanformDrawingInput planformTexts() const;
    // The results page onto a printer's or a PDF file's page.
    void printResults(PageCanvas& page);
    void showGeometryColumn(int column, const PlanformGeometry& g);
    // Edit3 converted into modelData.tailDistance; returns the stored value.
    float ConvertTailDistance();
    // A count outside what the rib table holds, refused with its message.
    bool RefuseTrapezoidCount();
    void WriteCalculatorResult(EditId first, float a, EditId second, float b);
    void countKeyUp(EditId edit, GridId grid, int maximum);
    void ShowRibRows(GridId grid, int count);
    std::optional<char> ribGridKeyPress(GridId grid, char key);
    void writeModelFile(const std::string& path);
    void restoreRibRows();

    FormView& form_;
    Dialogs& dialogs_;
    Printer& printer_;
    ModelState model_;
    CalculatorField activeCalculatorField_ = CalculatorField::None;
    std::unique_ptr<TProfil2> currentAirfoil_;
    std::string modelFileName_;      // the file name of SaveDialog1
    std::string openDialogFileName_; // OpenDialog1 offers the file it opened last
    // The inputs of the last complete "Rechnen"; nothing after a failed one.
    std::optional<PlanformDrawingInput> lastRunTexts_;
    PaperSize planPaper_ = PaperSize::A4;
};

} // namespace kalmora
