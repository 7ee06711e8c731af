// The main window's controls as the program fills them: the start-up cells of
// the grids, a model's texts and rib rows as opening shows them, and the results
// of a run, over any FormView (the window's, or the report's in-memory one).
#include "app/main_controls.h"

#include "app/grid_cells.h"
#include "app/i18n.h"
#include "app/messages.h"
#include "calc/checked.h"
#include "calc/number_text.h"
#include "calc/stability.h"
#include "calc/text_pattern.h"
#include "calc/visible_text.h"
#include "model/document.h"
#include "model/geometry.h"
#include "model/project_file.h"
#include "platform/grid_layout.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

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
constexpr int kSpan = rib_grid::kSpanColumn, kChord = rib_grid::kChordColumn,
              kSweep = rib_grid::kSweepColumn;
constexpr int kRoot = rib_grid::kRootRow, kTip = rib_grid::kTipRow,
              kKink1 = rib_grid::kFirstKinkRow, kKink2 = kKink1 + 1, kKink3 = kKink1 + 2;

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

void showGeometryColumn(FormView& form, int column, const PlanformGeometry& g) {
    using namespace geometry_grid;
    const GridId grid = grid_role::kGeometry;
    form.setCell(grid, column, kAreaRow, FormatFixed(g.area, 6, 2));
    form.setCell(grid, column, kMeanChordRow, FormatFixed(g.meanChord, 6, 2));
    form.setCell(grid, column, kAspectRatioRow, FormatFixed(g.aspectRatio, 6, 2));
    form.setCell(grid, column, kNeutralPointRow, FormatFixed(g.neutralPoint, 6, 2));
}

void showTailGeometry(FormView& form, const CalculationResults& r) {
    using namespace geometry_grid;
    if (!r.tail) {
        for (int row : {kAreaRow, kMeanChordRow, kAspectRatioRow, kNeutralPointRow})
            form.setCell(grid_role::kGeometry, kTailColumn, row, "");
        form.setCaption(result_label::kRelativeTailArea, "");
        return;
    }
    showGeometryColumn(form, kTailColumn, *r.tail);
    // Shown only for a wing with area: a run with none fails here, as it always has.
    const double relative = div(double(r.tail->area), double(r.wing.area)) * 100;
    form.setCaption(result_label::kRelativeTailArea,
                    "Relative Fläche HLW = " + FormatFixed(relative, 4, 1) + "%");
}

void showStability(FormView& form, const std::array<float, 13>& margins) {
    const auto first = margins.begin() + trim_grid::kFirstColumn;
    const auto end = margins.begin() + trim_grid::kLastColumn + 1;
    // A few negative margins at the smallest lift coefficients are normal (the
    // model is not flown there); a table without any positive one is a model
    // that cannot be trimmed stable.
    const bool unstable = std::all_of(first, end, [](float m) { return m < 0; });
    form.setCaption(result_label::kBandNote, unstable ? kUnstableEverywhere : kBandNoteText);
}

void showTrimTable(FormView& form, const CalculationResults& r) {
    constexpr GridId g = grid_role::kTrim;
    std::array<float, 13> margins{};
    for (const TrimResult& row : r.trim) {
        using namespace trim_grid;
        const TrimColumn& c = row.values;
        margins[static_cast<std::size_t>(c.column)] = c.stabi;
        form.setCell(g, c.column, kLiftRow, FormatFixed(c.caHeading, 2, 1));
        form.setCell(g, c.column, kCgRow, FormatFixed(c.sp, 6, 2));
        form.setCell(g, c.column, kDecalageRow, FormatFixed(c.ewd, 6, 2));
        form.setCell(g, c.column, kMarginRow, FormatFixed(c.stabi, 6, 2));
        form.setCell(g, c.column, kSpeedRow, FormatFixed(c.vx, 6, 2));
        form.setCell(g, c.column, kReynoldsRow, FormatFixed(c.reynolds, 6, 2));
    }
    // A run that failed within the table leaves the columns it computed.
    if (r.reached < CalculationStep::TrimTable) return;
    // The band covers the rows SP, EWD and Stabi.
    const auto& band = r.band;
    form.setSelection(
        g, band ? GridRect{band->first, trim_grid::kCgRow, band->last, trim_grid::kMarginRow}
                : kNoSelection);
    showStability(form, margins);
    form.setCaption(result_label::kReynoldsChord, FormatFixed(r.reynoldsChord, 6, 2));
    // The caption above the table names the range the table now shows.
    const int o = r.liftRange;
    form.setCaption(result_label::kLiftRange,
                    "(gerechnet für Auftriebsbeiwerte von " +
                        decimalComma(FormatFixed((o + 1) * 0.1L, 1, 1)) + " bis " +
                        decimalComma(FormatFixed((o + 12) * 0.1L, 1, 1)) + ")");
}

