/*
 * A table in which Tab and Shift+Tab visit only the editable cells and leave the table when none
 * is left in that direction. Focus changes, cursor moves and closing cell editors share one
 * search, which numbers the cells row by row and tests them with isTabStop.
 */
#include "app/qt/cell_table.h"

#include "app/qt/language.h"
#include "app/tab_walk.h"

#include <QFocusEvent>
#include <QHeaderView>

namespace kalmora::qt {

CellTable::CellTable(int rows, int cols, QWidget* parent) : QTableWidget(rows, cols, parent) {
    setTabKeyNavigation(true);
}

// With editing switched off for the whole table no cell is a stop, so Tab leaves it at once.
bool CellTable::isTabStop(int col, int row) const {
    if (editTriggers() == NoEditTriggers || isRowHidden(row) || isColumnHidden(col)) return false;
    const QTableWidgetItem* it = item(row, col);
    return it && (it->flags() & Qt::ItemIsEditable) && !cellWidget(row, col);
}

std::optional<QModelIndex> CellTable::tabStopAfter(int pos, bool next) const {
    const int cols = columnCount();
    if (cols == 0) return std::nullopt;
    // With 4 columns, position 6 is row 1, column 2. The division is why a table without columns
    // returns earlier.
    const auto stop = NextTabStop(rowCount() * cols, pos, next,
                                  [&](int p) { return isTabStop(p % cols, p / cols); });
    if (!stop) return std::nullopt;
    return model()->index(*stop / cols, *stop % cols);
}

std::optional<QModelIndex> CellTable::nextTabStop(bool next) const {
    const QModelIndex current = currentIndex();
    // Position -1 stands for no current cell: the search then starts from the end that fits the
    // direction.
    return tabStopAfter(current.isValid() ? current.row() * columnCount() + current.column() : -1,
                        next);
}

void CellTable::leave(bool next) {
    // The focus chain is walked from the table itself, not from a cell editor.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    // The base version is named explicitly, since the override would find no stop and call leave
    // again without end.
    QWidget::focusNextPrevChild(next);
}

bool CellTable::focusNextPrevChild(bool next) {
    if (const auto stop = nextTabStop(next)) {
        setCurrentIndex(*stop);
        return true;
    }
    leave(next);
    return true;
}

void CellTable::focusInEvent(QFocusEvent* e) {
    QTableWidget::focusInEvent(e);
    // Tabbed into: start at the first editable cell (Shift+Tab: the last).
    const bool tab = e->reason() == Qt::TabFocusReason;
    // Focus gained by a click or by other means leaves the current cell alone.
    if (!tab && e->reason() != Qt::BacktabFocusReason) return;
    // A table nobody types into keeps its selection.
    if (const auto stop = tabStopAfter(-1, tab)) setCurrentIndex(*stop);
}

QModelIndex CellTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // The base class asks here for the cell to edit next after a Tab in an editor, so the answer
    // must agree with nextTabStop.
    if (action == MoveNext || action == MovePrevious)
        return nextTabStop(action == MoveNext).value_or(QModelIndex());
    return QTableWidget::moveCursor(action, modifiers);
}

void CellTable::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool tab = hint == QAbstractItemDelegate::EditNextItem ||
                     hint == QAbstractItemDelegate::EditPreviousItem;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if (tab && !nextTabStop(next)) {
        // NoHint makes the base class close the editor without opening another, before the focus
        // moves on.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        leave(next);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void SetCaptions(QTableWidget* table, const std::vector<std::string>& german) {
    QStringList h;
    for (const std::string& g : german) h << trq(g);
    table->setHorizontalHeaderLabels(h);
}

QTableWidget* CaptionedTable(const QString& objectName, const std::vector<std::string>& german) {
    // Created without a parent, so the caller has to put it into a layout or under a parent that
    // will own it.
    auto* t = new CellTable(0, static_cast<int>(german.size()));
    t->setObjectName(objectName);
    SetCaptions(t, german);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    t->verticalHeader()->setVisible(false);
    return t;
}

} // namespace kalmora::qt
