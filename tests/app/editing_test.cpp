// Input editing on the in-memory form: the trapezoid counts and the rib rows,
// the number filter, the root rib's span cell, emptied fields and grids that
// lose the focus.
#include "app/headless_window.h"
#include "app/tform1.h"

#include <gtest/gtest.h>

using namespace kalmora;

namespace {

// Fixture for the editing tests: each test gets its own in-memory window. Setting a text on the
// form stands for the typing, and the matching handler of the main form is then called through
// f.handle, after which errors raised while reading an input can be checked in form.messages. A
// test therefore has to call the key or mouse handler itself after setting a count.
struct Editing : ::testing::Test, HeadlessWindow {
    // Types a whole text into a count field, releasing one key per character.
    void typeCount(EditId id, const std::string& text) {
        // The field grows one character at a time, so the handler also sees every prefix: "12"
        // runs it with "1" and then with "12". An empty text runs no handler and leaves the field
        // as it was.
        std::string sofar;
        for (char c : text) {
            sofar += c;
            form.setText(id, sofar);
            f.handle([&] { id == EditId::Edit1 ? f.Edit1KeyUp() : f.Edit2KeyUp(); });
        }
    }
    // Visible kink rows: for the wing rows 3..5, for the tail row 3.
    std::vector<bool> kinkRows(GridId g) {
        // A row counts as visible only at a height of exactly 20. The result has three entries for
        // the wing and one for the tail, and an expected vector must have the same length to
        // compare equal.
        std::vector<bool> v;
        for (int r = 3; r <= (g == GridId::StringGrid1 ? 5 : 3); ++r)
            v.push_back(form.rowHeight(g, r) == 20);
        return v;
    }
};

// One text put into a count field and the state expected afterwards. The rows must have the length
// kinkRows gives for the grid belonging to the field: three for Edit1, one for Edit2.
struct CountCase {
    const char* name;
    EditId edit;
    std::string text;
    std::vector<std::string> messages;
    std::vector<bool> rows; // visible kink rows afterwards
    int height;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type; failures then name the case instead of dumping its bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

// Editing already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CountRule : public Editing, public ::testing::WithParamInterface<CountCase> {};

// Before each case the wing shows two trapezoids, the tail one.
TEST_P(CountRule, ShowsRowsOrWarns) {
    const CountCase& c = GetParam();
    // Starting the wing at two trapezoids gives refused and empty texts a state to keep that
    // differs from the result of every other accepted wing count.
    typeCount(EditId::Edit1, "2");
    typeCount(EditId::Edit2, "1");
    form.messages.clear();
    const GridId g = c.edit == EditId::Edit1 ? GridId::StringGrid1 : GridId::StringGrid2;
    // The text is set in one step, not through typeCount: typing "12" would first accept the "1"
    // and shrink the grid to 70, where this case expects the 90 from before, and an empty text
    // would never reach the handler.
    form.setText(c.edit, c.text);
    f.handle([&] { c.edit == EditId::Edit1 ? f.Edit1KeyUp() : f.Edit2KeyUp(); });
    EXPECT_EQ(form.messages, c.messages);
    EXPECT_EQ(kinkRows(g), c.rows);
    // The grid is 70 high without kink rows and 20 more for each visible one: count 3 shows two of
    // them, 70 + 2 * 20 = 110.
    EXPECT_EQ(form.gridHeight(g), c.height);
    // A refused text also stays in the field as typed; the handler neither corrects nor clears it.
    EXPECT_EQ(form.text(c.edit), c.text);
}

// The rows left by the starting counts, expected wherever a text is refused or empty.
const std::vector<bool> kWing2{true, false, false};
const std::vector<bool> kTail1{false};

INSTANTIATE_TEST_SUITE_P(
    Editing, CountRule,
    ::testing::Values(
        CountCase{"Wing1", EditId::Edit1, "1", {}, {false, false, false}, 70},
        CountCase{"Wing2", EditId::Edit1, "2", {}, {true, false, false}, 90},
        CountCase{"Wing3", EditId::Edit1, "3", {}, {true, true, false}, 110},
        CountCase{"Wing4", EditId::Edit1, "4", {}, {true, true, true}, 130},
        CountCase{"WingBlanksAndSign", EditId::Edit1, " +3", {}, {true, true, false}, 110},
        CountCase{"Wing5", EditId::Edit1, "5", {"Anzahl der Trapeze max. 4"}, kWing2, 90},
        CountCase{"Wing12", EditId::Edit1, "12", {"Anzahl der Trapeze max. 4"}, kWing2, 90},
        CountCase{"Wing0", EditId::Edit1, "0", {"Anzahl der Trapeze min. 1"}, kWing2, 90},
        CountCase{"WingNegative", EditId::Edit1, "-1", {"Anzahl der Trapeze min. 1"}, kWing2, 90},
        CountCase{"WingEmpty", EditId::Edit1, "", {}, kWing2, 90},
        CountCase{
            "WingLetter", EditId::Edit1, "a", {"'a' ist kein gültiger Integerwert"}, kWing2, 90},
        CountCase{
            "WingLoneMinus", EditId::Edit1, "-", {"'-' ist kein gültiger Integerwert"}, kWing2, 90},
        CountCase{"Tail1", EditId::Edit2, "1", {}, {false}, 70},
        CountCase{"Tail2", EditId::Edit2, "2", {}, {true}, 90},
        CountCase{"Tail3", EditId::Edit2, "3", {"Anzahl der Trapeze max. 2"}, kTail1, 70},
        CountCase{"Tail0", EditId::Edit2, "0", {"Anzahl der Trapeze min. 1"}, kTail1, 70},
        CountCase{"TailEmpty", EditId::Edit2, "", {}, kTail1, 70},
        CountCase{
            "TailLetter", EditId::Edit2, "x", {"'x' ist kein gültiger Integerwert"}, kTail1, 70}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_F(Editing, OnlyAKeyThatDoesNotEditTheEmptyCountSaysToClickIt) {
    // Backspace to an empty count is typing a new one: nothing is said, the
    // rows stay; a cursor key in the empty field is not.
    using KeyUp = void (TForm1::*)(bool);
    // A member function pointer carries no default argument, so the flag is passed explicitly
    // below: true for a key that edits the text, false for one that does not.
    for (const auto& [edit, method] :
         {std::pair<EditId, KeyUp>{EditId::Edit1, &TForm1::Edit1KeyUp},
          std::pair<EditId, KeyUp>{EditId::Edit2, &TForm1::Edit2KeyUp}}) {
        const KeyUp keyUp = method; // a binding is not captured by every compiler
        // "2" is within the limits of both fields, so the same steps fit wing and tail.
        typeCount(edit, "2");
        form.messages.clear();
        form.setText(edit, "");
        f.handle([&] { (f.*keyUp)(true); });
        EXPECT_TRUE(form.messages.empty());
        f.handle([&] { (f.*keyUp)(false); });
        EXPECT_EQ(form.messages, std::vector<std::string>{"Zum Ändern mit Mouse anklicken"});
        form.messages.clear();
        // The same flag with a filled field says nothing: the hint needs both an empty field and a
        // key that does not edit.
        form.setText(edit, "1");
        f.handle([&] { (f.*keyUp)(false); });
        EXPECT_TRUE(form.messages.empty());
    }
}

TEST_F(Editing, TypingTwelveShrinksAfterTheOneAndWarnsAfterTheTwo) {
    typeCount(EditId::Edit1, "3");
    // "1" is a valid count by itself, so the grid drops from 110 to 70 before the second key
    // arrives. The refused "12" then keeps this 70 and does not return to the three trapezoids
    // from before.
    form.setText(EditId::Edit1, "1");
    f.handle([&] { f.Edit1KeyUp(); });
    EXPECT_EQ(kinkRows(GridId::StringGrid1), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(form.gridHeight(GridId::StringGrid1), 70);
    EXPECT_TRUE(form.messages.empty());
    form.setText(EditId::Edit1, "12");
    f.handle([&] { f.Edit1KeyUp(); });
    EXPECT_EQ(form.messages, std::vector<std::string>{"Anzahl der Trapeze max. 4"});
    EXPECT_EQ(form.text(EditId::Edit1), "12");
    EXPECT_EQ(form.gridHeight(GridId::StringGrid1), 70);
}

TEST_F(Editing, HiddenRowsKeepTheirTextsAndGetTheirNamesBack) {
    const GridId g = GridId::StringGrid1;
    typeCount(EditId::Edit1, "4");
    // Each cell gets its own number, row * 10 + column, so row 5, column 3 holds "53" and a text
    // moved to another cell would show.
    for (int r = 3; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c) form.setCell(g, c, r, std::to_string(r * 10 + c));
    // With the row's name emptied, the "Knick2" found at the end can only have been written when
    // the row was shown again.
    form.setCell(g, 0, 4, "");
    typeCount(EditId::Edit1, "2");
    EXPECT_EQ(kinkRows(g), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(form.cell(g, 3, 5), "53");
    typeCount(EditId::Edit1, "4");
    EXPECT_EQ(kinkRows(g), (std::vector<bool>{true, true, true}));
    for (int r = 3; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c) EXPECT_EQ(form.cell(g, c, r), std::to_string(r * 10 + c));
    EXPECT_EQ(form.cell(g, 0, 4), "Knick2");
    // Headings, root and tip rows are never touched.
    EXPECT_EQ(form.rowHeight(g, 0), 20);
    EXPECT_EQ(form.rowHeight(g, 2), 20);
    EXPECT_EQ(form.cell(g, 1, 1), "-----");
    EXPECT_EQ(form.cell(g, 1, 0), "Spannweite");
}

// A key and what the filter makes of it; an empty result means the key is swallowed.
struct KeyCase {
    const char* name;
    char key;
    std::optional<char> result;
};
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class NumberFilter : public Editing, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(NumberFilter, NumericFieldsAndRibGridsTakeOnlyNumberCharacters) {
    const KeyCase& k = GetParam();
    EXPECT_EQ(f.EditKeyPress(k.key), k.result);
    for (GridId g : {GridId::StringGrid1, GridId::StringGrid2}) {
        // This cell is not the root rib's span cell {1, 1}, so editing has to be on afterwards,
        // even when the key itself was refused.
        form.setCurrentCell(g, GridCell{2, 3});
        const auto r =
            g == GridId::StringGrid1 ? f.StringGrid1KeyPress(k.key) : f.StringGrid2KeyPress(k.key);
        EXPECT_EQ(r, k.result);
        EXPECT_TRUE(form.cellEditing(g));
    }
}

// The minus passes but the plus and the letter e do not, so neither "+3" nor an exponent can be
// typed through this filter. Backspace arrives as a character too and must pass, or nothing could
// be deleted.
INSTANTIATE_TEST_SUITE_P(
    Editing, NumberFilter,
    ::testing::Values(KeyCase{"Digit0", '0', '0'}, KeyCase{"Digit9", '9', '9'},
                      KeyCase{"Point", '.', '.'}, KeyCase{"CommaBecomesPoint", ',', '.'},
                      KeyCase{"Minus", '-', '-'}, KeyCase{"Backspace", '\b', '\b'},
                      KeyCase{"Enter", '\r', std::nullopt}, KeyCase{"Plus", '+', std::nullopt},
                      KeyCase{"Blank", ' ', std::nullopt}, KeyCase{"LetterE", 'e', std::nullopt},
                      KeyCase{"Letter", 'a', std::nullopt}, KeyCase{"Tab", '\t', std::nullopt},
                      KeyCase{"NonAscii", '\x01', std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Editing, RootSpanCellIsNeverEdited) {
    for (GridId g : {GridId::StringGrid1, GridId::StringGrid2}) {
        const auto press = [&](char c) {
            return g == GridId::StringGrid1 ? f.StringGrid1KeyPress(c) : f.StringGrid2KeyPress(c);
        };
        form.setCurrentCell(g, GridCell{1, 1});
        // The filter still returns the key here; what protects the cell is that editing is
        // switched off for the grid.
        EXPECT_EQ(press('5'), '5');
        EXPECT_FALSE(form.cellEditing(g));
        form.setCurrentCell(g, GridCell{2, 1});
        press('5');
        EXPECT_TRUE(form.cellEditing(g));
        // Leaving the span cell for any other cell makes the grid editable again.
        form.setCurrentCell(g, GridCell{1, 1});
        // Switches editing off again, so that the next key press has something to switch back on.
        press('5');
        form.setCurrentCell(g, GridCell{2, 2});
        press('5');
        EXPECT_TRUE(form.cellEditing(g));
        EXPECT_EQ(form.cell(g, 1, 1), "-----");
    }
}

TEST_F(Editing, MousePressEmptiesCountAndDistanceFieldsButKeepsTheRows) {
    typeCount(EditId::Edit1, "3");
    typeCount(EditId::Edit2, "2");
    form.setText(EditId::Edit3, "650");
    f.handle([&] { f.Edit1MouseDown(); });
    f.handle([&] { f.Edit2MouseDown(); });
    f.handle([&] { f.Edit3MouseDown(); });
    for (EditId id : {EditId::Edit1, EditId::Edit2, EditId::Edit3}) EXPECT_EQ(form.text(id), "");
    // The rows follow the last accepted counts, 3 and 2, and not the emptied fields.
    EXPECT_EQ(kinkRows(GridId::StringGrid1), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(kinkRows(GridId::StringGrid2), std::vector<bool>{true});
    EXPECT_TRUE(form.messages.empty());
}

// A click into a count or the distance field is perhaps only meant to place
// the cursor: Escape (or Ctrl+Z) brings back what it emptied.
struct EmptiedField {
    const char* name;
    EditId edit;
    void (TForm1::*click)();
    const char* text;
};
void PrintTo(const EmptiedField& c, std::ostream* os) {
    *os << c.name;
}

class UndoEmptying : public Editing, public ::testing::WithParamInterface<EmptiedField> {};

TEST_P(UndoEmptying, BringsBackWhatTheClickTookAway) {
    const EmptiedField& c = GetParam();
    form.setText(c.edit, c.text);
    f.handle([&] { (f.*c.click)(); });
    // Stops here if the click emptied nothing, since the text found after the undo would then
    // prove nothing.
    ASSERT_EQ(form.text(c.edit), "");
    // A second click into the emptied field keeps the text to bring back.
    f.handle([&] { (f.*c.click)(); });
    // Declared outside because the result is passed out of the callable given to f.handle by
    // reference.
    bool undone = false;
    f.handle([&] { undone = f.UndoEmptying(c.edit); });
    EXPECT_TRUE(undone);
    EXPECT_EQ(form.text(c.edit), c.text);
    // Once only: nothing further to bring back.
    f.handle([&] { undone = f.UndoEmptying(c.edit); });
    EXPECT_FALSE(undone);
    EXPECT_EQ(form.text(c.edit), c.text);
    // Once the focus went elsewhere, the emptied text is not offered any more.
    f.handle([&] { (f.*c.click)(); });
    // The click before this emptied the field anew, so there is a text to forget; without it the
    // refused undo would only repeat the check above.
    f.handle([&] { f.ForgetEmptying(c.edit); });
    f.handle([&] { undone = f.UndoEmptying(c.edit); });
    EXPECT_FALSE(undone);
    EXPECT_EQ(form.text(c.edit), "");
    // "Neu" forgets it too.
    form.setText(c.edit, c.text);
    // The text was set again first, because the field was still empty from the previous step and a
    // click would have had nothing to remember.
    f.handle([&] { (f.*c.click)(); });
    f.handle([&] { f.Neu1Click(); });
    f.handle([&] { undone = f.UndoEmptying(c.edit); });
    EXPECT_FALSE(undone);
    EXPECT_TRUE(form.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    ClickedFields, UndoEmptying,
    ::testing::Values(EmptiedField{"WingCount", EditId::Edit1, &TForm1::Edit1MouseDown, "3"},
                      EmptiedField{"TailCount", EditId::Edit2, &TForm1::Edit2MouseDown, "2"},
                      EmptiedField{"TailDistance", EditId::Edit3, &TForm1::Edit3MouseDown, "800"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Editing, GridLosingTheFocusShowsNoHighlightedCell) {
    const std::pair<GridId, void (TForm1::*)()> grids[] = {
        {GridId::StringGrid1, &TForm1::StringGrid1Exit},
        {GridId::StringGrid2, &TForm1::StringGrid2Exit},
        {GridId::StringGrid3, &TForm1::StringGrid3Exit},
        {GridId::StringGrid4, &TForm1::StringGrid4Exit}};
    for (const auto& [g, exit] : grids) {
        // A cell is selected first, so that the empty selection can only come from the exit
        // handler.
        form.setSelection(g, GridRect{1, 2, 1, 2});
        // The init-capture copies the structured binding into an ordinary variable, as not every
        // compiler captures a binding directly.
        f.handle([&, exit = exit] { (f.*exit)(); });
        EXPECT_EQ(form.selection(g), kNoSelection);
    }
}
