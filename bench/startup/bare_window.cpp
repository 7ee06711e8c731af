// The baseline of the start-up measurement: a bare Qt main window with the same
// widgets as Kalmora's (the menu bar and every control of the main window, from
// the same form table, at the same places), and nothing else: no handlers, no
// hidden windows, no icon, no printer.
#include "app/form_table.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

using namespace kalmora;

namespace {

QString qs(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QWidget* make(const ControlDesc& c, QWidget* parent) {
    switch (c.kind) {
    case ControlKind::Edit:
        return new QLineEdit(qs(c.caption), parent);
    case ControlKind::Grid:
        return new QTableWidget(c.rows, c.cols, parent);
    case ControlKind::Button:
        return new QPushButton(qs(c.caption), parent);
    case ControlKind::RadioButton:
        return new QRadioButton(qs(c.caption), parent);
    case ControlKind::Shape:
    case ControlKind::Panel:
    case ControlKind::PaintBox:
        return new QFrame(parent);
    default:
        return new QLabel(qs(c.caption), parent);
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    const WindowDesc& w = findWindow(WindowId::Form1);
    window.setWindowTitle(qs(w.caption));
    window.resize(w.width, w.height);
    QMenu* menu = nullptr;
    for (const MenuDesc& m : menuTable()) {
        if (m.parent.empty())
            menu = window.menuBar()->addMenu(qs(m.caption));
        else if (menu)
            menu->addAction(qs(m.caption));
    }
    auto* central = new QWidget(&window);
    window.setCentralWidget(central);
    for (const ControlDesc& c : controlTable()) {
        if (c.window != WindowId::Form1) continue;
        QWidget* widget = make(c, central);
        if (c.width > 0 && c.height > 0)
            widget->setGeometry(c.x, c.y, c.width, c.height);
        else
            widget->move(c.x, c.y);
    }
    window.showMaximized();
    return QApplication::exec();
}
