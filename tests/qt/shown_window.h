#pragma once
// The real main window for the widget tests: shown offscreen, its dialogs
// answered from a queue, its printer recording, and its messages collected
// instead of shown in a modal box.
#include "app/memory_form.h"
#include "app/qt/main_window.h"

#include <QStringList>
#include <QTest>

#include <memory>
#include <string>

namespace kalmora::qt {

class ShownWindow {
  protected:
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    std::unique_ptr<MainWindow> window;
    QStringList messages;

    // A fresh window; false when it never became visible.
    bool openWindow() {
        window = std::make_unique<MainWindow>(dialogs, printer);
        messages.clear();
        window->messageSink = [this](const QString& m) { messages << m; };
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }
    // A fresh window with `model` (a path below the sources) opened and the
    // secondary window behind the menu item `action` shown: `shown` is that
    // window. False when a step failed.
    template <class Secondary>
    bool openWithWindow(const std::string& model, const char* action,
                        Secondary* (MainWindow::*secondary)(), Secondary*& shown) {
        if (!openWindow()) return false;
        const std::string path = std::string(KALMORA_SOURCE_DIR) + "/" + model;
        window->dispatch([&] { window->form1().openModelFile(path); });
        if (!messages.isEmpty()) return false;
        window->menuAction(QString::fromLatin1(action))->trigger();
        shown = (window.get()->*secondary)();
        return shown && QTest::qWaitForWindowExposed(shown);
    }
    // The same, and active: keys typed go to it.
    bool openActiveWindow() {
        if (!openWindow()) return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
};

} // namespace kalmora::qt
