/*
 * Builds a fixed-size, non-modal dialog from its form table entry and, through the resulting
 * name-to-widget map, sets its texts again in the current language.
 */
#include "app/qt/about_box.h"

#include "app/form_table.h"
#include "app/qt/language.h"
#include "app/qt/window_builder.h"

#include <QPushButton>

namespace kalmora::qt {

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    const WindowDesc& w = findWindow(WindowId::AboutBox1);
    setObjectName(qs(w.name));
    setFixedSize(w.width, w.height);
    setModal(false);
    buildWindow(WindowId::AboutBox1, this, widgets);
    retranslate();
    // Only buildWindow fills the map, so this lookup has to come after it.
    okButton = qobject_cast<QPushButton*>(widgets.value(QStringLiteral("OKButton")));
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
}

void AboutBox::retranslate() {
    setWindowTitle(trq(findWindow(WindowId::AboutBox1).caption));
    retranslateWidgets(WindowId::AboutBox1, widgets);
}

} // namespace kalmora::qt
