#include "app/qt/form_grid.h"

#include "app/qt/form_edit.h"
#include "app/tab_walk.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <limits>

namespace kalmora::qt {

class GridDelegate : public QStyledItemDelegate {
  public:
    explicit GridDelegate(FormGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    // The cell editor is a FormEdit, so what gets into a cell passes the grid's
    // filter however it is entered.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* editor = new FormEdit(parent);
        editor->setFrame(false);
        editor->setMaxLength(std::numeric_limits<int>::max()); // a long cell is not cut
        FormGrid* grid = grid_;
        if (grid->keyFilter) editor->keyFilter = [grid](char c) { return grid->editorKey(c); };
        const int col = index.column(), row = index.row();
        QObject::connect(editor, &QLineEdit::textEdited, grid, [grid, col, row](const QString& t) {
            emit grid->cellEditorTyped(col, row, t);
        });
        // The delegate confirms the text on Enter after the editor saw the key
        // (a queued call): the grid reports Enter after that.
        QObject::connect(editor, &FormEdit::enterPressed, grid, &FormGrid::enterPressed,
                         Qt::QueuedConnection);
        return editor;
    }
    // The editor stands one pixel inside the cell on the left and right, so the
    // current cell's frame stays visible beside it.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        editor->setGeometry(editor->geometry().adjusted(1, 0, -1, 0));
    }

  private:
    FormGrid* grid_;
};

FormGrid::FormGrid(int cols, int rows, QWidget* parent) : QTableWidget(rows, cols, parent) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    for (int r = 0; r < rows; ++r) setRowHeight(r, 20);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) setItem(r, c, new QTableWidgetItem());
    setItemDelegate(new GridDelegate(this));
    // Narrow columns (the trim table's are 40 pixels) show their numbers whole.
    setTextElideMode(Qt::ElideNone);
    setWordWrap(false);
    // The grid keeps the application's colours (its lines and frame a shade of the
    // application's window colour), not the client area's grey.
    QPalette own = QApplication::palette(this);
    own.setResolveMask(~QPalette::ResolveMask(0)); // every role its own, none inherited
    setPalette(own);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    setFixedColumns(1);
    // The grid is left when the focus goes from it or its cell editor to another
    // control of the program (not when the whole window is deactivated).
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inside = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        if (now && inside(old) && !inside(now)) emit focusLost();
    });
}

FormGrid::~FormGrid() {
    disconnect(qApp, nullptr, this, nullptr);
}

void FormGrid::setFixedColumns(int n) {
    fixedCols_ = n;
    const QColor fixedBg = palette().color(QPalette::Button);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* it = item(r, c);
            if (isFixed(c, r)) {
                it->setFlags(Qt::ItemIsEnabled);
                it->setBackground(fixedBg);
            } else {
                it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            }
        }
}

void FormGrid::setCellEditing(bool on) {
    on = on && !readOnly_;
    editing_ = on;
    setEditTriggers(on ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    if (!on && state() == QAbstractItemView::EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) {
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        } else {
            // The line editor of an item is not an index widget: find it by focus.
            if (QWidget* w = QApplication::focusWidget(); w && isAncestorOf(w))
                closeEditor(w, QAbstractItemDelegate::RevertModelCache);
        }
    }
}

void FormGrid::setReadOnly() {
    readOnly_ = true;
    // No stop of the Tab key; a click still selects cells to copy.
    setFocusPolicy(Qt::ClickFocus);
    setCellEditing(false);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
}

std::optional<char> FormGrid::editorKey(char c) {
    const std::optional<char> result = keyFilter ? keyFilter(c) : std::optional<char>(c);
    // The filter may just have switched editing off (the root rib's span cell).
    if (!editing_) return std::nullopt;
    return result;
}

void FormGrid::setTabThroughCells(bool on, std::initializer_list<std::pair<int, int>> skipped) {
    tabThroughCells_ = on;
    skipped_ = QList<std::pair<int, int>>(skipped);
    setTabKeyNavigation(on);
}

bool FormGrid::isTabStop(int col, int row) const {
    return !isFixed(col, row) && !isRowHidden(row) && !isColumnHidden(col) &&
           !skipped_.contains(std::pair{col, row});
}

std::optional<QModelIndex> FormGrid::nextTabStop(bool next) const {
    if (!tabThroughCells_) return std::nullopt;
    const int cols = columnCount();
    const QModelIndex current = currentIndex();
    const auto stop = NextTabStop(rowCount() * cols,
                                  current.isValid() ? current.row() * cols + current.column() : -1,
                                  next, [&](int pos) { return isTabStop(pos % cols, pos / cols); });
    if (!stop) return std::nullopt;
    return model()->index(*stop / cols, *stop % cols);
}

void FormGrid::leave(bool next) {
    // The focus chain is walked from the grid itself, not from a cell editor.
    if (!hasFocus()) setFocus(Qt::OtherFocusReason);
    QWidget::focusNextPrevChild(next);
}

bool FormGrid::focusNextPrevChild(bool next) {
    if (const auto stop = nextTabStop(next)) {
        setCurrentIndex(*stop);
        return true;
    }
    leave(next);
    return true;
}

void FormGrid::focusInEvent(QFocusEvent* e) {
    QTableWidget::focusInEvent(e);
    // Tabbed into: start at the first editable cell (Shift+Tab: the last).
    const bool tab = e->reason() == Qt::TabFocusReason;
    if (!tabThroughCells_ || (!tab && e->reason() != Qt::BacktabFocusReason)) return;
    setCurrentIndex(QModelIndex());
    if (const auto stop = nextTabStop(tab)) setCurrentIndex(*stop);
}

QModelIndex FormGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveNext || action == MovePrevious)
        return nextTabStop(action == MoveNext).value_or(QModelIndex());
    return QTableWidget::moveCursor(action, modifiers);
}

void FormGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool tab = hint == QAbstractItemDelegate::EditNextItem ||
                     hint == QAbstractItemDelegate::EditPreviousItem;
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if (tab && !nextTabStop(next)) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        leave(next);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void FormGrid::keyPressEvent(QKeyEvent* e) {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat() &&
        (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !readOnly_ &&
        state() != EditingState) { // the editor's Enter is reported by the editor

        e->accept();
        emit enterPressed();
        return;
    }
    if (keyFilter) {
        const auto ch = typedChar(e);
        if (ch) {
            const auto result = keyFilter(*ch);
            if (!result) return;
            if (!editing_) return;
            if (*result != *ch) {
                QKeyEvent replaced(QEvent::KeyPress, 0, e->modifiers(), QString(QChar(*result)));
                QTableWidget::keyPressEvent(&replaced);
                return;
            }
        }
    }
    QTableWidget::keyPressEvent(e);
}

} // namespace kalmora::qt
