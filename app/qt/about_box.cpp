#include "app/qt/about_box.h"

#include "app/form_table.h"
#include "app/qt/window_builder.h"

#include <QPushButton>

namespace kalmora::qt {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    const WindowDesc& w = findWindow(WindowId::AboutBox1);
    setObjectName(qs(w.name));
    setWindowTitle(qs(w.caption));
    setFixedSize(w.width, w.height);
    setModal(false);
    QMap<QString, QWidget*> widgets;
    buildWindow(WindowId::AboutBox1, this, widgets);
    okButton = qobject_cast<QPushButton*>(widgets.value(QStringLiteral("OKButton")));
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
}

} // namespace kalmora::qt
