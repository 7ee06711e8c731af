// The File commands on the in-memory form: which control each line of a model
// file belongs to, the rib rows restored from the counts, "Neu", and the
// dialogs and errors of "Öffnen", "Speichern" and "Speichern unter".
#include "app/headless_window.h"
#include "app/tform1.h"
#include "modelfile/model_file.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace kalmora;
using kalmora::testing::readBytes;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the CR LF pairs as given, with no newline translation on Windows. The stream
// closes when the function returns, so the file is complete before a test opens it.
void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Fixture for the tests below: HeadlessWindow supplies the form, the TForm1 and the scripted
// dialogs, and each test gets its own scratch folder. Tests queue a dialog's answer in
// dialogs.answers before they run the command that asks for it.
struct Files : ::testing::Test, HeadlessWindow {
    // Must stay declared before dir, whose initialiser calls scratch.root(); members are
    // initialised in declaration order.
    kalmora::testing::TempDir scratch;
    const fs::path dir = scratch.root();

    std::string path(const char* name) const { return (dir / name).string(); }
    // The thirty controls of a model file in file order.
    std::vector<std::string> modelControls() {
        const GridId w = GridId::StringGrid1, t = GridId::StringGrid2;
        return {form.text(EditId::Edit7), form.text(EditId::Edit1), form.cell(w, 1, 2),
                form.cell(w, 1, 3),       form.cell(w, 1, 4),       form.cell(w, 1, 5),
                form.cell(w, 2, 1),       form.cell(w, 2, 2),       form.cell(w, 2, 3),
                form.cell(w, 2, 4),       form.cell(w, 2, 5),       form.cell(w, 3, 1),
                form.cell(w, 3, 2),       form.cell(w, 3, 3),       form.cell(w, 3, 4),
                form.cell(w, 3, 5),       form.text(EditId::Edit2), form.cell(t, 1, 2),
                form.cell(t, 1, 3),       form.cell(t, 2, 1),       form.cell(t, 2, 2),
                form.cell(t, 2, 3),       form.cell(t, 3, 1),       form.cell(t, 3, 2),
                form.cell(t, 3, 3),       form.text(EditId::Edit3), form.text(EditId::Edit4),
                form.text(EditId::Edit5), form.text(EditId::Edit6), form.text(EditId::Edit11)};
    }
    // A model file whose line n holds "L<n>", with the two counts given.
    std::string modelWithCounts(const std::string& wing, const std::string& tail) {
        ModelTexts t;
        for (int i = 0; i < 30; ++i)
            t[static_cast<std::size_t>(i)] = std::string("L").append(std::to_string(i + 1));
        t[1] = wing;
        t[16] = tail;
        return FormatModelFile(t);
    }
};

// What modelControls() returns after opening a modelWithCounts() file, provided that no row is
// emptied; the caller still has to put the two counts at indexes 1 and 16.
std::vector<std::string> lineTexts() {
    std::vector<std::string> v;
    for (int i = 1; i <= 30; ++i) v.push_back(std::string("L").append(std::to_string(i)));
    return v;
}

} // namespace

TEST_F(Files, EveryLineGoesToItsControlAndBack) {
    const std::string p = path("linien.dam");
    // 4 and 2 are the smallest counts that use all kink rows, so opening empties no cell and all
    // thirty lines can be compared.
    writeBytes(p, modelWithCounts("4", "2"));
    open(p);
    std::vector<std::string> expected = lineTexts();
    expected[1] = "4";
    expected[16] = "2";
    EXPECT_EQ(modelControls(), expected);
    EXPECT_TRUE(form.messages.empty());
    // The root span cells are no part of the file.
    EXPECT_EQ(form.cell(GridId::StringGrid1, 1, 1), "-----");
    EXPECT_EQ(form.cell(GridId::StringGrid2, 1, 1), "-----");
    EXPECT_EQ(f.modelFileName(), p);

    const std::string copy = path("kopie.dam");
    dialogs.answers.push_back(copy);
    run(&TForm1::Speichernunter1Click);
    // The copy is written from the controls, so equal bytes show that saving uses the same order
    // of controls as opening.
    EXPECT_EQ(readBytes(copy), readBytes(p));
}

