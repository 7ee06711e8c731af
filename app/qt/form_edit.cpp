#include "app/qt/form_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include <utility>

namespace kalmora::qt {

void FormEdit::mousePressEvent(QMouseEvent* e) {
    QLineEdit::mousePressEvent(e);
    emit mousePressed();
}

void FormEdit::mouseReleaseEvent(QMouseEvent* e) {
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

namespace {

// Whether a key edits a line edit's text, whether or not it changes it now
// (Backspace in an empty field, a character the filter drops).
bool editsText(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) return true;
    for (QKeySequence::StandardKey k :
         {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (e->matches(k)) return true;
    const QString text = e->text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

void FormEdit::keyPressEvent(QKeyEvent* e) {
    pressedKeys_.insert(e->key());
    if (editsText(e)) editingKey_ = true;
    const bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
                       !e->isAutoRepeat() &&
                       (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool undo =
        e->key() == Qt::Key_Escape || (e->matches(QKeySequence::Undo) && !isUndoAvailable());
    if (undo && undoEmptying && undoEmptying()) {
        e->accept();
        return;
    }
    if (!filterKeyInto(this, keyFilter, e)) QLineEdit::keyPressEvent(e);
    if (enter) emit enterPressed();
}

void FormEdit::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    // The release of a key pressed elsewhere (Enter that closed a message box
    // raised by this very handler, Tab that brought the focus here) is none of
    // this field's keys: running the handler for it would raise the message
    // again, for ever.
    if (!e->isAutoRepeat() && pressedKeys_.remove(e->key()))
        emit keyReleased(std::exchange(editingKey_, false));
}

void FormEdit::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    const Qt::FocusReason r = e->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason)
        emit focusEnteredByKey();
}

void FormEdit::focusOutEvent(QFocusEvent* e) {
    pressedKeys_.clear();
    editingKey_ = false;
    QLineEdit::focusOutEvent(e);
    const Qt::FocusReason r = e->reason();
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) emit focusLeft();
}

void FormEdit::pasteFiltered(const QString& text) {
    insert(keyFilter ? filterText(keyFilter, text) : text);
}

void FormEdit::contextMenuEvent(QContextMenuEvent* e) {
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

void FormEdit::dropEvent(QDropEvent* e) {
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

void FormEdit::inputMethodEvent(QInputMethodEvent* e) {
    if (!keyFilter || e->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(e);
        return;
    }
    QInputMethodEvent replaced(e->preeditString(), e->attributes());
    replaced.setCommitString(filterText(keyFilter, e->commitString()), e->replacementStart(),
                             e->replacementLength());
    QLineEdit::inputMethodEvent(&replaced);
}

} // namespace kalmora::qt
