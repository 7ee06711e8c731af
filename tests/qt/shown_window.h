#pragma once
// The real main window for the widget tests: shown offscreen, its dialogs
// answered from a queue, its printer recording, and its messages collected
// instead of shown in a modal box.
#include "app/memory_form.h"
#include "app/qt/main_window.h"

#include <QStringList>
#include <QTest>

#include <memory>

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
    // The same, and active: keys typed go to it.
    bool openActiveWindow() {
        if (!openWindow()) return false;
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get());
    }
};

} // namespace kalmora::qt
