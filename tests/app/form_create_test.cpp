// The main window's start-up contents and small commands, on the in-memory form.
#include "app/headless_window.h"
#include "app/tform1.h"

#include <gtest/gtest.h>

using namespace kalmora;

namespace {

// Reads the window's state straight after construction, then calls its command handlers and checks
// what they leave in the form, the dialogs and the model. GoogleTest builds a new fixture for each
// test, so collected messages or a closed window cannot reach the next one. The last test needs no
// window: it drives a bare MemoryForm with its own change sink.
struct Started : ::testing::Test, HeadlessWindow {};

} // namespace

TEST_F(Started, RibGridsHaveHeadingsRowNamesAndTheRootRib) {
    for (GridId g : {GridId::StringGrid1, GridId::StringGrid2}) {
        // cell takes the column first and the row second, so row 0 carries the headings and column
        // 0 the rib names.
        EXPECT_EQ(form.cell(g, 1, 0), "Spannweite");
        EXPECT_EQ(form.cell(g, 2, 0), "Profiltiefe");
        EXPECT_EQ(form.cell(g, 3, 0), "Pfeilung");
        EXPECT_EQ(form.cell(g, 0, 1), "Wurzel");
        EXPECT_EQ(form.cell(g, 0, 2), "Endrippe");
        EXPECT_EQ(form.cell(g, 0, 3), "Knick1");
        // In the root rib's row the span cell holds dashes and the sweep is preset to 0; only the
        // chord starts empty.
        EXPECT_EQ(form.cell(g, 1, 1), "-----");
        EXPECT_EQ(form.cell(g, 3, 1), "0");
        EXPECT_EQ(form.cell(g, 2, 1), "");
        for (int c = 0; c < 4; ++c) EXPECT_EQ(form.columnWidth(g, c), 100);
        EXPECT_EQ(form.selection(g), kNoSelection);
    }
    EXPECT_EQ(form.cell(GridId::StringGrid1, 0, 4), "Knick2");
    EXPECT_EQ(form.cell(GridId::StringGrid1, 0, 5), "Knick3");
    EXPECT_EQ(form.rowCount(GridId::StringGrid1), 6);
    EXPECT_EQ(form.rowCount(GridId::StringGrid2), 4);
    for (int r = 0; r < 6; ++r) EXPECT_EQ(form.rowHeight(GridId::StringGrid1, r), 20);
}

TEST_F(Started, GeometryTableHasHeadingsAndUnits) {
    const GridId g = GridId::StringGrid3;
    const char* expected[5][4] = {{"", "", "Flügel", "Höhenleitwerk"},
                                  {"Fläche", "dm²", "", ""},
                                  {"Mittl. Flächentiefe", "mm", "", ""},
                                  {"Streckung", "", "", ""},
                                  {"Neutralpunkt", "mm", "", ""}};
    // The table above is written row by row, expected[r][c], while cell wants the column first; a
    // failure prints the place as column,row.
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_EQ(form.cell(g, c, r), expected[r][c]) << c << "," << r;
    const int widths[] = {120, 30, 110, 110};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(form.columnWidth(g, c), widths[c]);
}

TEST_F(Started, TrimTableHeadingsReadCaThenPointOneToOnePointTwo) {
    const GridId g = GridId::StringGrid4;
    const char* ca[] = {"0.1", "0.2", "0.3", "0.4", "0.5", "0.6",
                        "0.7", "0.8", "0.9", "1.0", "1.1", "1.2"};
    for (int c = 1; c <= 12; ++c) EXPECT_EQ(form.cell(g, c, 0), ca[c - 1]);
    const char* rows[] = {"ca", "SP", "EWD", "Stabi", "Vx", "ReZahl"};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(form.cell(g, 0, r), rows[r]);
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r < 6; ++r) EXPECT_EQ(form.cell(g, c, r), "");
    EXPECT_EQ(form.columnWidth(g, 5), 40);
    EXPECT_EQ(form.selection(g), kNoSelection);
}

TEST_F(Started, FirstRangeSelectedAndEditsAsInTheForm) {
    EXPECT_EQ(form.checkedRadio, RadioId::RadioButton1);
    EXPECT_EQ(f.model().modelData.liftRange, 0);
    // Edit10 starts with one blank instead of an empty text, so emptying it later counts as a
    // change.
    for (int e = 1; e <= 11; ++e)
        EXPECT_EQ(form.text(static_cast<EditId>(e)), e == 10 ? " " : "") << "Edit" << e;
    EXPECT_EQ(form.caption(Label(26)), "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)");
    EXPECT_EQ(form.caption(Label(18)), "");
    EXPECT_TRUE(form.messages.empty());
}

TEST_F(Started, SmallCommands) {
    f.handle([&] { f.Hilfe1Click(); });
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], "Hilfe: Siehe ReadMe-Dokument");

    f.Info1Click();
    EXPECT_TRUE(form.aboutVisible);
    f.OKButtonClick();
    EXPECT_FALSE(form.aboutVisible);

    f.handle([&] { f.Button3Click(); });
    EXPECT_TRUE(form.geometryVisible);
    f.Form3Button1Click();
    EXPECT_FALSE(form.geometryVisible);

    f.N1Click();
    EXPECT_EQ(dialogs.printerSetups, 1);

    // liftRange is 0 at start, 11 after Click3 and 4 after Click2; calling Click2 second shows
    // that the later choice replaces the earlier one.
    f.Click3();
    EXPECT_EQ(f.model().modelData.liftRange, 11);
    f.Click2();
    EXPECT_EQ(f.model().modelData.liftRange, 4);

    f.Ende2Click();
    EXPECT_TRUE(form.mainClosed);
}

TEST_F(Started, AnErrorLeavingAHandlerIsShownAndTheProgramGoesOn) {
    // handle catches what the handler throws and adds its what() text to the form's messages;
    // without that the exception would end the test here.
    f.handle([] { throw std::runtime_error("Gleitkommadivision durch Null"); });
    ASSERT_EQ(form.messages.size(), 1u);
    EXPECT_EQ(form.messages[0], "Gleitkommadivision durch Null");
    f.handle([&] { f.Hilfe1Click(); });
    EXPECT_EQ(form.messages.size(), 2u);
}

TEST(MemoryForm, ChangingAnEditRaisesItsChangeEventOnlyOnARealChange) {
    struct Sink : EditChangeSink {
        std::vector<EditId> seen;
        void editChanged(EditId id) override { seen.push_back(id); }
    } sink;
    MemoryForm form;
    form.setChangeSink(&sink);
    form.setText(EditId::Edit8, "70");
    form.setText(EditId::Edit8, "70");
    // A new form already has this blank in Edit10, so this call raises nothing while the next one
    // does: four calls, two events.
    form.setText(EditId::Edit10, " ");
    form.setText(EditId::Edit10, "");
    ASSERT_EQ(sink.seen.size(), 2u);
    EXPECT_EQ(sink.seen[0], EditId::Edit8);
    EXPECT_EQ(sink.seen[1], EditId::Edit10);
}