TEST_F(Files, SaveAndOpenRestoreAllThirtyTextsExactly) {
    // Counts 4 and 2, so that no kink row is emptied on opening.
    const std::vector<std::string> texts = {"  Segler „Möwe“  ",
                                            "4",
                                            " 1200",
                                            "500",
                                            "",
                                            "x",
                                            "210",
                                            "150 ",
                                            "180",
                                            "",
                                            "",
                                            "0",
                                            "35",
                                            "20",
                                            "",
                                            "",
                                            "2",
                                            "300",
                                            "",
                                            "120",
                                            "90",
                                            "",
                                            "0",
                                            "25",
                                            "",
                                            "800",
                                            "Ω-Profil",
                                            "-0.05",
                                            "-2.5",
                                            "1.2"};
    const std::string p = path("runde.dam");
    // The texts mix leading and trailing blanks, empty lines, non-ASCII letters and words that are
    // no numbers, so trimming or reformatting on the way in or out would show up.
    writeBytes(p, [&] {
        ModelTexts t;
        std::copy(texts.begin(), texts.end(), t.begin());
        return FormatModelFile(t);
    }());
    open(p);
    ASSERT_EQ(modelControls(), texts);
    // Not stored: the range, the calculator fields and results stay as they are.
    form.setCell(GridId::StringGrid3, 2, 1, "12.34");
    dialogs.answers.push_back(path("zwei.dam"));
    run(&TForm1::Speichernunter1Click);
    // Emptying the form between saving and reopening makes sure that the texts compared at the end
    // come from zwei.dam and are not left over in the controls.
    run(&TForm1::Neu1Click);
    EXPECT_EQ(form.text(EditId::Edit7), "");
    open(path("zwei.dam"));
    EXPECT_EQ(modelControls(), texts);
    // The "12.34" set before saving is gone after "Neu" and does not come back with the file, so
    // results are not part of it.
    EXPECT_EQ(form.cell(GridId::StringGrid3, 2, 1), "");
    EXPECT_TRUE(form.messages.empty());
}

// One pair of counts and the state of both grids expected after opening. The counts are text
// because they go into the file as written, and converting them is part of what is tested.
struct RowCase {
    const char* name;
    std::string wing, tail;
    std::vector<bool> wingShown; // kink rows 3..5 visible
    // The length matters: the test checks as many rows as this vector has entries, five for the
    // wing and three for the tail.
    std::vector<bool> wingKept;  // rows 1..5 keep the file's texts
    bool tailShown;              // kink row 3 visible
    std::vector<bool> tailKept;  // rows 1..3 keep the file's texts
};
void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

// Files is already a ::testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class RowRestore : public Files, public ::testing::WithParamInterface<RowCase> {};

// The text a cell holds after opening a file of "L<n>" lines: line n, or for
// the root's span cell (not in the file) the "-----" shown at start-up.
std::string fileText(GridId g, int col, int row) {
    if (col == 1 && row == 1) return "-----";
    const int wingLine[4] = {0, row + 1, row + 6, row + 11};
    const int tailLine[4] = {0, row + 16, row + 19, row + 22};
    const int line = g == GridId::StringGrid1 ? wingLine[col] : tailLine[col];
    return std::string("L").append(std::to_string(line));
}

