// Results belong to the inputs on screen: opening, "Neu" and every edit of an
// input take away the results of other inputs (screen, page, calculators); a
// number that is not well formed stops the run with the field named; an
// unstable model says so.
#include "app/headless_window.h"
#include "app/messages.h"
#include "app/tform1.h"
#include "platform/grid_layout.h"
#include "tests/app/model_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

using namespace kalmora;
using namespace kalmora::fixtures;

namespace {

// KALMORA_SOURCE_DIR is joined by plain concatenation, so it must be a string the build defines,
// without a slash at its end being needed.
std::string example(const char* file) {
    return std::string(KALMORA_SOURCE_DIR) + "/examples/" + file;
}

// Strips spaces only, not tabs or line ends. A text of nothing but blanks comes out empty: the
// first erase removes it all, and the second then gets npos + 1, which is 0, on an empty string.
std::string trimmed(std::string s) {
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The screen with the calculator fields' blanks ignored (Edit10 starts as " ").
Screen normalised(Screen s) {
    // The reference to each entry changes the by-value copy, so the caller's screen keeps its
    // blanks. All texts are trimmed here, so a test that cares about blanks has to compare the raw
    // screens.
    for (auto& [name, text] : s) text = trimmed(text);
    return s;
}

// GoogleTest builds a new fixture for each test, so each one starts with a window of its own and
// no results or messages carry over.
struct Results : ::testing::Test, HeadlessWindow {
    // Goes through the button's mouse handler, so a test gets the same messages and screen changes
    // as a user who presses it.
    void compute() { run(&TForm1::Button1MouseDown); }
    // Sends one change per keystroke: "90" arrives as "9" and then "90", the first replacing
    // whatever the field held. An empty text makes no change at all, so this cannot be used to
    // clear a field. Edits that should arrive in one piece use form.setText instead.
    void type(EditId e, const std::string& text) {
        for (std::size_t n = 1; n <= text.size(); ++n)
            f.handle([&] { form.setText(e, text.substr(0, n)); });
    }
    void click(void (TForm1::*mouseDown)()) { run(mouseDown); }
    // Compares whole page texts after trimming, so "48.70" is not found inside a longer line. It
    // searches everything the canvas has recorded, so a test that prints twice has to clear the
    // texts in between.
    bool pageShows(const std::string& text) const {
        const auto& t = printer.canvas.texts;
        return std::any_of(t.begin(), t.end(),
                           [&](const PageText& p) { return trimmed(p.text) == text; });
    }
    std::string cg(int method, bool rear) const {
        return trimmed(
            form.caption(rear ? result_label::kRearCg[method] : result_label::kForwardCg[method]));
    }
};

TEST_F(Results, OpeningAnotherModelLeavesNoResultOnScreenOrPage) {
    open(example("segler.dam"));
    compute();
    // Proves that there is a result to lose. Without it the checks for its absence further down
    // would pass even if nothing had been computed.
    ASSERT_EQ(trimmed(form.cell(GridId::StringGrid3, geometry_grid::kWingColumn,
                                geometry_grid::kAreaRow)),
              "48.70");
    // A window that has opened nothing is the measure of an empty screen, so no list of result
    // fields has to be kept here.
    const Screen fresh = normalised(screenOf(HeadlessWindow().form));

    open(example("vierfach.dam"));
    EXPECT_EQ(normalised(screenOf(form)), fresh);
    // Printing without a new run must give the page that says nothing was computed, not the
    // previous model's figures.
    run(&TForm1::ErgebnisDrucken1Click);
    EXPECT_FALSE(pageShows("48.70"));
    EXPECT_FALSE(pageShows("96.0"));
    EXPECT_TRUE(pageShows(kNotComputedPage));

    compute();
    // Drops the texts of the first print. Its kNotComputedPage line would otherwise still be found
    // and fail the check on the second page.
    printer.canvas.texts.clear();
    run(&TForm1::ErgebnisDrucken1Click);
    EXPECT_TRUE(pageShows("76.00"));
    EXPECT_TRUE(pageShows("122.1"));
    EXPECT_TRUE(pageShows("104.2"));
    EXPECT_FALSE(pageShows(kNotComputedPage));
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Results, NewLeavesTheScreenAsAtStart) {
    open(example("segler.dam"));
    compute();
    // Brings a calculator into play as well, so that "Neu" has more to take away than the results
    // of the run.
    click(&TForm1::Edit8MouseDown);
    type(EditId::Edit8, "90");
    // Forgets the focus left by the steps before, so the last check passes only if "Neu" itself
    // sets it.
    form.focusedEdit.reset();
    run(&TForm1::Neu1Click);
    EXPECT_EQ(normalised(screenOf(form)), normalised(screenOf(HeadlessWindow().form)));
    // The root rib still shows that it has no span, and the name comes first.
    for (GridId g : {GridId::StringGrid1, GridId::StringGrid2})
        EXPECT_EQ(form.cell(g, rib_grid::kSpanColumn, rib_grid::kRootRow), "-----");
    EXPECT_EQ(form.focusedEdit, model_edit::kName);
}

// One edit of an input and what it should do to the results. With edit set, the text is typed into
// that field and grid, col and row are ignored; with std::nullopt it goes into the grid cell they
// name.
struct InputEdit {
    const char* name;
    std::optional<EditId> edit;
    GridId grid = GridId::StringGrid1;
    int col = 0, row = 0;
    const char* text;
    // False for inputs that are only names: changing them leaves the numbers valid, so the results
    // must stay.
    bool clears;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const InputEdit& e, std::ostream* os) {
    *os << e.name;
}

struct EditAfterRun : Results, ::testing::WithParamInterface<InputEdit> {};

TEST_P(EditAfterRun, TakesAwayTheResultsOfOtherInputs) {
    const InputEdit& e = GetParam();
    open(example("segler.dam"));
    compute();
    // Kept with its blanks, because an edit that clears nothing must leave the screen exactly
    // equal, not just equal after trimming.
    const Screen computed = screenOf(form);
    if (e.edit)
        type(*e.edit, e.text);
    else
        form.setCell(e.grid, e.col, e.row, e.text);
    if (!e.clears) {
        EXPECT_EQ(screenOf(form), computed);
        EXPECT_NE(f.results(), nullptr);
        return;
    }
    // Both sides are checked: the stored results are gone, and the screen matches that of an
    // unused window. The second can hold only if screenOf leaves out the model's inputs, which are
    // still filled in here.
    EXPECT_EQ(f.results(), nullptr);
    EXPECT_EQ(normalised(screenOf(form)), normalised(screenOf(HeadlessWindow().form)));
    // Typing the old text again brings nothing back: only "Rechnen" does.
    click(&TForm1::Edit8MouseDown);
    EXPECT_EQ(form.messages.back(), kCalculatorNeedsRun);
}

// Covers cells of both rib grids and single fields, with the two names as the cases that keep the
// results. The last argument turns each name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Inputs, EditAfterRun,
    ::testing::Values(InputEdit{"WingTipChord", std::nullopt, GridId::StringGrid1,
                                rib_grid::kChordColumn, rib_grid::kTipRow, "141", true},
                      InputEdit{"TailRootSweep", std::nullopt, GridId::StringGrid2,
                                rib_grid::kSweepColumn, rib_grid::kRootRow, "5", true},
                      InputEdit{"TailDistance", EditId::Edit3, {}, 0, 0, "801", true},
                      InputEdit{"Cm0", EditId::Edit5, {}, 0, 0, "-0.05", true},
                      InputEdit{"Weight", EditId::Edit11, {}, 0, 0, "2", true},
                      InputEdit{"ModelName", EditId::Edit7, {}, 0, 0, "Neuer Name", false},
                      InputEdit{"AirfoilName", EditId::Edit4, {}, 0, 0, "MH32", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Results, ARibCellBeingTypedTakesThemAtTheFirstKeyAndRunsWithIt) {
    open(example("segler.dam"));
    compute();
    const Screen computed = screenOf(form);
    // Reads the cell anew at each call, so the value from before the edit has to be copied first
    // for the comparison at the end.
    const auto area = [&] {
        return form.cell(GridId::StringGrid3, geometry_grid::kWingColumn, geometry_grid::kAreaRow);
    };
    const std::string computedArea = area();
    const GridId g = GridId::StringGrid1;
    const std::string tip = form.cell(g, rib_grid::kChordColumn, rib_grid::kTipRow);
    // The editor opened on the cell's own text: nothing changes.
    form.typeIntoCellEditor(g, rib_grid::kChordColumn, rib_grid::kTipRow, tip);
    EXPECT_EQ(screenOf(form), computed);
    EXPECT_NE(f.results(), nullptr);
    // A key typed in the editor: the results go before the cell is confirmed.
    form.typeIntoCellEditor(g, rib_grid::kChordColumn, rib_grid::kTipRow, "1");
    // The cell still holds its old text, which shows that the pending keystroke alone took the
    // results away.
    EXPECT_EQ(form.cell(g, rib_grid::kChordColumn, rib_grid::kTipRow), tip);
    EXPECT_EQ(f.results(), nullptr);
    EXPECT_EQ(normalised(screenOf(form)), normalised(screenOf(HeadlessWindow().form)));
    // Enter in the cell ("Rechnen" on the pending text) computes with it.
    form.typeIntoCellEditor(g, rib_grid::kChordColumn, rib_grid::kTipRow, "141");
    compute();
    EXPECT_EQ(form.cell(g, rib_grid::kChordColumn, rib_grid::kTipRow), "141");
    ASSERT_NE(f.results(), nullptr);
    // A changed tip chord must change the wing area. An equal area would mean the run used the old
    // cell and not the text in the editor.
    EXPECT_NE(area(), computedArea);
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Results, CalculatorsRefuseWithoutResults) {
    click(&TForm1::Edit8MouseDown);
    type(EditId::Edit8, "90");
    // One message for the click and both keystrokes together: typing after a refused click does
    // not repeat it.
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], kCalculatorNeedsRun);
    EXPECT_EQ(trimmed(form.text(EditId::Edit10)), "");
    // Reached by Tab: the first keystroke says why nothing happens, once.
    run(&TForm1::Edit10Enter);
    type(EditId::Edit10, "10");
    // Entering by Tab and typing two characters adds exactly one message to the one from the
    // click.
    EXPECT_EQ(form.messages.size(), 2u);
    EXPECT_EQ(form.text(EditId::Edit8), "90");
}

TEST_F(Results, CalculatorsUseTheFlyingWingsOwnNeutralPoint) {
    // The glider is computed first so that its neutral point and trim table would show up below if
    // the flying wing's run did not replace them.
    open(example("segler.dam"));
    compute();
    open(example("nurfluegel.dam"));
    compute();
    ASSERT_TRUE(form.messages.empty());
    click(&TForm1::Edit8MouseDown);
    type(EditId::Edit8, "190");
    EXPECT_EQ(form.text(EditId::Edit10), "5.48"); // (204.37 - 190) / 262.05
    // The third calculator field stays empty while the other two convert into each other, as a
    // flying wing has no decalage; clicking it gives the message checked below.
    EXPECT_EQ(form.text(EditId::Edit9), "");
    click(&TForm1::Edit10MouseDown);
    type(EditId::Edit10, "5.48");
    EXPECT_EQ(form.text(EditId::Edit8), "190.01"); // 5.48 % is 5.4834 rounded
    click(&TForm1::Edit9MouseDown);
    EXPECT_EQ(form.messages.back(), kFlyingWingNoDecalage);
    // No trim table of the glider stays beside the flying wing.
    for (int row = trim_grid::kCgRow; row < trim_grid::kRows; ++row)
        EXPECT_EQ(form.cell(GridId::StringGrid4, trim_grid::kFirstColumn, row), "") << row;
}

TEST_F(Results, CalculatorsTakeADecimalCommaAndTheTabKey) {
    open(example("segler.dam"));
    compute();
    click(&TForm1::Edit8MouseDown);
    type(EditId::Edit8, "85.5");
    const std::string withPoint = form.text(EditId::Edit10);
    click(&TForm1::Edit8MouseDown);
    // On the way to "85,5" the field also holds "85,". The check for no messages at the end
    // therefore covers the half-typed number too.
    type(EditId::Edit8, "85,5");
    EXPECT_EQ(form.text(EditId::Edit10), withPoint);
    // By Tab the field keeps its text until typed over, and typing computes.
    click(&TForm1::Edit10MouseDown);
    type(EditId::Edit10, "10");
    const std::string spAt10 = form.text(EditId::Edit8);
    // Only entering the field is simulated here, without a click, so the value computed from the
    // other calculator must still stand.
    run(&TForm1::Edit8Enter);
    EXPECT_EQ(form.text(EditId::Edit8), spAt10);
    type(EditId::Edit8, "85,5");
    EXPECT_EQ(form.text(EditId::Edit10), withPoint);
    EXPECT_TRUE(form.messages.empty());
}

// Uses edit, grid, col and row as InputEdit does. The message is compared in full, so its wording,
// quotation marks and field name are all fixed by these cases.
struct MalformedCase {
    const char* name;
    std::optional<EditId> edit;
    GridId grid = GridId::StringGrid1;
    int col = 0, row = 0;
    const char* text;
    const char* message;
};

void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

struct MalformedNumber : Results, ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedNumber, StopsTheRunNamingItsField) {
    const MalformedCase& c = GetParam();
    open(example("segler.dam"));
    if (c.edit)
        form.setText(*c.edit, c.text);
    else
        form.setCell(c.grid, c.col, c.row, c.text);
    compute();
    // Exactly one message, and below it neither an area in the grid nor stored results: the run
    // stops before anything is shown.
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], c.message);
    EXPECT_EQ(form.cell(GridId::StringGrid3, geometry_grid::kWingColumn, geometry_grid::kAreaRow),
              "");
    EXPECT_EQ(f.results(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MalformedNumber,
    ::testing::Values(MalformedCase{"WingTipSpan", std::nullopt, GridId::StringGrid1,
                                    rib_grid::kSpanColumn, rib_grid::kTipRow, "2.4.0.0",
                                    "Flügel, Endrippe, Spannweite: „2.4.0.0“ ist keine Zahl."},
                      MalformedCase{"WingKinkSweep", std::nullopt, GridId::StringGrid1,
                                    rib_grid::kSweepColumn, rib_grid::kFirstKinkRow, "5-",
                                    "Flügel, Knick1, Pfeilung: „5-“ ist keine Zahl."},
                      MalformedCase{"TailRootChord", std::nullopt, GridId::StringGrid2,
                                    rib_grid::kChordColumn, rib_grid::kRootRow, "1.5x",
                                    "Höhenleitwerk, Wurzel, Profiltiefe: „1.5x“ ist keine Zahl."},
                      MalformedCase{"TailDistance",
                                    EditId::Edit3,
                                    {},
                                    0,
                                    0,
                                    "8OO",
                                    "Abstand Flügel–Höhenleitwerk: „8OO“ ist keine Zahl."},
                      MalformedCase{"Weight",
                                    EditId::Edit11,
                                    {},
                                    0,
                                    0,
                                    "2.61.2",
                                    "Modellgewicht in kg: „2.61.2“ ist keine Zahl."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Results, UnusedRowsAndBlanksAroundANumberAreNoError) {
    open(example("segler.dam"));
    // Knick2 is not in use with two trapezoids.
    form.setCell(GridId::StringGrid1, rib_grid::kSpanColumn, rib_grid::kFirstKinkRow + 1, "x");
    // Blanks on both sides of a number are accepted, unlike stray characters within or after it.
    form.setText(EditId::Edit11, " 1.5 ");
    compute();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_NE(f.results(), nullptr);
}

TEST_F(Results, AnUnstableModelGetsNoPreferredBandAndAWarning) {
    open(example("segler.dam"));
    compute();
    // Negative margins at the smallest lift coefficients are no warning: the
    // model is not trimmed there. They are only never highlighted.
    const GridRect band = form.selection(GridId::StringGrid4);
    // The loop below runs over this band, so it must exist, or no margin would be looked at.
    ASSERT_NE(band, kNoSelection);
    for (int col = band.left; col <= band.right; ++col)
        EXPECT_EQ(form.cell(GridId::StringGrid4, col, trim_grid::kMarginRow).find('-'),
                  std::string::npos)
            << col;
    EXPECT_EQ(form.caption(result_label::kBandNote), kBandNoteText);

    form.setText(EditId::Edit3, "300");
    compute();
    ASSERT_TRUE(form.messages.empty());
    // Makes sure of the premise: with the tail distance cut to 300, every column's margin carries
    // a minus sign. One stable column would make the checks for no band and for the warning
    // meaningless.
    for (int col = trim_grid::kFirstColumn; col <= trim_grid::kLastColumn; ++col)
        ASSERT_EQ(form.cell(GridId::StringGrid4, col, trim_grid::kMarginRow).find('-') !=
                      std::string::npos,
                  true)
            << col;
    EXPECT_EQ(form.selection(GridId::StringGrid4), kNoSelection);
    EXPECT_EQ(form.caption(result_label::kBandNote), kUnstableEverywhere);
    // The warning has to reach the printed page too, not only the caption in the window.
    run(&TForm1::ErgebnisDrucken1Click);
    EXPECT_TRUE(pageShows(kUnstableEverywhere));
}

TEST_F(Results, RibRowsShowWholeAfterOpening) {
    // A smaller count typed first must not leave the grid too short for the file.
    form.setText(EditId::Edit1, "1");
    run(&TForm1::Edit1KeyUp);
    open(example("vierfach.dam"));
    const int count = std::stoi(trimmed(form.text(EditId::Edit1)));
    // The grid needs count + 2 rows of 20 and 10 more in all; four trapezoids give 6 * 20 + 10 =
    // 130. A height left over from the count of 1 would be 70 and cut rows off.
    EXPECT_EQ(form.gridHeight(GridId::StringGrid1), (count + 2) * 20 + 10);
    // A wing of count trapezoids has count - 1 kinks between root and tip, so just those rows are
    // checked; with a count of 1 the loop would not run.
    for (int row = rib_grid::kFirstKinkRow; row < rib_grid::kFirstKinkRow + count - 1; ++row)
        EXPECT_EQ(form.rowHeight(GridId::StringGrid1, row), 20) << row;
}

} // namespace
