#pragma once
// A button of the form (see form_edit.h for the Form… widgets). Besides the
// mouse press the handlers are named after, it reports a press by keyboard:
// Space or Enter while it has the focus.
#include <QPushButton>

namespace kalmora::qt {

class FormButton : public QPushButton {
    Q_OBJECT
  public:
    FormButton(const QString& text, QWidget* parent);

  signals:
    void mousePressed();
    // Space released or Enter pressed on the focused button; clicked() follows
    // as well, so click-bound handlers need nothing else.
    void keyPressed();

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

  private:
    bool byKey_ = false;
};

} // namespace kalmora::qt