TEST_P(RowRestore, RowsTheCountLeavesUnusedAreEmptiedAndHidden) {
    const RowCase& c = GetParam();
    // Start from hidden rows and a short grid.
    form.setText(EditId::Edit1, "1");
    // Typing 1 hides the kink rows first. Without this, a case that expects them visible could
    // pass on the start-up state without the restore having done anything.
    f.handle([&] { f.Edit1KeyUp(); });
    form.setText(EditId::Edit2, "1");
    f.handle([&] { f.Edit2KeyUp(); });
    const std::string p = path("zeilen.dam");
    writeBytes(p, modelWithCounts(c.wing, c.tail));
    open(p);
    EXPECT_TRUE(form.messages.empty()) << form.messages.front();
    const GridId w = GridId::StringGrid1, t = GridId::StringGrid2;
    // Height 20 is a visible row and -1 a hidden one. wingShown starts at row 3, hence the index r
    // - 3.
    for (int r = 3; r <= 5; ++r)
        EXPECT_EQ(form.rowHeight(w, r), c.wingShown[static_cast<std::size_t>(r - 3)] ? 20 : -1)
            << "row " << r;
    EXPECT_EQ(form.rowHeight(t, 3), c.tailShown ? 20 : -1);
    // Rows are checked for texts apart from their visibility, because a hidden row may keep its
    // texts: tail count 0 hides row 3 but leaves "L21" to "L25" style texts in it.
    for (const auto& [g, kept] : {std::pair{w, c.wingKept}, std::pair{t, c.tailKept}})
        for (int r = 1; r <= static_cast<int>(kept.size()); ++r)
            for (int col = 1; col <= 3; ++col)
                EXPECT_EQ(form.cell(g, col, r),
                          kept[static_cast<std::size_t>(r - 1)] ? fileText(g, col, r) : "")
                    << (g == w ? "wing" : "tail") << " cell " << col << "," << r;
    // Root and tip ribs stay visible and headings stay, whatever the count; each
    // grid is as tall as the rows it shows.
    for (GridId g : {w, t}) {
        for (int r : {0, 1, 2}) EXPECT_EQ(form.rowHeight(g, r), 20);
        EXPECT_EQ(form.cell(g, 2, 0), "Profiltiefe");
        EXPECT_EQ(form.cell(g, 0, 3), "Knick1");
        const long long count = std::stoll(g == w ? c.wing : c.tail);
        // Counts outside the range show as many rows as the nearest valid one. The height is the
        // heading, root and tip rows plus shown - 1 kink rows, at 20 each, plus 10: count 2 gives
        // (2 + 2) * 20 + 10 = 90, and count 0 is taken as 1 and gives 70.
        const long long shown = std::clamp(count, 1LL, g == w ? 4LL : 2LL);
        EXPECT_EQ(form.gridHeight(g), (shown + 2) * 20 + 10);
    }
}

// Three entries, to fit both the wing's kink rows 3 to 5 and the tail's rows 1 to 3. The test
// indexes them unchecked, so the lengths must not change.
const std::vector<bool> kAll{true, true, true}, kNone{false, false, false};
const std::vector<bool> kWingAll{true, true, true, true, true};
const std::vector<bool> kWingNone{false, false, false, false, false};

