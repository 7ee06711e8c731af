/*
 * Writes values through the FormView interface and expects the same values back, so one set of
 * rules binds each front end that instantiates the suite. The tests reach the view through a host
 * held by the fixture, and take grid sizes from the control table, not from the view under test. A
 * view whose grids differ from that table therefore fails here. Indices outside a grid must raise
 * GridIndexError.
 */
#pragma once
// What every FormView promises the handlers, as one typed test suite. Each front
// end instantiates it with a host type that owns a started form and returns it
// from form():
//
//   INSTANTIATE_TYPED_TEST_SUITE_P(InMemory, FormViewContract, MemoryFormHost);
#include "app/form_table.h"
#include "platform/form_view.h"

#include <gtest/gtest.h>

#include <string>

namespace kalmora::testing {

template <class Host> class FormViewContract : public ::testing::Test {
  protected:
    // Built anew for each test, as googletest creates a fresh fixture every time, so no text or
    // selection carries over. Host must be default constructible.
    Host host;
    FormView& form() { return host.form(); }

    static int columns(GridId g) { return gridDesc(g).cols; }
    static int rows(GridId g) { return gridDesc(g).rows; }

  private:
    // The table must hold an entry under this composed name, since the result is dereferenced
    // directly.
    static const ControlDesc& gridDesc(GridId g) {
        return *findControl("StringGrid" + std::to_string(index(g)));
    }
};

TYPED_TEST_SUITE_P(FormViewContract);

inline constexpr GridId kAllGrids[] = {GridId::StringGrid1, GridId::StringGrid2,
                                       GridId::StringGrid3, GridId::StringGrid4};

// The umlaut and the double space must survive unchanged, and an empty caption must replace the
// earlier one.
TYPED_TEST_P(FormViewContract, EditTextsAndCaptionsReadBackAsWritten) {
    FormView& f = this->form();
    f.setText(EditId::Edit7, "Segler Ä 1");
    EXPECT_EQ(f.text(EditId::Edit7), "Segler Ä 1");
    f.setCaption(result_label::kRelativeTailArea, "Relative Fläche HLW =  12.3%");
    EXPECT_EQ(f.caption(result_label::kRelativeTailArea), "Relative Fläche HLW =  12.3%");
    f.setCaption(result_label::kRelativeTailArea, "");
    EXPECT_EQ(f.caption(result_label::kRelativeTailArea), "");
}

TYPED_TEST_P(FormViewContract, EveryCellInsideTheGridKeepsItsText) {
    FormView& f = this->form();
    for (GridId g : kAllGrids) {
        const int cols = this->columns(g), rows = this->rows(g);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                f.setCell(g, c, r,
                          std::to_string(index(g)) + ":" + std::to_string(c) + "," +
                              std::to_string(r));
        // Read only after the whole grid is written: were two cells to share storage, the later
        // text would show up in the earlier cell.
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                EXPECT_EQ(f.cell(g, c, r), std::to_string(index(g)) + ":" + std::to_string(c) +
                                               "," + std::to_string(r));
    }
}

TYPED_TEST_P(FormViewContract, ACellOutsideTheGridRaisesOnReadingAndWriting) {
    FormView& f = this->form();
    for (GridId g : kAllGrids) {
        const int cols = this->columns(g), rows = this->rows(g);
        // Valid indices end at cols - 1 and rows - 1, so for 5 columns and 3 rows the last three
        // are (5,0), (0,3) and (5,3).
        const GridCell outside[] = {{-1, 0}, {0, -1}, {cols, 0}, {0, rows}, {cols, rows}};
        for (GridCell c : outside) {
            SCOPED_TRACE("grid " + std::to_string(index(g)) + " cell (" + std::to_string(c.col) +
                         "," + std::to_string(c.row) + ")");
            EXPECT_THROW(f.cell(g, c.col, c.row), GridIndexError);
            EXPECT_THROW(f.setCell(g, c.col, c.row, "x"), GridIndexError);
        }
        EXPECT_THROW(f.setRowHeight(g, rows, 20), GridIndexError);
        EXPECT_THROW(f.rowHeight(g, -1), GridIndexError);
        EXPECT_THROW(f.setColumnWidth(g, cols, 50), GridIndexError);
        // The cells inside are untouched by the refused writes.
        EXPECT_NE(f.cell(g, cols - 1, rows - 1), "x");
    }
}

TYPED_TEST_P(FormViewContract, AHiddenRowComesBackWithItsHeight) {
    FormView& f = this->form();
    const GridId g = GridId::StringGrid1;
    // The height -1 must read back as -1, not clamped to 0.
    f.setRowHeight(g, 4, -1);
    EXPECT_EQ(f.rowHeight(g, 4), -1);
    f.setRowHeight(g, 4, 20);
    EXPECT_EQ(f.rowHeight(g, 4), 20);
}

TYPED_TEST_P(FormViewContract, SelectionAndCellEditingReadBackAsSet) {
    FormView& f = this->form();
    const GridId g = GridId::StringGrid4;
    f.setSelection(g, GridRect{3, 1, 7, 3});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(f.selection(g), (GridRect{3, 1, 7, 3}));
    f.setSelection(g, kNoSelection);
    EXPECT_EQ(f.selection(g), kNoSelection);
    f.setCellEditing(GridId::StringGrid1, false);
    EXPECT_FALSE(f.cellEditing(GridId::StringGrid1));
    f.setCellEditing(GridId::StringGrid1, true);
    EXPECT_TRUE(f.cellEditing(GridId::StringGrid1));
}

// A test missing from this list makes googletest report an error, so a new one must be added here
// too.
REGISTER_TYPED_TEST_SUITE_P(FormViewContract, EditTextsAndCaptionsReadBackAsWritten,
                            EveryCellInsideTheGridKeepsItsText,
                            ACellOutsideTheGridRaisesOnReadingAndWriting,
                            AHiddenRowComesBackWithItsHeight, SelectionAndCellEditingReadBackAsSet);

} // namespace kalmora::testing
