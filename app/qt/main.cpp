// `kalmora-gui`: the main window (with a model file given, opened as "Öffnen"
// would open it), and --drawing, which renders with Qt without a display.
// Started by `kalmora`, which runs the other modes itself; it parses the same
// command line with the same parser.
#include "app/cli/command_line.h"
#include "app/qt/cli_output.h"
#include "app/qt/language.h"
#include "app/qt/main_window.h"
#include "app/qt/qt_platform.h"
#include "app/qt/qt_translations.h"
#include "kalmora_version.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

using kalmora::cmdline::CommandLine;
using kalmora::cmdline::Mode;

namespace {

bool haveDisplay() {
#ifdef _WIN32
    return true; // the desktop is always there
#else
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
#endif
}

// Qt sees only the program name: the command line is parsed already, and a
// file name must not be taken for one of Qt's own options.
struct QtArgs {
    explicit QtArgs(char* program) : argv{program, nullptr} {}
    int argc = 1;
    char* argv[2];
};

QtMessageHandler qtHandler = nullptr;

// Rendering into a file needs no runtime folder: Qt's note that the session
// has none (a cron job, a build server) would stand in every command's output.
void withoutRuntimeFolderNote(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
    if (text.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    if (qtHandler)
        qtHandler(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

// The drawing, which renders with Qt but opens no window.
int runRendering(const CommandLine& line, char* program) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qtHandler = qInstallMessageHandler(withoutRuntimeFolderNote);
    QtArgs args(program);
    QApplication app(args.argc, args.argv);
    return kalmora::qt::runDrawing(line.drawing, line.output);
}

int runWindow(const CommandLine& line, char* program) {
    if (!haveDisplay()) {
        std::fprintf(stderr, "%s\n",
                     kalmora::tr("kalmora: keine grafische Anzeige gefunden (DISPLAY ist nicht "
                                 "gesetzt), das Programmfenster kann nicht geöffnet werden.")
                         .c_str());
        return 2;
    }
    QtArgs args(program);
    QApplication app(args.argc, args.argv);
    // No display name: Qt would append it to every window's caption.
    QApplication::setApplicationName(QStringLiteral("Kalmora"));
    QApplication::setApplicationVersion(QStringLiteral(KALMORA_VERSION));

    // The window's language: --lang, else what "Sprache" chose last, else the system's.
    const kalmora::Language language = kalmora::qt::windowLanguage(
        line.lang.empty() ? std::nullopt : kalmora::parseLanguage(line.lang));
    kalmora::setLanguage(language);
    kalmora::qt::installQtTranslations(language);

    kalmora::qt::QtDialogs dialogs;
    kalmora::qt::QtPrinter printer([&dialogs]() -> QPrinter& { return dialogs.printer(); });
    kalmora::qt::MainWindow window(dialogs, printer);
    dialogs.setParent(&window);
    window.languageChosen = [](kalmora::Language l) { kalmora::qt::rememberLanguage(l); };
    // "Hilfe": the installed documentation folder, else the program's own.
    const QString here = QCoreApplication::applicationDirPath();
    window.form1().guideFolders = {
        QDir(here).filePath(QStringLiteral(KALMORA_DOC_FROM_GUI)).toStdString(),
        here.toStdString()};
    window.form1().openDocument = [](const std::string& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    };
    window.showMaximized();
    if (!line.files.empty()) {
        // A model given on the command line opens as "Öffnen" would open it; the
        // name goes to the file layer as the bytes given.
        const std::string& path = line.files.front();
        window.dispatch([&] { window.form1().openModelFile(path); });
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    int status = kalmora::cmdline::parseOrReport(argc, argv, line, std::cout, std::cerr);
    if (status < 0) status = kalmora::cmdline::runHeadless(line, std::cout, std::cerr);
    if (status >= 0) return status;
    if (line.mode == Mode::Window) return runWindow(line, argv[0]);
    return runRendering(line, argv[0]);
}
