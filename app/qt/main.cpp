// Kalmora: start-up. Without a mode the main window opens (with a model file,
// opened as "Öffnen" would); the command-line modes run without a display.
#include "app/cli.h"
#include "app/qt/cli_output.h"
#include "app/qt/main_window.h"
#include "app/qt/qt_platform.h"
#include "kalmora_version.h"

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

namespace {

bool haveDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

bool hasArg(int argc, char** argv, std::initializer_list<const char*> names) {
    for (int i = 1; i < argc; ++i)
        for (const char* n : names)
            if (std::strcmp(argv[i], n) == 0 ||
                std::strncmp(argv[i], (std::string(n) + "=").c_str(), std::strlen(n) + 1) == 0)
                return true;
    return false;
}

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(QStringLiteral(
        "Kalmora: Flügel- und Leitwerksgeometrie, Neutralpunkt, Schwerpunkt und EWD für "
        "Modellflugzeuge.\n"
        "\n"
        "Betriebsarten:\n"
        "  kalmora [MODELL.dam]                          Programmfenster, optional mit Modell\n"
        "  kalmora --report MODELL.dam... [--range R] [--airfoil PROFIL.dat] [--json]\n"
        "                                                Ergebnisse von \"Rechnen\" ohne Fenster\n"
        "  kalmora --airfoil PROFIL.dat...               cm0 und a0 aus Profildateien\n"
        "  kalmora --drawing MODELL.dam -o BILD.png|BILD.svg\n"
        "                                                Grundriss als Bild\n"
        "  kalmora --pdf AUSGABE.pdf MODELL.dam          Ergebnisseite als PDF\n"
        "\n"
        "Rückgabewerte: 0 Erfolg, 1 eine Datei oder eine Rechnung ist fehlgeschlagen,\n"
        "2 falscher Aufruf oder keine Anzeige für das Programmfenster."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(
        {QStringLiteral("report"),
         QStringLiteral("Rechnet die Modelle ohne Fenster und gibt die Ergebnisse aus.")});
    parser.addOption({QStringLiteral("json"),
                      QStringLiteral("Mit --report: ein JSON-Objekt je Modell und Zeile.")});
    parser.addOption(
        {QStringLiteral("range"),
         QStringLiteral("Mit --report: ca-Bereich ab 0.1, 0.5 oder 1.2 (Vorgabe 0.1)."),
         QStringLiteral("R")});
    parser.addOption({QStringLiteral("airfoil"),
                      QStringLiteral("Allein: wertet Profildateien aus. Mit --report: Profildatei "
                                     "laden wie \"Profildatei\"."),
                      QStringLiteral("PROFIL")});
    parser.addOption({QStringLiteral("drawing"),
                      QStringLiteral("Zeichnet den Grundriss des Modells."),
                      QStringLiteral("MODELL")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Mit --drawing: Ausgabedatei (.png oder .svg)."),
                      QStringLiteral("DATEI")});
    parser.addOption({QStringLiteral("pdf"), QStringLiteral("Schreibt die Ergebnisseite als PDF."),
                      QStringLiteral("AUSGABE")});
    parser.addPositionalArgument(QStringLiteral("dateien"),
                                 QStringLiteral("Modell- oder Profildateien."),
                                 QStringLiteral("[DATEI...]"));
}

std::vector<std::string> toStd(const QStringList& l) {
    std::vector<std::string> out;
    for (const QString& s : l) out.push_back(s.toStdString());
    return out;
}

int usage(const char* text) {
    std::fprintf(stderr, "kalmora: %s (siehe kalmora --help)\n", text);
    return 2;
}

// Modes that need no window system: a QCoreApplication only.
int runHeadless(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KALMORA_VERSION));
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("report"))) {
        kalmora::cli::ReportOptions options;
        options.modelFiles = toStd(files);
        options.range = parser.value(QStringLiteral("range")).toStdString();
        options.airfoil = parser.value(QStringLiteral("airfoil")).toStdString();
        options.json = parser.isSet(QStringLiteral("json"));
        if (options.modelFiles.empty())
            return usage("--report braucht mindestens eine Modelldatei");
        return kalmora::cli::runReport(options, std::cout, std::cerr);
    }
    QStringList airfoils = parser.values(QStringLiteral("airfoil"));
    airfoils += files;
    return kalmora::cli::runAirfoil(toStd(airfoils), std::cout, std::cerr);
}

// Modes that render with Qt but open no window.
int runRendering(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kalmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KALMORA_VERSION));
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("drawing"))) {
        if (!parser.isSet(QStringLiteral("output")))
            return usage("--drawing braucht -o BILD.png|BILD.svg");
        return kalmora::qt::runDrawing(parser.value(QStringLiteral("drawing")),
                                       parser.value(QStringLiteral("output")));
    }
    if (files.size() != 1) return usage("--pdf braucht genau eine Modelldatei");
    return kalmora::qt::runPdf(parser.value(QStringLiteral("pdf")), files.first());
}

} // namespace

int main(int argc, char** argv) {
    if (hasArg(argc, argv,
               {"--report", "--airfoil", "--help", "-h", "--help-all", "--version", "-v"}))
        return runHeadless(argc, argv);
    if (hasArg(argc, argv, {"--drawing", "--pdf"})) return runRendering(argc, argv);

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
    describe(parser);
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
