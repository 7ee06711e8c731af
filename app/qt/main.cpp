// `kalmora-gui`: the main window (with a model file given, opened as "Öffnen"
// would open it), and the modes that render with Qt without a display
// (--drawing, --pdf). Started by `kalmora`, which runs the other modes itself.
#include "app/cli/command_line.h"
#include "app/qt/cli_output.h"
#include "app/qt/main_window.h"
#include "app/qt/qt_platform.h"
#include "kalmora_version.h"
#include "output/plan_sheets.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using kalmora::cmdline::hasArg;

namespace {

bool haveDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

int usage(const char* text) {
    std::fprintf(stderr, "kalmora: %s (siehe kalmora --help)\n", text);
    return 2;
}

// Modes that render with Qt but open no window.
int runRendering(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KALMORA_VERSION));
    QCommandLineParser parser;
    kalmora::cmdline::describe(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("drawing"))) {
        if (!parser.isSet(QStringLiteral("output")))
            return usage("--drawing braucht -o BILD.png|BILD.svg");
        return kalmora::qt::runDrawing(parser.value(QStringLiteral("drawing")),
                                       parser.value(QStringLiteral("output")));
    }
    if (parser.isSet(QStringLiteral("plan"))) {
        if (files.size() != 1) return usage("--plan braucht genau eine Modelldatei");
        const auto paper =
            kalmora::ParsePaperSize(parser.value(QStringLiteral("paper")).toStdString());
        if (parser.isSet(QStringLiteral("paper")) && !paper)
            return usage("--paper erwartet A4, A3 oder Letter");
        return kalmora::qt::runPlan(parser.value(QStringLiteral("plan")), files.first(),
                                    paper.value_or(kalmora::PaperSize::A4));
    }
    if (files.size() != 1) return usage("--pdf braucht genau eine Modelldatei");
    return kalmora::qt::runPdf(parser.value(QStringLiteral("pdf")), files.first());
}

} // namespace

int main(int argc, char** argv) {
    if (hasArg(argc, argv, {"--drawing", "--pdf", "--plan"})) return runRendering(argc, argv);

    if (!haveDisplay()) {
        std::fprintf(stderr,
                     "kalmora: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt), "
                     "das Programmfenster kann nicht geöffnet werden.\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kalmora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kalmora"));
    QApplication::setApplicationVersion(QStringLiteral(KALMORA_VERSION));
    QCommandLineParser parser;
    kalmora::cmdline::describe(parser);
    parser.process(app);
    if (parser.positionalArguments().size() > 1) return usage("höchstens eine Modelldatei");

    kalmora::qt::QtDialogs dialogs;
    kalmora::qt::QtPrinter printer(dialogs.printer());
    kalmora::qt::MainWindow window(dialogs, printer);
    dialogs.setParent(&window);
    window.showMaximized();
    if (!parser.positionalArguments().isEmpty()) {
        // A model given on the command line opens as "Öffnen" would open it.
        const std::string path = parser.positionalArguments().first().toStdString();
        window.dispatch([&] { window.form1().openModelFile(path); });
    }
    return QApplication::exec();
}
