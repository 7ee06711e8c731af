#pragma once
// The line edit of the form's edit fields and of the grids' cell editors. The
// form's widgets are named Form… (FormEdit, FormGrid, FormButton): the widgets
// built from the form table, reporting the events the handlers need. They change
// no data themselves: every event goes to the main window's dispatcher.
#include "app/qt/key_filter.h"

#include <QLineEdit>
#include <QSet>

#include <functional>

namespace kalmora::qt {

class FormEdit : public QLineEdit {
    Q_OBJECT
  public:
    using QLineEdit::QLineEdit;
    KeyFilter keyFilter;
    // Escape, or the undo key with nothing of the field's own to undo: asks for
    // the text a click took away; true when it came back.
    std::function<bool()> undoEmptying;

  signals:
    void mousePressed();
    // A key was released whose press this field received (not the release of a
    // key pressed elsewhere, such as Enter closing a message or Tab arriving);
    // `editing` when a key since the last release edits the text (a character,
    // Backspace, Delete, cut or paste), not when it only moves or selects.
    void keyReleased(bool editing);
    // The keyboard brought the focus here (Tab, Shift+Tab, a shortcut).
    void focusEnteredByKey();
    // Enter or Return pressed here (the key filter still drops its character).
    void enterPressed();
    // The focus went to another control of the program (not to a message box,
    // a menu or another application).
    void focusLeft();

  protected:
    // Every way text gets in (typing, pasting by key, context menu or middle
    // button, dropping, an input method) goes through the key filter.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void pasteFiltered(const QString& text);
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;

  private:
    QSet<int> pressedKeys_;
    bool editingKey_ = false;
};

} // namespace kalmora::qt
