#include "app/qt/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyledItemDelegate>

#include <limits>

namespace kalmora::qt {

namespace {

// The character a key event types, if it is one the key handlers see: printable
// characters, Backspace and Enter. Other keys (arrows, Delete, shortcuts) are
// not characters and pass unfiltered.
std::optional<char> typedChar(const QKeyEvent* e) {
    const QString t = e->text();
    if (t.size() != 1) return std::nullopt;
    const QChar c = t.at(0);
    if (c == QChar(8) || c == QChar(13)) return static_cast<char>(c.unicode());
    if (c.unicode() < 32 || c.unicode() == 127) return std::nullopt;
    if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return std::nullopt;
    // Characters outside ASCII are never part of a number: give the filter a
    // stand-in that it drops.
    return c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01';
}

// Runs a pasted text through the key filter, character by character.
QString filterText(const KeyFilter& filter, const QString& text) {
    QString out;
    for (QChar c : text) {
        const char ch = c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x01';
        if (const auto r = filter(ch); r && *r != 8 && *r != 13) out += QChar(*r);
    }
    return out;
}

// Applies the filter to a key event aimed at a line edit. Returns true when the
// event was consumed (dropped or replaced).
bool filterKeyInto(QLineEdit* edit, const KeyFilter& filter, QKeyEvent* e) {
    if (!filter) return false;
    if (e->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text();
        edit->insert(filterText(filter, pasted));
        return true;
    }
    const auto ch = typedChar(e);
    if (!ch) return false;
    const auto result = filter(*ch);
    if (!result) return true;
    if (*result == *ch) return false;
    edit->insert(QString(QChar(*result)));
    return true;
}

} // namespace

void KEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    emit mousePressed();
}

void KEdit::mouseReleaseEvent(QMouseEvent* e) {
    // The middle button pastes the selection clipboard where there is one.
    if (keyFilter && e->button() == Qt::MiddleButton &&
        QApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(e->position().toPoint()));
        pasteFiltered(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    QLineEdit::mouseReleaseEvent(e);
}

void KEdit::keyPressEvent(QKeyEvent* e) {
    if (filterKeyInto(this, keyFilter, e)) return;
    QLineEdit::keyPressEvent(e);
}

void KEdit::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    if (!e->isAutoRepeat()) emit keyReleased();
}

void KEdit::pasteFiltered(const QString& text) {
    insert(keyFilter ? filterText(keyFilter, text) : text);
}

void KEdit::contextMenuEvent(QContextMenuEvent* e) {
    if (!keyFilter) {
        QLineEdit::contextMenuEvent(e);
        return;
    }
    // The standard menu pastes unfiltered: offer a paste that filters.
    QMenu* menu = createStandardContextMenu();
    for (QAction* a : menu->actions()) {
        // Known by its name (newer Qt), its shortcut or its caption.
        const QString pasteKey =
            QLatin1Char('\t') +
            QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
        if (a->objectName() == QStringLiteral("edit-paste") || a->text().endsWith(pasteKey) ||
            a->text().contains(QStringLiteral("Paste"), Qt::CaseInsensitive) ||
            a->text().contains(QStringLiteral("Einfügen"), Qt::CaseInsensitive)) {
            QAction* replacement = new QAction(a->text(), menu);
            replacement->setObjectName(a->objectName());
            replacement->setEnabled(a->isEnabled());
            connect(replacement, &QAction::triggered, this,
                    [this] { pasteFiltered(QApplication::clipboard()->text()); });
            menu->insertAction(a, replacement);
            menu->removeAction(a);
        }
    }
    menu->exec(e->globalPos());
    delete menu;
}

void KEdit::dropEvent(QDropEvent* e) {
    if (!keyFilter || !e->mimeData()->hasText()) {
        QLineEdit::dropEvent(e);
        return;
    }
    const QString filtered = filterText(keyFilter, e->mimeData()->text());
    if (filtered.isEmpty()) {
        e->ignore();
        return;
    }
    QMimeData data;
    data.setText(filtered);
    QDropEvent replaced(e->position(), e->possibleActions(), &data, e->buttons(), e->modifiers());
    replaced.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&replaced);
    if (replaced.isAccepted())
        e->acceptProposedAction();
    else
        e->ignore();
}

void KEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (!keyFilter || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent replaced(e->preeditString(), e->attributes());
    replaced.setCommitString(filterText(keyFilter, e->commitString()), e->replacementStart(),
                             e->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
}

class GridDelegate : public QStyledItemDelegate {
  public:
    explicit GridDelegate(KGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    // The cell editor is a KEdit, so what gets into a cell passes the grid's
    // filter however it is entered.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new KEdit(parent);
        editor->setFrame(false);
        editor->setMaxLength(std::numeric_limits<int>::max()); // a long cell is not cut
        KGrid* grid = grid_;
        if (grid->keyFilter) editor->keyFilter = [grid](char c) { return grid->editorKey(c); };
        return editor;
    }

  private:
    KGrid* grid_;
};

KGrid::KGrid(int cols, int rows, QWidget* parent) : QTableWidget(rows, cols, parent) {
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
    setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 1px; }"));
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

KGrid::~KGrid() {
    disconnect(qApp, nullptr, this, nullptr);
}

void KGrid::setFixedColumns(int n) {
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

void KGrid::setCellEditing(bool on) {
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

std::optional<char> KGrid::editorKey(char c) {
    const std::optional<char> result = keyFilter ? keyFilter(c) : std::optional<char>(c);
    // The filter may just have switched editing off (the root rib's span cell).
    if (!editing_) return std::nullopt;
    return result;
}

void KGrid::keyPressEvent(QKeyEvent* e) {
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

void KButton::mousePressEvent(QMouseEvent* e) {
    QPushButton::mousePressEvent(e);
    emit mousePressed();
}

PaintBox::PaintBox(int width, int height, QWidget* parent)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32) {
    image_.fill(palette().color(QPalette::Window));
    setFixedSize(width, height);
}

void PaintBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

} // namespace kalmora::qt