// For a count n the first unused row is n + 2. The wing empties from there down to row 5: 3
// empties row 5, 0 empties rows 2 to 5, and -1 or less empties all five. The tail empties just row
// n + 2 if the grid has it: 1 empties row 3, -1 empties row 1, and -2 would be the heading row,
// which keeps its texts. The last two cases are the limits of a 32-bit integer; for the largest, n
// + 2 no longer fits into one.
INSTANTIATE_TEST_SUITE_P(
    Files, RowRestore,
    ::testing::Values(
        RowCase{"Wing1Tail1",
                "1",
                "1",
                kNone,
                {true, true, false, false, false},
                false,
                {true, true, false}},
        RowCase{"Wing2Tail2",
                "2",
                "2",
                {true, false, false},
                {true, true, true, false, false},
                true,
                kAll},
        RowCase{"Wing3",
                "3",
                "1",
                {true, true, false},
                {true, true, true, true, false},
                false,
                {true, true, false}},
        RowCase{"Wing4", "4", "2", kAll, kWingAll, true, kAll},
        // Count 0: the first unused row is the tip; the tail empties only that
        // row and keeps its kink row's texts (hidden).
        RowCase{"Wing0Tail0",
                "0",
                "0",
                kNone,
                {true, false, false, false, false},
                false,
                {true, false, true}},
        RowCase{"NegativeCounts", "-7", "-1", kNone, kWingNone, false, {false, true, true}},
        RowCase{"MinusOneMinusTwo", "-1", "-2", kNone, kWingNone, false, kAll},
        RowCase{"Wing5Tail3", "5", "3", kAll, kWingAll, true, kAll},
        RowCase{"LargestCounts", "2147483647", "2147483647", kAll, kWingAll, true, kAll},
        RowCase{"SmallestCounts", "-2147483648", "-2147483648", kNone, kWingNone, false, kAll}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Files, CountThatIsNoIntegerStopsTheRowRestore) {
    // Wing rows hidden by typing 1; the file's wing count fails: no row is
    // restored, neither wing nor tail, but the texts and the name are taken.
    form.setText(EditId::Edit1, "1");
    f.handle([&] { f.Edit1KeyUp(); });
    const std::string p = path("kaputt.dam");
    writeBytes(p, modelWithCounts("zwei", "1"));
    open(p);
    EXPECT_EQ(form.messages, std::vector<std::string>{"'zwei' ist kein gültiger Integerwert"});
    EXPECT_EQ(form.text(EditId::Edit1), "zwei");
    EXPECT_EQ(form.cell(GridId::StringGrid1, 1, 5), "L6");
    EXPECT_EQ(form.rowHeight(GridId::StringGrid1, 5), -1);
    // The tail count 1 is valid and would hide this row and empty "L22" below; both are unchanged
    // because the failed wing count ended the restore before the tail's turn.
    EXPECT_EQ(form.rowHeight(GridId::StringGrid2, 3), 20);
    EXPECT_EQ(form.cell(GridId::StringGrid2, 2, 3), "L22");
    // Not known to be a model: not the model's file.
    EXPECT_EQ(f.modelFileName(), "");

    // A failing tail count: the wing rows are restored, the tail's not.
    form.messages.clear();
    // The same path is written again, now with a valid wing count and an empty tail count. The
    // message list was cleared first because it is compared as a whole.
    writeBytes(p, modelWithCounts("2", ""));
    open(p);
    EXPECT_EQ(form.messages, std::vector<std::string>{"'' ist kein gültiger Integerwert"});
    EXPECT_EQ(form.rowHeight(GridId::StringGrid1, 4), -1);
    // The file puts "L5" into this cell, so finding it empty proves that the wing rows were
    // restored before the tail count failed. The hidden row alone would not, since it was hidden
    // before.
    EXPECT_EQ(form.cell(GridId::StringGrid1, 1, 4), "");
    EXPECT_EQ(form.cell(GridId::StringGrid2, 2, 3), "L22");
}

// An airfoil file opened by mistake shows the count's conversion error; it
// does not become the model's file, and neither stays the previous model's
// file: "Speichern" asks, offering the file opened.
TEST_F(Files, FileThatIsNoModelIsNotSavedOverWithoutAsking) {
    // A proper model is opened first so that there is a previous file name which the failed
    // opening has to drop.
    const std::string model = path("modell.dam");
    writeBytes(model, modelWithCounts("2", "1"));
    open(model);
    const std::string modelBytes = readBytes(model);
    const std::string airfoil = path("clarky.dat");
    // Works on a copy in the scratch folder, so a save that goes wrong cannot overwrite the test
    // data.
    fs::copy_file(std::string(KALMORA_TEST_DATA) + "/airfoils/clarky.dat", airfoil);
    const std::string airfoilBytes = readBytes(airfoil);
    open(airfoil);
    ASSERT_EQ(form.messages.size(), 1u);
    // Compares just the fixed part of the message, because the quoted text in front of it comes
    // from the airfoil file.
    EXPECT_NE(form.messages[0].find("ist kein gültiger Integerwert"), std::string::npos);
    EXPECT_EQ(f.modelFileName(), "");

    // A nullopt answer stands for a cancelled dialog: the request is recorded, and neither file
    // may change.
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Speichern1Click);
    ASSERT_EQ(dialogs.requests.back().first, DialogId::SaveDialog1);
    EXPECT_EQ(dialogs.requests.back().second.fileName, airfoil);
    EXPECT_EQ(readBytes(airfoil), airfoilBytes);
    EXPECT_EQ(readBytes(model), modelBytes);

    const std::string copy = path("kopie.dam");
    // With a name chosen, the save goes to the copy and that becomes the model's file; the airfoil
    // file still has its old bytes.
    dialogs.answers.push_back(copy);
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(f.modelFileName(), copy);
    EXPECT_EQ(readBytes(airfoil), airfoilBytes);
}

