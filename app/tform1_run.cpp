// "Rechnen": the calculation run and its steps that read and write the window.
#include "app/tform1.h"

#include "calc/checked.h"
#include "calc/errors.h"
#include "calc/neutral_point.h"
#include "calc/number_text.h"
#include "calc/planform_geometry.h"
#include "calc/trim_table.h"

#include <exception>
#include <string>

namespace kalmora {

namespace {

constexpr const char* kInputError = "Fehler bei den Eingabewerten!";
constexpr const char* kTooFewTrapezoids = "Anzahl der Trapeze min. 1";
constexpr const char* kNegativeTailDistance =
    "Der Abstand Flügel–Höhenleitwerk darf nicht negativ sein.";

// Raised by the rib check; the run reports it like every other failure.
class RibSpanError : public KalmoraError {
  public:
    RibSpanError() : KalmoraError("Spannweite 0 bei einer Rippe") {}
};

float readCell(const FormView& form, GridId grid, int col, int row) {
    return f32(ParseDecimal(form.cell(grid, col, row)));
}

std::string decimalComma(std::string text) {
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

} // namespace

void TForm1::Button1MouseDown() {
    RunCalculation();
}

void TForm1::RunCalculation() {
    // The plan marks only what a complete run computed from the texts it read.
    lastRunTexts_.reset();
    if (form_.text(EditId::Edit1).empty() || form_.text(EditId::Edit2).empty()) {
        form_.showMessage(kTooFewTrapezoids);
        return;
    }
    if (RefuseTrapezoidCount()) return;
    try {
        ReadWingPlanform();
        CheckRibSpans();
        ComputePlanformGeometry(model_);
        ShowWingGeometry();
        // A tail ahead of the wing has no meaning here; refuse it before anything
        // of the tail is read, so that no earlier tail result is shown as its own.
        if (f32(ParseDecimal(form_.text(EditId::Edit3))) < 0) {
            form_.showMessage(kNegativeTailDistance);
            return;
        }
        ReadTailPlanform();
        if (model_.currentSurface == 0) CheckRibSpans();
        if (ConvertTailDistance() > 0) {
            ComputePlanformGeometry(model_);
            ShowTailGeometry();
            ConvertTailDistance();
            ComputeLeverArm(model_);
            ComputeNeutralPointSchenk(model_);
            ComputeNeutralPointAltenkirch(model_);
            ComputeNeutralPointRussow(model_);
        }
        ShowTailGeometry();
        ShowNeutralPointPanel();
        if (ConvertTailDistance() > 0) ComputeTrimTable();
        lastRunTexts_ = planformTexts();
    } catch (const std::exception&) {
        form_.showMessage(kInputError);
    }
}

bool TForm1::RefuseTrapezoidCount() {
    // Only a count that reads as an integer is judged here; any other text fails
    // in the step that reads it, like every other input error.
    const auto refuse = [this](EditId edit, int max, const char* tooMany) {
        std::int32_t n = 0;
        try {
            n = ParseInteger(form_.text(edit));
        } catch (const ConversionError&) {
            return false;
        }
        if (n > max) {
            form_.showMessage(tooMany);
            return true;
        }
        if (n < 1) {
            form_.showMessage(kTooFewTrapezoids);
            return true;
        }
        return false;
    };
    if (refuse(EditId::Edit1, 4, "Anzahl der Trapeze max. 4")) return true;
    // The tail's count matters only when the tail is read.
    return ParseDecimal(form_.text(EditId::Edit3)) > 0 &&
           refuse(EditId::Edit2, 2, "Anzahl der Trapeze max. 2");
}

float TForm1::ConvertTailDistance() {
    model_.modelData.tailDistance = f32(ParseDecimal(form_.text(EditId::Edit3)));
    return model_.modelData.tailDistance;
}

void TForm1::ReadWingPlanform() {
    Planform& p = model_.planform;
    p.ribSpan.fill(0);
    p.ribChord.fill(0);
    p.ribSweep.fill(0);
    model_.currentSurface = 1;
    p.trapezoidCount = ParseInteger(form_.text(EditId::Edit1));
    const int n = p.trapezoidCount;
    if (n < 1 || n > 4) throw KalmoraError("Anzahl der Trapeze außerhalb 1 bis 4");

    // Grid rows: 1 Wurzel, 2 Endrippe, 3..5 Knick1..3; slots: 0 root, 1..3 kinks, 4 tip.
    constexpr int slotOfRow[] = {-1, 0, 4, 1, 2, 3};
    const GridId g = GridId::StringGrid1;
    for (int row = 2; row <= 5; ++row) p.ribSpan[slotOfRow[row]] = readCell(form_, g, 1, row);
    for (int row = 1; row <= 5; ++row) p.ribChord[slotOfRow[row]] = readCell(form_, g, 2, row);
    for (int row = 2; row <= 5; ++row) p.ribSweep[slotOfRow[row]] = readCell(form_, g, 3, row);

    model_.wingGeometry.span = p.ribSpan[4];
    p.ribSpan[n] = p.ribSpan[4];
    p.ribChord[n] = p.ribChord[4];
    p.ribSweep[n] = p.ribSweep[4];

    model_.reynoldsChord = 0;
    model_.reynoldsChord = p.ribChord[n] >= 70.0f ? p.ribChord[n] : p.ribChord[n - 1];
}

void TForm1::CheckRibSpans() {
    const Planform& p = model_.planform;
    for (int i = 1; i <= p.trapezoidCount && i < 5; ++i)
        if (p.ribSpan[i] == 0) throw RibSpanError();
}

void TForm1::ShowWingGeometry() {
    const PlanformGeometry& w = model_.wingGeometry;
    const GridId g = GridId::StringGrid3;
    form_.setCell(g, 2, 1, FormatFixed(w.area, 6, 2));
    form_.setCell(g, 2, 2, FormatFixed(w.meanChord, 6, 2));
    form_.setCell(g, 2, 3, FormatFixed(w.aspectRatio, 6, 2));
    form_.setCell(g, 2, 4, FormatFixed(w.neutralPoint, 6, 2));
}

void TForm1::ReadTailPlanform() {
    Planform& p = model_.planform;
    p.ribSpan.fill(0);
    p.ribChord.fill(0);
    p.ribSweep.fill(0);
    if (ConvertTailDistance() == 0) {
        model_.currentSurface = 1;
        return;
    }
    model_.currentSurface = 0;
    p.trapezoidCount = ParseInteger(form_.text(EditId::Edit2));
    const int n = p.trapezoidCount;
    if (n < 1 || n > 2) throw KalmoraError("Anzahl der Trapeze außerhalb 1 bis 2");

    const GridId g = GridId::StringGrid2;
    p.ribSpan[4] = readCell(form_, g, 1, 2);
    p.ribSpan[1] = readCell(form_, g, 1, 3);
    p.ribChord[0] = readCell(form_, g, 2, 1);
    p.ribChord[4] = readCell(form_, g, 2, 2);
    p.ribChord[1] = readCell(form_, g, 2, 3);
    p.ribSweep[4] = readCell(form_, g, 3, 2);
    p.ribSweep[1] = readCell(form_, g, 3, 3);

    model_.tailGeometry.span = p.ribSpan[4];
    p.ribSpan[n] = p.ribSpan[4];
    p.ribChord[n] = p.ribChord[4];
    p.ribSweep[n] = p.ribSweep[4];
}

void TForm1::ShowTailGeometry() {
    const GridId g = GridId::StringGrid3;
    if (ConvertTailDistance() == 0) {
        for (int row = 1; row <= 4; ++row) form_.setCell(g, 3, row, "");
        form_.setCaption(Label(35), "");
        return;
    }
    const PlanformGeometry& t = model_.tailGeometry;
    form_.setCell(g, 3, 1, FormatFixed(t.area, 6, 2));
    form_.setCell(g, 3, 2, FormatFixed(t.meanChord, 6, 2));
    form_.setCell(g, 3, 3, FormatFixed(t.aspectRatio, 6, 2));
    form_.setCell(g, 3, 4, FormatFixed(t.neutralPoint, 6, 2));
    const double relative = div(double(t.area), double(model_.wingGeometry.area)) * 100;
    form_.setCaption(Label(35), "Relative Fläche HLW = " + FormatFixed(relative, 4, 1) + "%");
}

void TForm1::ShowNeutralPointPanel() {
    const double cw = model_.wingGeometry.meanChord;
    if (model_.modelData.tailDistance > 0) {
        const NeutralPoints& np = model_.neutralPoints;
        const double n[3] = {np.schenk, np.altenkirch, np.russow};
        form_.setCaption(Label(36), "");
        form_.setCaption(Label(18), FormatFixed(n[0], 6, 1));
        form_.setCaption(Label(19), FormatFixed(n[1], 6, 1));
        form_.setCaption(Label(20), FormatFixed(n[2], 6, 1));
        form_.setCaption(Label(30), "Schwerpkt bei 8%");
        form_.setCaption(Label(31), "Schwerpkt bei 16%");
        for (int k = 0; k < 3; ++k)
            form_.setCaption(Label(21 + k), FormatFixed(n[k] - 0.08 * cw, 6, 1));
        for (int k = 0; k < 3; ++k)
            form_.setCaption(Label(32 + k), FormatFixed(n[k] - 0.16 * cw, 6, 1));
        return;
    }
    const double xw = model_.wingGeometry.neutralPoint;
    form_.setCaption(Label(36), "( Nurflügel )");
    form_.setCaption(Label(18), FormatFixed(xw, 6, 2));
    for (int l : {19, 20, 22, 23, 33, 34}) form_.setCaption(Label(l), " ");
    form_.setCaption(Label(30), "Schwerpkt bei 4%");
    form_.setCaption(Label(31), "Schwerpkt bei 8%");
    form_.setCaption(Label(21), FormatFixed(xw - 0.04 * cw, 6, 1));
    form_.setCaption(Label(32), FormatFixed(xw - 0.08 * cw, 6, 1));
    // A flying wing has no trim table: blank SP, EWD and Stabi; the headings, Vx
    // and ReZahl of the last table stay.
    const GridId g = GridId::StringGrid4;
    form_.setSelection(g, kNoSelection);
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 12; ++col) form_.setCell(g, col, row, "");
}

void TForm1::ComputeTrimTable() {
    const double cm0 = ParseDecimal(form_.text(EditId::Edit5));
    const double a0 = ParseDecimal(form_.text(EditId::Edit6));
    const double weight = ParseDecimal(form_.text(EditId::Edit11));
    constexpr GridId g = GridId::StringGrid4;
    const auto band = ComputeTrimColumns(model_, cm0, a0, weight, [this](const TrimColumn& c) {
        form_.setCell(g, c.column, 0, FormatFixed(c.caHeading, 2, 1));
        form_.setCell(g, c.column, 1, FormatFixed(c.sp, 6, 2));
        form_.setCell(g, c.column, 2, FormatFixed(c.ewd, 6, 2));
        form_.setCell(g, c.column, 3, FormatFixed(c.stabi, 6, 2));
        form_.setCell(g, c.column, 4, FormatFixed(c.vx, 6, 2));
        form_.setCell(g, c.column, 5, FormatFixed(c.reynolds, 6, 2));
    });
    form_.setSelection(g, band ? GridRect{band->first, 1, band->last, 3} : kNoSelection);
    form_.setCaption(Label(46), FormatFixed(model_.reynoldsChord, 6, 2));
    // The caption above the table names the range the table now shows.
    const int o = model_.modelData.liftRange;
    form_.setCaption(Label(26), "(gerechnet für Auftriebsbeiwerte von " +
                                    decimalComma(FormatFixed((o + 1) * 0.1L, 1, 1)) + " bis " +
                                    decimalComma(FormatFixed((o + 12) * 0.1L, 1, 1)) + ")");
}

void TForm1::Click1() {
    model_.modelData.liftRange = kRange01To12;
}
void TForm1::Click2() {
    model_.modelData.liftRange = kRange05To16;
}
void TForm1::Click3() {
    model_.modelData.liftRange = kRange12To23;
}

} // namespace kalmora
