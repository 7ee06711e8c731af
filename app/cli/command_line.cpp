#include "app/cli/command_line.h"

#include "app/i18n.h"

#include <cstdio>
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

std::optional<std::string> argValue(int argc, char** argv, const char* name) {
    const std::string prefix = std::string(name) + "=";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], name) == 0) return i + 1 < argc ? argv[i + 1] : std::string();
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            return std::string(argv[i] + prefix.size());
    }
    return std::nullopt;
}

bool applyLanguageOption(int argc, char** argv) {
    const auto lang = argValue(argc, argv, "--lang");
    if (!lang) {
        setLanguage(systemLanguage());
        return true;
    }
    const auto language = parseLanguage(*lang);
    if (!language) {
        std::fprintf(stderr, "kalmora: --lang erwartet de oder en / --lang expects de or en\n");
        return false;
    }
    setLanguage(*language);
    return true;
}

namespace {

// A text of the help in the language of the texts.
QString t(const char* german) {
    return QString::fromStdString(tr(german));
}

} // namespace

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(t(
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
    parser.addOption({QStringLiteral("report"),
                      t("Rechnet die Modelle ohne Fenster und gibt die Ergebnisse aus.")});
    parser.addOption(
        {QStringLiteral("json"), t("Mit --report: ein JSON-Objekt je Modell und Zeile.")});
    parser.addOption({QStringLiteral("range"),
                      t("Mit --report: ca-Bereich ab 0.1, 0.5 oder 1.2 (Vorgabe 0.1)."),
                      QStringLiteral("R")});
    parser.addOption({QStringLiteral("airfoil"),
                      t("Allein: wertet Profildateien aus. Mit --report: Profildatei "
                        "laden wie \"Profildatei\"."),
                      t("PROFIL")});
    parser.addOption(
        {QStringLiteral("drawing"), t("Zeichnet den Grundriss des Modells."), t("MODELL")});
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      t("Mit --drawing: Ausgabedatei (.png oder .svg)."),
                      t("DATEI")});
    parser.addOption(
        {QStringLiteral("pdf"), t("Schreibt die Ergebnisseite als PDF."), t("AUSGABE")});
    parser.addOption({QStringLiteral("lang"),
                      t("Sprache der Texte: de (Deutsch) oder en (English); "
                        "ohne die Angabe die des Systems."),
                      QStringLiteral("de|en")});
    parser.addPositionalArgument(t("dateien"), t("Modell- oder Profildateien."), t("[DATEI...]"));
}

} // namespace kalmora::cmdline
