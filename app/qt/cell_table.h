#pragma once
// A table of a secondary window (trapezoids, spars, the list of ribs, masses): Tab walks its
// editable cells and leaves the table after the last one (Shift+Tab: before the
// first), as in the main window's grids; a table nobody types into is one stop
// of the tab chain.
#include <QTableWidget>

#include <optional>
#include <string>
#include <vector>

namespace kalmora::qt {

class CellTable : public QTableWidget {
  public:
    CellTable(int rows, int cols, QWidget* parent = nullptr);

  protected:
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    bool isTabStop(int col, int row) const;
    // The tab stop after (or before) the cell numbered `pos` row by row (-1:
    // from the table's edge), and after the current cell.
    std::optional<QModelIndex> tabStopAfter(int pos, bool next) const;
    std::optional<QModelIndex> nextTabStop(bool next) const;
    // Gives the focus to the control after (or before) the table.
    void leave(bool next);
};

// The German captions of a table's columns shown in the window's language (again
// after the language changes).
void SetCaptions(QTableWidget* table, const std::vector<std::string>& german);

// A table of a secondary window: named, captioned, each column as wide as its
// contents, no row numbers.
QTableWidget* CaptionedTable(const QString& objectName, const std::vector<std::string>& german);

} // namespace kalmora::qt