void showLatticeLine(FormView& form, const CalculationResults& r, int npDecimals) {
    using namespace result_label;
    if (!r.lattice.solved) {
        for (LabelId l : {kLatticeNeutralPoint, kLatticeForwardCg, kLatticeRearCg})
            form.setCaption(l, " ");
        form.setCaption(kNeutralPointSpread,
                        r.lattice.failure ? kLatticeRefused + *r.lattice.failure : "");
        return;
    }
    const MethodNeutralPoint& n = r.neutralPoints.back();
    form.setCaption(kLatticeNeutralPoint, FormatFixed(n.neutralPoint, 6, npDecimals));
    form.setCaption(kLatticeForwardCg, FormatFixed(n.cgAtSlope, 6, 1));
    form.setCaption(kLatticeRearCg, FormatFixed(n.cgAtThermal, 6, 1));
    if (!r.spreadPctMac) {
        form.setCaption(kNeutralPointSpread, "");
        return;
    }
    form.setCaption(kNeutralPointSpread, std::string(r.withTail ? kSpreadOfFour : kSpreadOfTwo) +
                                             FormatFixed(*r.spreadPctMac, 1, 1) + kSpreadUnit);
}

void showNeutralPointPanel(FormView& form, const CalculationResults& r) {
    using namespace result_label;
    const auto percent = [](double margin) {
        return "Schwerpkt bei " + MarginPercent(margin) + "%";
    };
    form.setCaption(kForwardCgHeading, percent(r.margins.slope));
    form.setCaption(kRearCgHeading, percent(r.margins.thermal));
    if (r.withTail) {
        form.setCaption(kFlyingWing, "");
        for (int k = 0; k < 3; ++k) {
            const MethodNeutralPoint& n = r.neutralPoints[static_cast<std::size_t>(k)];
            form.setCaption(kNeutralPoint[k], FormatFixed(n.neutralPoint, 6, 1));
            form.setCaption(kForwardCg[k], FormatFixed(n.cgAtSlope, 6, 1));
            form.setCaption(kRearCg[k], FormatFixed(n.cgAtThermal, 6, 1));
        }
        showLatticeLine(form, r, 1);
        return;
    }
    // A flying wing has one neutral point, shown in the first method's place.
    const MethodNeutralPoint& n = r.neutralPoints.front();
    form.setCaption(kFlyingWing, "( Nurflügel )");
    form.setCaption(kNeutralPoint[0], FormatFixed(n.neutralPoint, 6, 2));
    for (LabelId l :
         {kNeutralPoint[1], kNeutralPoint[2], kForwardCg[1], kForwardCg[2], kRearCg[1], kRearCg[2]})
        form.setCaption(l, " ");
    form.setCaption(kForwardCg[0], FormatFixed(n.cgAtSlope, 6, 1));
    form.setCaption(kRearCg[0], FormatFixed(n.cgAtThermal, 6, 1));
    showLatticeLine(form, r, 2);
    // A flying wing has no trim table: none of its rows may show another
    // model's values.
    using namespace trim_grid;
    const GridId g = grid_role::kTrim;
    form.setSelection(g, kNoSelection);
    for (int row = kCgRow; row < kRows; ++row)
        for (int col = kFirstColumn; col <= kLastColumn; ++col) form.setCell(g, col, row, "");
    form.setCaption(kReynoldsChord, "");
    form.setCaption(kBandNote, kBandNoteText);
}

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

AircraftModel ModelOfControls(const FormView& form) {
    AircraftModel model = ModelFromTexts(CollectModelTexts(form));
    // The one input the .dam file has no line for.
    model.tailHeight.text = form.text(model_edit::kTailHeight);
    return model;
}