TEST_F(Files, EmptyFileChangesNoControlButBecomesTheCurrentFile) {
    const std::string p = path("modell.dam");
    writeBytes(p, modelWithCounts("3", "2"));
    open(p);
    // Taken from the form after opening and not from lineTexts(), because wing count 3 has already
    // emptied row 5.
    const auto before = modelControls();
    const std::string empty = path("leer.dam");
    writeBytes(empty, "");
    open(empty);
    EXPECT_EQ(modelControls(), before);
    EXPECT_EQ(f.modelFileName(), empty);
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Files, ExtraEmptyLineAfterTheModelIsIgnored) {
    const std::string p = path("editor.dam");
    writeBytes(p, modelWithCounts("2", "1") + "\n");
    open(p);
    // The first and the last line in their controls show that the additional line neither shifts
    // the others nor is taken for a text.
    EXPECT_EQ(form.text(EditId::Edit7), "L1");
    EXPECT_EQ(form.text(EditId::Edit11), "L30");
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Files, MissingFileChangesNothing) {
    const std::string p = path("modell.dam");
    writeBytes(p, modelWithCounts("2", "1"));
    open(p);
    // The snapshot and the file name of a model that opened properly show that a failed opening
    // leaves both alone, unlike a file that opens but has a bad count.
    const auto before = modelControls();
    open(path("fehlt.dam"));
    EXPECT_EQ(form.messages, std::vector<std::string>{"Datei nicht gefunden"});
    EXPECT_EQ(modelControls(), before);
    EXPECT_EQ(f.modelFileName(), p);
    // The dialog offers the file chosen last.
    EXPECT_EQ(dialogs.requests.back().second.fileName, p);
}

TEST_F(Files, DialogsGetTheirFiltersAndCancellingChangesNothing) {
    form.setText(EditId::Edit7, "Modell");
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::ffnen1Click);
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Speichernunter1Click);
    // An ASSERT, because the checks below index both requests.
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].first, DialogId::OpenDialog1);
    EXPECT_EQ(dialogs.requests[0].second.filter,
              "Modelldatei(*.dam *.kalmora)|*.dam;*.kalmora|Alle Dateien(*.*)|*.*");
    EXPECT_EQ(dialogs.requests[0].second.filterIndex, 0);
    EXPECT_EQ(dialogs.requests[1].first, DialogId::SaveDialog1);
    EXPECT_EQ(dialogs.requests[1].second.filter,
              "Modelldatei(*.dam)|*.dam|Kalmora-Projekt(*.kalmora)|*.kalmora");
    EXPECT_EQ(dialogs.requests[1].second.filterIndex, 1);
    EXPECT_EQ(dialogs.requests[1].second.defaultExt, "dam");
    EXPECT_EQ(f.modelFileName(), "");
    EXPECT_EQ(form.text(EditId::Edit7), "Modell");
    // The scratch folder is still empty, so the cancelled save has not left a file there.
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Files, SpeichernWithoutANameAsksForOneAndThenSavesWithoutAsking) {
    form.setText(EditId::Edit7, "Erster");
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(fs::is_empty(dir));

    const std::string p = path("neu.dam");
    dialogs.answers.push_back(p);
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(f.modelFileName(), p);
    EXPECT_EQ(readBytes(p).substr(0, 8), "Erster\r\n");

    form.setText(EditId::Edit7, "Zweiter");
    // No answer is queued here. The number of requests stays at 2, so this save went to the known
    // name without a dialog.
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(readBytes(p).substr(0, 9), "Zweiter\r\n");
    // "Speichern unter" offers the current name.
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Speichernunter1Click);
    EXPECT_EQ(dialogs.requests.back().second.fileName, p);
}

