#pragma once
// A string grid of the form (see form_edit.h for the Form… widgets): row 0 and
// the first column(s) are fixed headings; typed characters pass the handler's
// key filter; leaving the grid, typing in a cell editor and Enter are reported.
#include "app/qt/key_filter.h"

#include <QTableWidget>

#include <optional>
#include <utility>

namespace kalmora::qt {

class FormGrid : public QTableWidget {
    Q_OBJECT
  public:
    FormGrid(int cols, int rows, QWidget* parent);
    ~FormGrid() override;
    KeyFilter keyFilter;
    // Cell editing on or off (the root rib's span cell switches it off).
    void setCellEditing(bool on);
    // No cell can ever be edited (the result grids).
    void setReadOnly();
    bool cellEditing() const { return editing_; }
    // Whether the cell (col, row) is one of the fixed heading cells.
    bool isFixed(int col, int row) const { return row < 1 || col < fixedCols_; }
    void setFixedColumns(int n);
    // Tab walks the editable cells that are shown, except the cells skipped
    // here (the root rib's span), and leaves the grid after the last one
    // (Shift+Tab: before the first). Off: the grid is one stop of the tab chain.
    void setTabThroughCells(bool on, std::initializer_list<std::pair<int, int>> skipped = {});

  signals:
    void focusLost();
    // A key typed into the cell editor of (col, row), its text not yet the cell's.
    void cellEditorTyped(int col, int row, const QString& text);
    // Enter or Return in the grid or its cell editor (the editor's text confirmed).
    void enterPressed();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    friend class GridDelegate;
    // What a character typed (or pasted, dropped) into the cell editor becomes.
    std::optional<char> editorKey(char c);
    bool isTabStop(int col, int row) const;
    // The next tab stop after (or before) the current cell, if any.
    std::optional<QModelIndex> nextTabStop(bool next) const;
    // Gives the focus to the control after (or before) the grid.
    void leave(bool next);
    bool editing_ = true;
    bool readOnly_ = false;
    int fixedCols_ = 1;
    bool tabThroughCells_ = true;
    QList<std::pair<int, int>> skipped_;
};

} // namespace kalmora::qt
