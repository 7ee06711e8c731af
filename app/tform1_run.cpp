// "Rechnen": the calculation run on the model in the window, and the results
// shown from what it computed.
#include "app/tform1.h"

#include "app/grid_cells.h"
#include "app/messages.h"
#include "calc/checked.h"
#include "calc/number_text.h"
#include "calc/stability.h"
#include "model/calculation.h"
#include "model/geometry.h"
#include "model/model.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>

namespace kalmora {

namespace {

// A tail typed in full with the distance left empty (a click into the
// distance field empties it) is computed as a flying wing: said where the
// trim table would have been.
constexpr const char* kTailTakenAsFlyingWing =
    "Abstand zum Höhenleitwerk leer: als Nurflügel gerechnet.";

std::string decimalComma(std::string text) {
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

} // namespace

void TForm1::Button1MouseDown() {
    // F9 leaves the focus in a cell editor: compute what it shows.
    form_.commitPendingEdits();
    RunCalculation();
}

void TForm1::RunCalculation() {
    // The inputs are read once; the run computes on this model and the window
    // shows what it computed, as far as it went.
    const AircraftModel m = currentModel();
    CalculationResults r;
    try {
        r = Calculate(m, model_.modelData.liftRange, model_);
    } catch (const CalculationRefused& e) {
        form_.showMessage(e.malformed() ? *malformedText(e.malformed()) : std::string(e.what()));
        return;
    }
    results_ = std::move(r);
    try {
        showRun(*results_);
    } catch (const std::exception&) {
        results_->complete = false;
        results_->failure = kInputError;
    }
    if (results_->failure) form_.showMessage(*results_->failure);
}

void TForm1::showRun(const CalculationResults& r) {
    using Step = CalculationStep;
    if (r.reached >= Step::WingGeometry) showGeometryColumn(geometry_grid::kWingColumn, r.wing);
    if (r.reached >= Step::TailGeometry && r.tail) showTailGeometry(r);
    if (r.reached < Step::NeutralPoints) return;
    showTailGeometry(r);
    showNeutralPointPanel(r);
    if (r.tailIgnored) form_.setCaption(result_label::kBandNote, kTailTakenAsFlyingWing);
    if (r.withTail) showTrimTable(r);
}

void TForm1::showTailGeometry(const CalculationResults& r) {
    using namespace geometry_grid;
    if (!r.tail) {
        for (int row : {kAreaRow, kMeanChordRow, kAspectRatioRow, kNeutralPointRow})
            form_.setCell(grid_role::kGeometry, kTailColumn, row, "");
        form_.setCaption(result_label::kRelativeTailArea, "");
        return;
    }
    showGeometryColumn(kTailColumn, *r.tail);
    // Shown only for a wing with area: a run with none fails here, as it always has.
    const double relative = div(double(r.tail->area), double(r.wing.area)) * 100;
    form_.setCaption(result_label::kRelativeTailArea,
                     "Relative Fläche HLW = " + FormatFixed(relative, 4, 1) + "%");
}

void TForm1::showGeometryColumn(int column, const PlanformGeometry& g) {
    using namespace geometry_grid;
    const GridId grid = grid_role::kGeometry;
    form_.setCell(grid, column, kAreaRow, FormatFixed(g.area, 6, 2));
    form_.setCell(grid, column, kMeanChordRow, FormatFixed(g.meanChord, 6, 2));
    form_.setCell(grid, column, kAspectRatioRow, FormatFixed(g.aspectRatio, 6, 2));
    form_.setCell(grid, column, kNeutralPointRow, FormatFixed(g.neutralPoint, 6, 2));
}

void TForm1::showNeutralPointPanel(const CalculationResults& r) {
    using namespace result_label;
    const auto percent = [](double margin) {
        return "Schwerpkt bei " + MarginPercent(margin) + "%";
    };
    form_.setCaption(kForwardCgHeading, percent(r.margins.slope));
    form_.setCaption(kRearCgHeading, percent(r.margins.thermal));
    if (r.withTail) {
        form_.setCaption(kFlyingWing, "");
        for (int k = 0; k < 3; ++k) {
            const MethodNeutralPoint& n = r.neutralPoints[static_cast<std::size_t>(k)];
            form_.setCaption(kNeutralPoint[k], FormatFixed(n.neutralPoint, 6, 1));
            form_.setCaption(kForwardCg[k], FormatFixed(n.cgAtSlope, 6, 1));
            form_.setCaption(kRearCg[k], FormatFixed(n.cgAtThermal, 6, 1));
        }
        showLatticeLine(r, 1);
        return;
    }
    // A flying wing has one neutral point, shown in the first method's place.
    const MethodNeutralPoint& n = r.neutralPoints.front();
    form_.setCaption(kFlyingWing, "( Nurflügel )");
    form_.setCaption(kNeutralPoint[0], FormatFixed(n.neutralPoint, 6, 2));
    for (LabelId l :
         {kNeutralPoint[1], kNeutralPoint[2], kForwardCg[1], kForwardCg[2], kRearCg[1], kRearCg[2]})
        form_.setCaption(l, " ");
    form_.setCaption(kForwardCg[0], FormatFixed(n.cgAtSlope, 6, 1));
    form_.setCaption(kRearCg[0], FormatFixed(n.cgAtThermal, 6, 1));
    showLatticeLine(r, 2);
    // A flying wing has no trim table: none of its rows may show another
    // model's values.
    using namespace trim_grid;
    const GridId g = grid_role::kTrim;
    form_.setSelection(g, kNoSelection);
    for (int row = kCgRow; row < kRows; ++row)
        for (int col = kFirstColumn; col <= kLastColumn; ++col) form_.setCell(g, col, row, "");
    form_.setCaption(kReynoldsChord, "");
    form_.setCaption(kBandNote, kBandNoteText);
}

void TForm1::showLatticeLine(const CalculationResults& r, int npDecimals) {
    using namespace result_label;
    if (!r.lattice.solved) {
        for (LabelId l : {kLatticeNeutralPoint, kLatticeForwardCg, kLatticeRearCg})
            form_.setCaption(l, " ");
        form_.setCaption(kNeutralPointSpread,
                         r.lattice.failure ? kLatticeRefused + *r.lattice.failure : "");
        return;
    }
    const MethodNeutralPoint& n = r.neutralPoints.back();
    form_.setCaption(kLatticeNeutralPoint, FormatFixed(n.neutralPoint, 6, npDecimals));
    form_.setCaption(kLatticeForwardCg, FormatFixed(n.cgAtSlope, 6, 1));
    form_.setCaption(kLatticeRearCg, FormatFixed(n.cgAtThermal, 6, 1));
    if (!r.spreadPctMac) {
        form_.setCaption(kNeutralPointSpread, "");
        return;
    }
    form_.setCaption(kNeutralPointSpread, std::string(r.withTail ? kSpreadOfFour : kSpreadOfTwo) +
                                              FormatFixed(*r.spreadPctMac, 1, 1) + kSpreadUnit);
}

void TForm1::showTrimTable(const CalculationResults& r) {
    constexpr GridId g = grid_role::kTrim;
    std::array<float, 13> margins{};
    for (const TrimResult& row : r.trim) {
        using namespace trim_grid;
        const TrimColumn& c = row.values;
        margins[static_cast<std::size_t>(c.column)] = c.stabi;
        form_.setCell(g, c.column, kLiftRow, FormatFixed(c.caHeading, 2, 1));
        form_.setCell(g, c.column, kCgRow, FormatFixed(c.sp, 6, 2));
        form_.setCell(g, c.column, kDecalageRow, FormatFixed(c.ewd, 6, 2));
        form_.setCell(g, c.column, kMarginRow, FormatFixed(c.stabi, 6, 2));
        form_.setCell(g, c.column, kSpeedRow, FormatFixed(c.vx, 6, 2));
        form_.setCell(g, c.column, kReynoldsRow, FormatFixed(c.reynolds, 6, 2));
    }
    // A run that failed within the table leaves the columns it computed.
    if (r.reached < CalculationStep::TrimTable) return;
    // The band covers the rows SP, EWD and Stabi.
    const auto& band = r.band;
    form_.setSelection(
        g, band ? GridRect{band->first, trim_grid::kCgRow, band->last, trim_grid::kMarginRow}
                : kNoSelection);
    showStability(margins);
    form_.setCaption(result_label::kReynoldsChord, FormatFixed(r.reynoldsChord, 6, 2));
    // The caption above the table names the range the table now shows.
    const int o = r.liftRange;
    form_.setCaption(result_label::kLiftRange,
                     "(gerechnet für Auftriebsbeiwerte von " +
                         decimalComma(FormatFixed((o + 1) * 0.1L, 1, 1)) + " bis " +
                         decimalComma(FormatFixed((o + 12) * 0.1L, 1, 1)) + ")");
}

void TForm1::showStability(const std::array<float, 13>& margins) {
    const auto first = margins.begin() + trim_grid::kFirstColumn;
    const auto end = margins.begin() + trim_grid::kLastColumn + 1;
    // A few negative margins at the smallest lift coefficients are normal (the
    // model is not flown there); a table without any positive one is a model
    // that cannot be trimmed stable.
    const bool unstable = std::all_of(first, end, [](float m) { return m < 0; });
    form_.setCaption(result_label::kBandNote, unstable ? kUnstableEverywhere : kBandNoteText);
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