TEST_F(Files, NeuEmptiesTheModelAndForgetsItsFile) {
    const std::string p = path("alt.dam");
    writeBytes(p, modelWithCounts("4", "2"));
    open(p);
    // Results, a unit, a selection and captions are set by hand, so that the checks after "Neu"
    // can tell what it clears from what was empty anyway.
    form.setCell(GridId::StringGrid3, 2, 4, "99.0");
    form.setCell(GridId::StringGrid3, 1, 1, "dm²");
    form.setCell(GridId::StringGrid4, 5, 2, "1.23");
    form.setCell(GridId::StringGrid4, 5, 4, "9.9");
    form.setSelection(GridId::StringGrid4, GridRect{3, 1, 6, 3});
    for (int n : {18, 21, 46}) form.setCaption(Label(n), "123.4");
    form.messages.clear();

    run(&TForm1::Neu1Click);
    for (EditId id : {EditId::Edit1, EditId::Edit2, EditId::Edit3, EditId::Edit4, EditId::Edit5,
                      EditId::Edit6, EditId::Edit7})
        EXPECT_EQ(form.text(id), "");
    // Edit11 is a line of the model file too, but "Neu" leaves it alone; it still holds the last
    // line of the file opened above.
    EXPECT_EQ(form.text(EditId::Edit11), "L30");
    // Every input cell empty; the root rib's span, no input, keeps its "-----".
    const auto emptied = [&](GridId g, int c, int r) {
        EXPECT_EQ(form.cell(g, c, r), c == 1 && r == 1 ? "-----" : "") << c << "," << r;
    };
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c <= 3; ++c) emptied(GridId::StringGrid1, c, r);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) emptied(GridId::StringGrid2, c, r);
    EXPECT_EQ(form.cell(GridId::StringGrid3, 2, 4), "");
    // In StringGrid3 the result in column 2 goes while the text in column 1 stays; likewise
    // StringGrid4 loses its values but keeps the heading "0.5" in row 0.
    EXPECT_EQ(form.cell(GridId::StringGrid3, 1, 1), "dm²");
    EXPECT_EQ(form.cell(GridId::StringGrid4, 5, 2), "");
    EXPECT_EQ(form.cell(GridId::StringGrid4, 5, 4), "");
    EXPECT_EQ(form.cell(GridId::StringGrid4, 5, 0), "0.5");
    EXPECT_EQ(form.selection(GridId::StringGrid4), kNoSelection);
    EXPECT_EQ(form.caption(Label(18)), "");
    // No result of the last model stays.
    EXPECT_EQ(form.caption(Label(21)), "");
    EXPECT_EQ(form.caption(Label(46)), "");
    EXPECT_EQ(form.rowHeight(GridId::StringGrid1, 5), 20);
    EXPECT_TRUE(form.messages.empty());

    // The emptied model is not written over the file it came from.
    EXPECT_EQ(f.modelFileName(), "");
    // With the name forgotten, "Speichern" has to ask. The answer is a cancel, so alt.dam must
    // have the same bytes before and after.
    const std::string before = readBytes(p);
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(readBytes(p), before);
    EXPECT_EQ(dialogs.requests.back().first, DialogId::SaveDialog1);
}

TEST_F(Files, FailedSaveShowsTheErrorAndKeepsThePreviousFile) {
    // The name becomes the chosen one even when the save fails.
    const std::string blocker = path("datei");
    // A plain file stands where the path needs a folder, so "datei/m.dam" cannot be created. This
    // fails without depending on access rights.
    writeBytes(blocker, "x");
    const std::string bad = blocker + "/m.dam";
    dialogs.answers.push_back(bad);
    run(&TForm1::Speichernunter1Click);
    EXPECT_EQ(form.messages, std::vector<std::string>{"Die Modelldatei \"" + bad +
                                                      "\" kann nicht gespeichert werden: Pfad "
                                                      "nicht gefunden"});
    // A later "Speichern" therefore goes to this name and not back to an earlier file.
    EXPECT_EQ(f.modelFileName(), bad);
    EXPECT_EQ(readBytes(blocker), "x");
}

