#include "app/cli/command_line.h"

#include <cstring>
#include <string>

namespace kalmora::cmdline {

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
        "  kalmora --plan PLAN.pdf|PLAN.svg|PLAN.dxf MODELL.dam [--paper A4|A3|Letter]\n"
        "                                                Bauplan 1:1 (PDF auf Blättern, SVG, DXF)\n"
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
    parser.addOption(
        {QStringLiteral("plan"),
         QStringLiteral("Schreibt den Bauplan 1:1 als PDF (auf Blättern), SVG oder DXF."),
         QStringLiteral("PLAN")});
    parser.addOption({QStringLiteral("paper"),
                      QStringLiteral("Mit --plan: Papierformat der PDF-Blätter, A4 (Vorgabe), A3 "
                                     "oder Letter."),
                      QStringLiteral("PAPIER")});
    parser.addPositionalArgument(QStringLiteral("dateien"),
                                 QStringLiteral("Modell- oder Profildateien."),
                                 QStringLiteral("[DATEI...]"));
}

} // namespace kalmora::cmdline