void SetUpGridCells(FormView& form) {
    const auto setupRibGrid = [&form](GridId g, int rows) {
        using namespace rib_grid;
        for (int c = 0; c < kColumns; ++c) form.setColumnWidth(g, c, 100);
        form.setCell(g, kSpanColumn, 0, "Spannweite");
        form.setCell(g, kChordColumn, 0, "Profiltiefe");
        form.setCell(g, kSweepColumn, 0, "Pfeilung");
        for (int r = kRootRow; r < rows; ++r) form.setCell(g, kNameColumn, r, RibRowName(r));
        form.setCell(g, kSpanColumn, kRootRow, "-----");
        form.setCell(g, kSweepColumn, kRootRow, "0");
        form.setSelection(g, kNoSelection);
    };
    setupRibGrid(grid_role::kWingRibs, rib_grid::kWingRows);
    setupRibGrid(grid_role::kTailRibs, rib_grid::kTailRows);

    {
        using namespace geometry_grid;
        const GridId g3 = grid_role::kGeometry;
        const int widths3[] = {120, 30, 110, 110};
        for (int c = 0; c < kColumns; ++c) form.setColumnWidth(g3, c, widths3[c]);
        form.setCell(g3, kWingColumn, 0, "Flügel");
        form.setCell(g3, kTailColumn, 0, "Höhenleitwerk");
        form.setCell(g3, 0, kAreaRow, "Fläche");
        form.setCell(g3, 0, kMeanChordRow, "Mittl. Flächentiefe");
        form.setCell(g3, 0, kAspectRatioRow, "Streckung");
        form.setCell(g3, 0, kNeutralPointRow, "Neutralpunkt");
        form.setCell(g3, kUnitColumn, kAreaRow, "dm²");
        form.setCell(g3, kUnitColumn, kMeanChordRow, "mm");
        form.setCell(g3, kUnitColumn, kAspectRatioRow, "");
        form.setCell(g3, kUnitColumn, kNeutralPointRow, "mm");
        form.setSelection(g3, kNoSelection);
    }

    {
        using namespace trim_grid;
        const GridId g4 = grid_role::kTrim;
        for (int c = kFirstColumn; c <= kLastColumn; ++c)
            form.setCell(g4, c, kLiftRow, FormatFixed(c * 0.1L, 2, 1).substr(0, 3));
        for (int r = 0; r < kRows; ++r) form.setCell(g4, 0, r, kTrimRowNames[r]);
        form.setSelection(g4, kNoSelection);
    }
}

void ShowModelTexts(FormView& form, const AircraftModel& model) {
    applyTexts(form, ModelToTexts(model));
    form.setText(model_edit::kTailHeight,
                 model.tailHeight.text.empty() ? "0" : model.tailHeight.text);
}

void RestoreRibRows(FormView& form) {
    // A count that is no integer stops here with its conversion error; the
    // texts read stay.
    const std::int32_t wing = ParseInteger(form.text(model_edit::kWingTrapezoids));
    restoreRows(form, grid_role::kWingRibs, rib_grid::kWingLastRow, wing, false);
    const std::int32_t tail = ParseInteger(form.text(model_edit::kTailTrapezoids));
    restoreRows(form, grid_role::kTailRibs, rib_grid::kTailLastRow, tail, true);
    // The grids as tall as the rows now shown, as typing the count makes them.
    setGridHeightForCount(form, grid_role::kWingRibs, wing, kWingMaxTrapezoids);
    setGridHeightForCount(form, grid_role::kTailRibs, tail, kTailMaxTrapezoids);
}

OpenedIntoControls OpenIntoControls(FormView& form, const std::string& path, FileSystem& fs) {
    OpenedDocument opened = ReadDocument(path, fs);
    AircraftModel model = opened.model ? std::move(*opened.model) : ModelOfControls(form);
    if (!opened.model) model.tailHeight.text.assign(1, '0'); // the .dam file has no line for it
    ShowModelTexts(form, model);
    RestoreRibRows(form);
    OpenedIntoControls result{std::move(opened.build), {}, model, std::move(opened.masses)};
    if (!opened.ignored.empty()) result.notes.push_back(OpeningNote(opened.ignored));
    return result;
}

std::string OpeningNote(const std::vector<std::string>& ignored) {
    return FillPattern(kProjectIgnored, {VisibleText(IgnoredKeysList(ignored))});
}

void ShowRun(FormView& form, const CalculationResults& r) {
    using Step = CalculationStep;
    if (r.reached >= Step::WingGeometry)
        showGeometryColumn(form, geometry_grid::kWingColumn, r.wing);
    if (r.reached >= Step::TailGeometry && r.tail) showTailGeometry(form, r);
    if (r.reached < Step::NeutralPoints) return;
    showTailGeometry(form, r);
    showNeutralPointPanel(form, r);
    if (r.tailIgnored) form.setCaption(result_label::kBandNote, kTailTakenAsFlyingWing);
    if (r.withTail) showTrimTable(form, r);
}

std::optional<std::string> MalformedText(const std::optional<MalformedNumber>& malformed) {
    if (!malformed) return std::nullopt;
    // The field is named in the language of the message; the pattern around it
    // is translated where the message is shown.
    std::string field;
    for (const std::string& part : malformed->field) {
        if (!field.empty()) field += ", ";
        field += tr(part);
    }
    return FillPattern(kNotANumber, {field, VisibleText(malformed->text)});
}

std::optional<CalculationResults> CalculateAndShow(FormView& form, const AircraftModel& model,
                                                   ModelState& state) {
    std::optional<CalculationResults> r;
    try {
        r = Calculate(model, state.modelData.liftRange, state);
    } catch (const CalculationRefused& e) {
        form.showMessage(e.malformed() ? *MalformedText(e.malformed()) : std::string(e.what()));
        return std::nullopt;
    }
    try {
        ShowRun(form, *r);
    } catch (const std::exception&) {
        r->complete = false;
        r->failure = kInputError;
    }
    if (r->failure) form.showMessage(*r->failure);
    return r;
}

} // namespace kalmora