TEST_F(Files, OpenModelFileDoesWhatOeffnenDoesAfterItsDialog) {
    const std::string p = path("start.dam");
    writeBytes(p, modelWithCounts("2", "1"));
    // Called through handle() and not through open(), so no dialog is involved; the empty request
    // list at the end confirms it.
    f.handle([&] { f.openModelFile(p); });
    EXPECT_EQ(form.text(EditId::Edit7), "L1");
    // Wing count 2 hides row 4, which shows that the rows are restored on this way in as well and
    // not just the texts filled.
    EXPECT_EQ(form.rowHeight(GridId::StringGrid1, 4), -1);
    EXPECT_EQ(f.modelFileName(), p);
    EXPECT_TRUE(dialogs.requests.empty());
}

namespace {

TEST_F(Files, SaveDialogsStartWhereTheLastSaveWentAndPicturesProposeAName) {
    fs::create_directories(dir / "modelle");
    fs::create_directories(dir / "ausgaben");
    const std::string model = path("modelle/segler.dam");
    // The sample is copied so that its folder is a scratch one; the folder of the opened model is
    // what the first dialogs are expected to offer.
    fs::copy_file(std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam", model);
    open(model);
    ASSERT_TRUE(form.messages.empty());
    // Nothing saved yet: the model's folder, and the picture named after it.
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Form3Button2Click);
    // The proposal is the model's file name without its extension, in the model's folder.
    EXPECT_EQ(dialogs.requests.back().second.fileName, (dir / "modelle" / "segler").string());
    // A PDF saved elsewhere: the next dialogs start there, with or without a name.
    const std::string pdf = (dir / "ausgaben" / "seite.pdf").string();
    dialogs.answers.push_back(pdf);
    run(&TForm1::AlsPDF1Click);
    // Requests record what the dialog was offered, not what was answered, so this is still the
    // model's folder. Appending "" to a path adds a trailing separator: a folder with no file name
    // proposed.
    EXPECT_EQ(dialogs.requests.back().second.fileName, (dir / "modelle" / "").string());
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Form3Button2Click);
    // Folder and name come from different places: the folder from the PDF just saved, the name
    // still from segler.dam.
    EXPECT_EQ(dialogs.requests.back().second.fileName, (dir / "ausgaben" / "segler").string());
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::BauplanExportieren1Click);
    EXPECT_EQ(dialogs.requests.back().second.fileName, (dir / "ausgaben" / "").string());
    // "Speichern unter" still offers the model's own file.
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Speichernunter1Click);
    // The folder of the last export does not affect this dialog, so a model is not moved to the
    // export folder by accepting the proposal.
    EXPECT_EQ(dialogs.requests.back().second.fileName, model);
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Files, TheTitleMarksUnsavedChanges) {
    // Without a file the title is the program's name alone. A leading "*" marks a change since the
    // last save, opening or "Neu", and a known file puts its name without the folder in front.
    EXPECT_EQ(f.windowTitle("Kalmora"), "Kalmora");
    form.setText(EditId::Edit7, "Erster");
    EXPECT_EQ(f.windowTitle("Kalmora"), "*Kalmora");
    const std::string p = path("erster.dam");
    dialogs.answers.push_back(p);
    run(&TForm1::Speichern1Click);
    EXPECT_EQ(f.windowTitle("Kalmora"), "erster.dam \u2013 Kalmora");
    form.setText(EditId::Edit11, "2");
    EXPECT_EQ(f.windowTitle("Kalmora"), "*erster.dam \u2013 Kalmora");
    // A new model's picture is named after the model's name, made a file name.
    dialogs.saveChangesAnswers.push_back(SaveChangesAnswer::No);
    // Edit11 was changed after the save, so "Neu" asks whether to save; the answer No drops the
    // change and the title loses both the star and the file name.
    run(&TForm1::Neu1Click);
    EXPECT_EQ(f.windowTitle("Kalmora"), "Kalmora");
    form.setText(EditId::Edit7, "A/B");
    dialogs.answers.push_back(std::nullopt);
    run(&TForm1::Form3Button2Click);
    // The slash would split the name into folder and file, so it becomes "_". The folder is that
    // of erster.dam, the last save, which "Neu" does not forget.
    EXPECT_EQ(dialogs.requests.back().second.fileName, (dir / "A_B").string());
}

} // namespace
