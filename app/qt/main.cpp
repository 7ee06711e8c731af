// Kalmora: start-up. Without arguments (or with a model file) the main window
// opens; the command-line modes run without a display.
#include "app/qt/main_window.h"
#include "app/qt/qt_platform.h"
#include "kalmora_version.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool haveDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

} // namespace

int main(int argc, char** argv) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "kalmora: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt); "
                             "das Programmfenster kann nicht geöffnet werden.\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kalmora"));
    QApplication::setApplicationVersion(QStringLiteral(KALMORA_VERSION));

    kalmora::qt::QtDialogs dialogs;
    kalmora::qt::QtPrinter printer(dialogs.printer());
    kalmora::qt::MainWindow window(dialogs, printer);
    dialogs.setParent(&window);
    window.showMaximized();
    return QApplication::exec();
}
