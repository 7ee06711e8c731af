#include "app/qt/form_button.h"

#include <QKeyEvent>

namespace kalmora::qt {

FormButton::FormButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    connect(this, &QPushButton::clicked, this, [this] {
        if (byKey_) emit keyPressed();
    });
}

void FormButton::mousePressEvent(QMouseEvent* e) {
    QPushButton::mousePressEvent(e);
    emit mousePressed();
}

void FormButton::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && e->modifiers() == Qt::NoModifier) {
        // Outside dialogs Qt's buttons ignore Enter; the form's react to it.
        if (!e->isAutoRepeat()) {
            byKey_ = true;
            click();
            byKey_ = false;
        }
        return;
    }
    QPushButton::keyPressEvent(e);
}

void FormButton::keyReleaseEvent(QKeyEvent* e) {
    // Space clicks on its release (the base class does the click).
    byKey_ = e->key() == Qt::Key_Space && !e->isAutoRepeat();
    QPushButton::keyReleaseEvent(e);
    byKey_ = false;
}

} // namespace kalmora::qt
