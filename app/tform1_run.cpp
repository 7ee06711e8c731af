// "Rechnen": the calculation run and its steps that read and write the window.
#include "app/tform1.h"

#include "app/grid_cells.h"
#include "app/messages.h"
#include "calc/checked.h"
#include "calc/errors.h"
#include "calc/neutral_point.h"
#include "calc/number_text.h"
#include "calc/planform_geometry.h"
#include "calc/stability.h"
#include "calc/trim_table.h"
#include "lattice/vortex_lattice.h"
#include "model/geometry.h"
#include "model/model.h"
#include "model/rib_grid.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>

namespace kalmora {

namespace {

// Raised by the rib check; the run reports it like every other failure.
class RibSpanError : public KalmoraError {
  public:
    RibSpanError() : KalmoraError("Spannweite 0 bei einer Rippe") {}
};

// A tail typed in full with the distance left empty (a click into the
// distance field empties it) is computed as a flying wing: said where the
// trim table would have been.
constexpr const char* kTailTakenAsFlyingWing =
    "Abstand zum Höhenleitwerk leer: als Nurflügel gerechnet.";

bool tailIgnored(const AircraftModel& m) {
    if (m.tailDistance.text.find_first_not_of(' ') != std::string::npos) return false;
    for (const ModelSection* s : m.tail.sectionsInUse())
        for (const ModelNumber* n : {&s->span, &s->chord})
            if (n->text.find_first_of("123456789") != std::string::npos) return true;
    return false;
}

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
    // The plan marks only what a complete run computed from the texts it read.
    // The inputs are read once; every step below works on this model.
    const AircraftModel m = currentModel();
    if (m.wing.trapezoids.text.empty() || m.tail.trapezoids.text.empty()) {
        form_.showMessage(kTooFewTrapezoids);
        return;
    }
    if (refuseTrapezoidCount(m)) return;
    if (const auto malformed = malformedInput(m)) {
        form_.showMessage(*malformed);
        return;
    }
    // Whatever the run writes from here on comes from these inputs.
    results_.emplace();
    results_->inputs = InputsFingerprint(m);
    model_.latticeResult = {};
    // The working rib table serves both surfaces in turn; the lattice needs both.
    std::optional<LatticeSurface> wing, tail;
    try {
        ReadWingPlanform(m);
        checkRibSpans();
        wing = MakeLatticeSurface(GeometryOf(m.wing), 0, 0);
        ComputePlanformGeometry(model_);
        ShowWingGeometry();
        // A tail ahead of the wing has no meaning here; refuse it before anything
        // of the tail is read, so that no earlier tail result is shown as its own.
        if (m.tailDistance.value() < 0) {
            form_.showMessage(kNegativeTailDistance);
            return;
        }
        ReadTailPlanform(m);
        if (model_.currentSurface == 0) {
            checkRibSpans();
            model_.modelData.tailHeight = m.tailHeight.value();
            tail = MakeLatticeSurface(GeometryOf(m.tail), model_.modelData.tailDistance,
                                      model_.modelData.tailHeight);
        }
        if (convertTailDistance(m) > 0) {
            ComputePlanformGeometry(model_);
            ShowTailGeometry(m);
            convertTailDistance(m);
            ComputeLeverArm(model_);
            ComputeNeutralPointSchenk(model_);
            ComputeNeutralPointAltenkirch(model_);
            ComputeNeutralPointRussow(model_);
        }
        ComputeLatticeNeutralPoint(*wing, model_.modelData.tailDistance > 0 ? &*tail : nullptr);
        ShowTailGeometry(m);
        ShowNeutralPointPanel();
        if (tailIgnored(m)) form_.setCaption(result_label::kBandNote, kTailTakenAsFlyingWing);
        if (convertTailDistance(m) > 0) ComputeTrimTable(m);
        results_->complete = true;
    } catch (const std::exception&) {
        form_.showMessage(kInputError);
    }
}

bool TForm1::refuseTrapezoidCount(const AircraftModel& m) {
    // Only a count that reads as an integer is judged here; any other text fails
    // in the step that reads it, like every other input error.
    const auto refuse = [this](const ModelSurface& surface) {
        try {
            TrapezoidCount(surface);
        } catch (const ConversionError&) {
            return false;
        } catch (const TrapezoidCountError& e) {
            form_.showMessage(e.what());
            return true;
        }
        return false;
    };
    if (refuse(m.wing)) return true;
    // The tail's count matters only when the tail is read.
    return ParseDecimal(m.tailDistance.text) > 0 && refuse(m.tail);
}

float TForm1::convertTailDistance(const AircraftModel& m) {
    model_.modelData.tailDistance = m.tailDistance.value();
    return model_.modelData.tailDistance;
}

void TForm1::ReadWingPlanform() {
    ReadWingPlanform(currentModel());
}

void TForm1::ReadWingPlanform(const AircraftModel& m) {
    Planform& p = model_.planform;
    ClearRibs(p);
    model_.currentSurface = 1;
    const int n = readSurfaceRibs(m.wing, kWingMaxTrapezoids, model_.wingGeometry.span);
    model_.reynoldsChord = 0;
    model_.reynoldsChord = p.ribChord[n] >= 70.0f ? p.ribChord[n] : p.ribChord[n - 1];
}

int TForm1::readSurfaceRibs(const ModelSurface& surface, int maxCount, float& span) {
    Planform& p = model_.planform;
    p.trapezoidCount = ParseInteger(surface.trapezoids.text);
    const int n = p.trapezoidCount;
    if (n < 1 || n > maxCount)
        throw KalmoraError("Anzahl der Trapeze außerhalb 1 bis " + std::to_string(maxCount));
    LoadRibs(surface, p);
    // The tip, read into its own slot, also closes the last trapezoid in use.
    span = p.ribSpan[kTipSlot];
    p.ribSpan[n] = p.ribSpan[kTipSlot];
    p.ribChord[n] = p.ribChord[kTipSlot];
    p.ribSweep[n] = p.ribSweep[kTipSlot];
    return n;
}

void TForm1::checkRibSpans() {
    const Planform& p = model_.planform;
    for (int i = 1; i <= p.trapezoidCount && i < 5; ++i)
        if (p.ribSpan[i] == 0) throw RibSpanError();
}

void TForm1::ShowWingGeometry() {
    showGeometryColumn(geometry_grid::kWingColumn, model_.wingGeometry);
}

void TForm1::ReadTailPlanform() {
    ReadTailPlanform(currentModel());
}

void TForm1::ReadTailPlanform(const AircraftModel& m) {
    Planform& p = model_.planform;
    ClearRibs(p);
    if (convertTailDistance(m) == 0) {
        model_.currentSurface = 1;
        return;
    }
    model_.currentSurface = 0;
    readSurfaceRibs(m.tail, kTailMaxTrapezoids, model_.tailGeometry.span);
}

void TForm1::ShowTailGeometry(const AircraftModel& m) {
    using namespace geometry_grid;
    if (convertTailDistance(m) == 0) {
        for (int row : {kAreaRow, kMeanChordRow, kAspectRatioRow, kNeutralPointRow})
            form_.setCell(grid_role::kGeometry, kTailColumn, row, "");
        form_.setCaption(result_label::kRelativeTailArea, "");
        return;
    }
    const PlanformGeometry& t = model_.tailGeometry;
    showGeometryColumn(kTailColumn, t);
    const double relative = div(double(t.area), double(model_.wingGeometry.area)) * 100;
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

void TForm1::ShowNeutralPointPanel() {
    using namespace result_label;
    CalculationResults scratch;
    CalculationResults& r = results_ ? *results_ : scratch;
    collectNeutralPoints(r);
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

void TForm1::collectNeutralPoints(CalculationResults& r) const {
    const double cw = model_.wingGeometry.meanChord;
    r.withTail = model_.modelData.tailDistance > 0;
    r.margins = StabilityMarginsFor(r.withTail);
    r.wing = model_.wingGeometry;
    if (r.withTail)
        r.tail = model_.tailGeometry;
    else
        r.tail.reset();
    r.lattice = model_.latticeResult;
    r.neutralPoints.clear();
    const auto add = [&](NeutralPointMethod method, float np) {
        r.neutralPoints.push_back(
            {method, np, double(np) - r.margins.slope * cw, double(np) - r.margins.thermal * cw});
    };
    if (r.withTail) {
        const NeutralPoints& np = model_.neutralPoints;
        add(NeutralPointMethod::Schenk, np.schenk);
        add(NeutralPointMethod::Altenkirch, np.altenkirch);
        add(NeutralPointMethod::Russow, np.russow);
    } else {
        add(NeutralPointMethod::FlyingWing, model_.wingGeometry.neutralPoint);
    }
    r.spreadPctMac.reset();
    if (!r.lattice.solved) return;
    add(NeutralPointMethod::VortexLattice, r.lattice.neutralPoint);
    // How far the methods disagree, in the unit the margins are given in.
    if (!(cw > 0)) return;
    double lo = r.neutralPoints.back().neutralPoint, hi = lo;
    for (const MethodNeutralPoint& n : r.neutralPoints) {
        lo = std::min(lo, double(n.neutralPoint));
        hi = std::max(hi, double(n.neutralPoint));
    }
    r.spreadPctMac = (hi - lo) / cw * 100;
}

void TForm1::ComputeLatticeNeutralPoint(const LatticeSurface& wing, const LatticeSurface* tail) {
    LatticeResult& r = model_.latticeResult;
    r = {};
    try {
        const LatticeSolution s = SolveLattice(wing, tail);
        r.neutralPoint = f32(s.neutralPoint);
        r.liftSlope = f32(s.liftSlope);
        r.panels = s.panels;
        r.solved = true;
    } catch (const LatticeError& e) {
        r = {};
        r.failure = e.what();
    } catch (const ArithmeticError&) {
        r = {};
        r.failure = kLatticeUnsolvable;
    }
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

void TForm1::ComputeTrimTable() {
    ComputeTrimTable(currentModel());
}

void TForm1::ComputeTrimTable(const AircraftModel& m) {
    const double cm0 = ParseDecimal(m.airfoil.cm0.text);
    const double a0 = ParseDecimal(m.airfoil.a0.text);
    const double weight = ParseDecimal(m.weight.text);
    constexpr GridId g = grid_role::kTrim;
    // From the first column written on, the table holds this range.
    model_.trimTableRange = model_.modelData.liftRange;
    std::array<float, 13> margins{};
    std::vector<TrimResult> rows;
    const auto band = ComputeTrimColumns(model_, cm0, a0, weight, [&](const TrimColumn& c) {
        using namespace trim_grid;
        margins[static_cast<std::size_t>(c.column)] = c.stabi;
        rows.push_back({c, false});
        form_.setCell(g, c.column, kLiftRow, FormatFixed(c.caHeading, 2, 1));
        form_.setCell(g, c.column, kCgRow, FormatFixed(c.sp, 6, 2));
        form_.setCell(g, c.column, kDecalageRow, FormatFixed(c.ewd, 6, 2));
        form_.setCell(g, c.column, kMarginRow, FormatFixed(c.stabi, 6, 2));
        form_.setCell(g, c.column, kSpeedRow, FormatFixed(c.vx, 6, 2));
        form_.setCell(g, c.column, kReynoldsRow, FormatFixed(c.reynolds, 6, 2));
    });
    // The band covers the rows SP, EWD and Stabi.
    form_.setSelection(
        g, band ? GridRect{band->first, trim_grid::kCgRow, band->last, trim_grid::kMarginRow}
                : kNoSelection);
    for (TrimResult& row : rows)
        row.preferred = band && row.values.column >= band->first && row.values.column <= band->last;
    if (results_) {
        results_->trim = std::move(rows);
        results_->band = band;
        results_->reynoldsChord = model_.reynoldsChord;
        results_->liftRange = model_.trimTableRange;
    }
    showStability(margins);
    form_.setCaption(result_label::kReynoldsChord, FormatFixed(model_.reynoldsChord, 6, 2));
    // The caption above the table names the range the table now shows.
    const int o = model_.modelData.liftRange;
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
