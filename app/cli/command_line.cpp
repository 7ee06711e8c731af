/*
 * Turns the arguments of the command line into a checked CommandLine and starts the run it asks
 * for. CLI11 does the splitting into options and files; parse then settles the mode and tests by
 * hand which options, values and files go with it. A mistake found on the way is thrown as
 * UsageError, which parseOrReport prints and turns into exit status 2. The language has to be set
 * before a Parser is built, since its help texts pass through tr in the constructor. parseOrReport
 * and runHeadless both return -1 when the call is not finished and the caller has to go on. The
 * remaining functions locate the separate window program and quote an argument for a Windows
 * command line.
 */
#include "app/cli/command_line.h"

#include "app/cli.h"
#include "calc/visible_text.h"
#include "kalmora_version.h"
#include "output/output_files.h"
#include "output/plan_sheets.h"
#include "platform/file_access.h"
#include "platform/path_text.h"
#include "ribs/nesting.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string_view>

namespace kalmora::cmdline {

namespace {

// Written by hand, not generated from the options below, so a new mode or exit status has to be
// added here as well. The Parser hands the text to tr in one piece.
const char* const kDescription =
    "Kalmora: Flügel- und Leitwerksgeometrie, Neutralpunkt, Schwerpunkt und EWD für "
    "Modellflugzeuge.\n"
    "\n"
    "Betriebsarten:\n"
    "  kalmora [MODELL.dam|.kalmora]                 Programmfenster, optional mit Modell\n"
    "  kalmora --report MODELL.dam|.kalmora... [--range R]\n"
    "          [--airfoil PROFIL.dat] [--json]       Ergebnisse von \"Rechnen\" ohne Fenster\n"
    "  kalmora --airfoil PROFIL.dat...               cm0 und a0 aus Profildateien\n"
    "  kalmora --drawing MODELL.dam|.kalmora -o BILD.png|BILD.svg\n"
    "                                                Grundriss als Bild\n"
    "  kalmora --pdf AUSGABE.pdf MODELL.dam|.kalmora Ergebnisseite als PDF\n"
    "  kalmora --plan PLAN.pdf|PLAN.svg|PLAN.dxf MODELL.dam|.kalmora\n"
    "          [--paper A4|A3|Letter]                Bauplan im Maßstab 1:1\n"
    "  kalmora --ribs RIPPEN.dxf|RIPPEN.svg|RIPPEN.pdf MODELL.dam|.kalmora\n"
    "          [--sheet A4|A3|BxH] [--dxf r12|r2000] [--build BAUDATEN.json]\n"
    "                                                Rippenschablonen (Schneidedatei, PDF 1:1)\n"
    "  kalmora --cores ORDNER MODELL.dam|.kalmora [--build BAUDATEN.json]\n"
    "                                                Profilpaare für Styroporkerne\n"
    "  kalmora --avl DECK.avl MODELL.dam|.kalmora [--build BAUDATEN.json]\n"
    "                                                Eingabedatei für AVL, Profile daneben\n"
    "  kalmora --xflr5 FLUGZEUG.xml MODELL.dam|.kalmora [--build BAUDATEN.json]\n"
    "                                                Flugzeugdatei für XFLR5, Profile daneben\n"
    "  Jede Betriebsart nimmt --lang de|en (Sprache der Texte).\n"
    "\n"
    "Rückgabewerte: 0 Erfolg, 1 eine Datei oder eine Rechnung ist fehlgeschlagen,\n"
    "2 falscher Aufruf oder keine Anzeige für das Programmfenster.";

// The options in the order --help lists them. Value options take exactly one
// value per occurrence; an occurrence without a value (or with an empty one)
// is caught after parsing, where the message can name the option.
struct Parser {
    // The texts are translated while the object is built; a Parser made before setLanguage keeps
    // the earlier language.
    CLI::App app{tr(kDescription), "kalmora"};
    // These pointers refer to options that app owns, so they are valid as long as the Parser lives
    // and must not be deleted.
    CLI::Option* help = nullptr;
    CLI::Option* version = nullptr;
    CLI::Option* report = nullptr;
    CLI::Option* json = nullptr;
    CLI::Option* range = nullptr;
    CLI::Option* airfoil = nullptr;
    CLI::Option* drawing = nullptr;
    CLI::Option* output = nullptr;
    CLI::Option* pdf = nullptr;
    CLI::Option* plan = nullptr;
    CLI::Option* paper = nullptr;
    CLI::Option* tailTrue = nullptr;
    CLI::Option* ribs = nullptr;
    CLI::Option* cores = nullptr;
    CLI::Option* sheet = nullptr;
    CLI::Option* dxf = nullptr;
    CLI::Option* build = nullptr;
    CLI::Option* avl = nullptr;
    CLI::Option* xflr5 = nullptr;
    CLI::Option* lang = nullptr;
    // CLI11 keeps a reference to this vector and fills it during parsing, so it has to stay in
    // place next to app.
    std::vector<std::string> files;

    Parser() {
        auto f = app.get_formatter();
        f->label("Usage", tr("Aufruf"));
        f->label("OPTIONS", tr("OPTIONEN"));
        f->label("Positionals", tr("Argumente"));
        f->column_width(28);
        // Has to come before the options are added: CLI11 copies these defaults into an option
        // when it is created.
        app.option_defaults()->group(tr("Optionen"));
        app.allow_extras(true); // unknown options are reported below, in German
        // "/x.dam" is a file name on every system, never an option.
        app.allow_windows_style_options(false);
        // Takes away CLI11's own help flag, which would end parsing with an exception. The -h
        // added next is an ordinary flag that parse looks up by its count.
        app.set_help_flag();
        help = flag("-h,--help", "Zeigt diese Hilfe.");
        // The empty group keeps this option out of the help listing while it still works.
        app.add_flag("--help-all")->description(tr("Wie --help."))->group("");
        version = flag("-v,--version", "Zeigt die Versionsnummer.");
        report = flag("--report", "Rechnet die Modelle ohne Fenster und gibt die Ergebnisse aus.");
        json = flag("--json", "Mit --report: ein JSON-Objekt je Modell und Zeile.");
        range =
            value("--range", "R", "Mit --report: ca-Bereich ab 0.1, 0.5 oder 1.2 (Vorgabe 0.1).");
        airfoil = value("--airfoil", "PROFIL",
                        "Allein: wertet Profildateien aus. Mit --report: Profildatei laden wie "
                        "\"Profildatei\".");
        drawing = value("--drawing", "MODELL", "Zeichnet den Grundriss des Modells.");
        // The endings are inserted before value() calls tr, so tr receives the finished sentence
        // and not a pattern.
        output =
            value("-o,--output", "DATEI",
                  "Mit --drawing: Ausgabedatei (" + OutputEndingsText(output_use::Picture) + ").");
        pdf = value("--pdf", "AUSGABE", "Schreibt die Ergebnisseite als PDF.");
        plan = value("--plan", "AUSGABE",
                     "Schreibt den Bauplan im Maßstab 1:1 (" + OutputEndingsText(output_use::Plan) +
                         ").");
        paper =
            value("--paper", "FORMAT", "Mit --plan: Papierformat A4, A3 oder Letter (Vorgabe A4).");
        tailTrue = flag("--plan-tail-true", "Mit --plan: das Höhenleitwerk im wahren Abstand "
                                            "hinter dem Flügel (sonst daneben, wo das Blätter "
                                            "spart).");
        ribs = value("--ribs", "AUSGABE",
                     "Schreibt alle Rippen auf Blätter verteilt als Schneidedatei (" +
                         OutputEndingsText(output_use::RibSheet) + ").");
        cores = value("--cores", "ORDNER",
                      "Schreibt je Trapez ein Profilpaar für den Heißdrahtschnitt in den Ordner.");
        sheet = value("--sheet", "FORMAT",
                      "Mit --ribs: Blatt A4, A3 oder BREITExHÖHE in mm (Vorgabe A4 quer, bei "
                      ".pdf eine A4-Seite).");
        dxf = value("--dxf", "VERSION", "Mit --ribs und .dxf: r12 oder r2000 (Vorgabe r2000).");
        build = value("--build", "BAUDATEN",
                      "Mit --ribs, --cores, --avl und --xflr5: Baudaten als JSON (Profildateien, "
                      "Rippenabstand, "
                      "Beplankung, Holme).");
        avl = value("--avl", "DECK",
                    "Schreibt das Modell als Eingabedatei für AVL (.avl), die Profile daneben.");
        xflr5 = value("--xflr5", "FLUGZEUG",
                      "Schreibt das Modell als Flugzeugdatei für XFLR5 (.xml), die Profile "
                      "daneben.");
        lang = value("--lang", "SPRACHE", "Sprache der Texte: de oder en.");
        // A name without dashes makes this the positional argument: it collects the words that are
        // neither options nor values of options.
        app.add_option(tr("DATEI"), files, tr("Modell- oder Profildateien."))
            ->option_text("...")
            ->group(tr("Argumente"));
    }

    // With the override disabled, a call such as --json=5 is a parse error, which germanText
    // recognises, instead of silently setting the flag.
    CLI::Option* flag(const char* names, const char* text) {
        return app.add_flag(names)->description(tr(text))->disable_flag_override();
    }
    // One occurrence takes at most one word: in "--airfoil a.dat b.dat" the option gets a.dat, and
    // b.dat lands in files. The minimum of zero lets a missing value pass the parser so that
    // values() can report it. TakeAll keeps repeated occurrences apart, which --airfoil needs and
    // single() uses to refuse a second one.
    CLI::Option* value(const char* names, const char* valueName, const std::string& text) {
        return app.add_option(names)
            ->description(tr(text))
            ->expected(0, 1)
            ->allow_extra_args(false)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
            ->option_text(tr(valueName));
    }
};

// Throws in every case, so the checks below carry on without a return or an else. The text stays
// German here; parseOrReport translates it when it prints it.
[[noreturn]] void usage(const std::string& text) {
    throw UsageError(text);
}

std::string shown(std::string_view arg) {
    return VisibleText(arg);
}

// The option as the messages name it: -o as the user types it.
std::string nameOf(const CLI::Option* o) {
    return o->get_name() == "--output" ? "-o" : o->get_name();
}

// The values of a value option; each occurrence must carry a non-empty value.
std::vector<std::string> values(const CLI::Option* o) {
    // Call this for an option that was given: an absent one has no results and would be reported
    // as lacking its value. single() and the --airfoil line in parse test the count first.
    const std::vector<std::string>& r = o->results();
    if (o->count() > r.size() || r.size() == 0 ||
        std::any_of(r.begin(), r.end(), [](const std::string& v) { return v.empty(); }))
        usage(nameOf(o) + " braucht einen Wert");
    return r;
}

// The one value of an option that may be given once.
std::string single(const CLI::Option* o) {
    // An absent option gives an empty string. As values() refuses empty values, an empty result
    // means "not given", and parse relies on that when it tests fields with empty().
    if (o->count() == 0) return {};
    const std::vector<std::string> v = values(o);
    if (v.size() > 1) usage(nameOf(o) + " ist mehrfach angegeben");
    return v.front();
}

// The comparison is exact, including case: "a4" is not accepted for "A4".
bool oneOf(const std::string& v, std::initializer_list<const char*> allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return v == a; });
}

// An output never takes the place of an input of the same call, nor a name
// only inputs have: the run would overwrite the model it reads.
void refuseInputAsOutput(const std::string& output, const std::vector<std::string>& inputs) {
    // The inputs include the --build file where one is given, not just the model.
    for (const std::string& input : inputs)
        if (SameFile(output, input))
            usage("die Ausgabedatei ist zugleich eine Eingabedatei: " + shown(output));
    if (HasInputEnding(output))
        usage("die Ausgabedatei darf nicht auf .dam, .kalmora oder .dat enden");
}

[[noreturn]] void wrongEnding(unsigned uses) {
    usage("die Ausgabedatei muss auf " + OutputEndingsText(uses) + " enden");
}

// The German text of an error CLI11 found itself: an option given twice, or a
// flag given a value.
std::string germanText(const CLI::ParseError& e) {
    // Works on the wording of CLI11's messages, so a change of that wording ends in the general
    // text at the bottom. A message that starts with "json " and contains "flag override" becomes
    // "--json nimmt keinen Wert"; one that starts with a dash is cut at its first colon to get the
    // option's name.
    const std::string what = e.what();
    const std::size_t colon = what.find(':');
    if (what.find("flag override") != std::string::npos)
        return "--" + what.substr(0, what.find(' ')) + " nimmt keinen Wert";
    if (what.rfind("-", 0) == 0 && colon != std::string::npos)
        return what.substr(0, colon) + " ist mehrfach angegeben";
    return "falscher Aufruf";
}

} // namespace

// The order of the steps decides which mistake is reported. Help and version are answered before
// unknown options are looked at, so "--help --foo" shows the help, whereas an error from the
// parser itself or an empty "--range=" still comes first. Only after the mode is fixed can the
// options and files be tested against it.
CommandLine parse(int argc, const char* const* argv) {
    Parser p;
    // "--range=" is an empty value; the parser would take the next argument.
    for (int i = 1; i < argc && std::string_view(argv[i]) != "--"; ++i) {
        const std::string_view arg = argv[i];
        // The length test passes over a bare "--=", which names no option.
        if (arg.size() > 3 && arg.starts_with("--") && arg.ends_with("=")) {
            const CLI::Option* o =
                p.app.get_option_no_throw(std::string(arg.substr(0, arg.size() - 1)));
            // Flags have a maximum of zero and are left to the parser; a name not known here gives
            // a null pointer and turns up among the remaining words.
            if (o && o->get_expected_max() > 0) usage(nameOf(o) + " braucht einen Wert");
        }
    }
    try {
        p.app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        usage(germanText(e));
    }
    CommandLine line;
    if (p.help->count() > 0 || p.app.get_option("--help-all")->count() > 0) {
        line.mode = Mode::Help;
        return line;
    }
    if (p.version->count() > 0) {
        line.mode = Mode::Version;
        return line;
    }
    // allow_extras lets unknown options through the parser, and they are collected here. The "--"
    // separator may be among them and is no mistake.
    for (const std::string& r : p.app.remaining())
        if (r != "--") usage("unbekannte Option: " + shown(r));

    line.files = p.files;
    line.json = p.json->count() > 0;
    line.range = single(p.range);
    // The one value option that may be repeated; the others go through single().
    if (p.airfoil->count() > 0) line.airfoils = values(p.airfoil);
    line.drawing = single(p.drawing);
    line.output = single(p.output);
    line.pdf = single(p.pdf);
    line.plan = single(p.plan);
    line.lang = single(p.lang);
    line.ribs = single(p.ribs);
    line.cores = single(p.cores);
    line.sheet = single(p.sheet);
    line.dxf = single(p.dxf);
    line.build = single(p.build);
    line.avl = single(p.avl);
    line.xflr5 = single(p.xflr5);
    // Held in a local variable so that line.paper keeps its own default unless a valid format is
    // given.
    const std::string paper = single(p.paper);

    // At most one mode.
    std::vector<std::string> modes;
    // The modes are listed in this fixed order, not in the order typed: "--plan a.pdf --pdf b.pdf"
    // is reported as --pdf and --plan. --airfoil is missing because it is also an option of
    // --report; the check after the list deals with it.
    if (p.report->count() > 0) modes.push_back("--report");
    if (p.drawing->count() > 0) modes.push_back("--drawing");
    if (p.pdf->count() > 0) modes.push_back("--pdf");
    if (p.plan->count() > 0) modes.push_back("--plan");
    if (p.ribs->count() > 0) modes.push_back("--ribs");
    if (p.cores->count() > 0) modes.push_back("--cores");
    if (p.avl->count() > 0) modes.push_back("--avl");
    if (p.xflr5->count() > 0) modes.push_back("--xflr5");
    if (modes.size() > 1) usage(modes[0] + " und " + modes[1] + " schließen einander aus");
    if (!modes.empty() && modes[0] != "--report" && !line.airfoils.empty())
        usage("--airfoil und " + modes[0] + " schließen einander aus");

    // The last branch takes whatever is left as Cores, so a mode added to the list above needs a
    // branch of its own here.
    if (modes.empty())
        line.mode = line.airfoils.empty() ? Mode::Window : Mode::Airfoil;
    else if (modes[0] == "--report")
        line.mode = Mode::Report;
    else if (modes[0] == "--drawing")
        line.mode = Mode::Drawing;
    else if (modes[0] == "--pdf")
        line.mode = Mode::Pdf;
    else if (modes[0] == "--plan")
        line.mode = Mode::Plan;
    else if (modes[0] == "--ribs")
        line.mode = Mode::Ribs;
    else if (modes[0] == "--avl")
        line.mode = Mode::Avl;
    else if (modes[0] == "--xflr5")
        line.mode = Mode::Xflr5;
    else
        line.mode = Mode::Cores;

    // Options that belong to one mode.
    if (line.json && line.mode != Mode::Report) usage("--json gilt nur mit --report");
    if (!line.range.empty() && line.mode != Mode::Report) usage("--range gilt nur mit --report");
    if (p.output->count() > 0 && line.mode != Mode::Drawing) usage("-o gilt nur mit --drawing");
    if (p.paper->count() > 0 && line.mode != Mode::Plan) usage("--paper gilt nur mit --plan");
    if (p.tailTrue->count() > 0 && line.mode != Mode::Plan)
        usage("--plan-tail-true gilt nur mit --plan");
    line.planTailTrue = p.tailTrue->count() > 0;
    if (p.sheet->count() > 0 && line.mode != Mode::Ribs) usage("--sheet gilt nur mit --ribs");
    // Needs the ending as well as the mode: --ribs with an .svg or .pdf output refuses --dxf.
    if (p.dxf->count() > 0 && (line.mode != Mode::Ribs || FileEnding(line.ribs) != "dxf"))
        usage("--dxf gilt nur mit --ribs und einer .dxf-Datei");
    if (p.build->count() > 0 && line.mode != Mode::Ribs && line.mode != Mode::Cores &&
        line.mode != Mode::Avl && line.mode != Mode::Xflr5)
        usage("--build gilt nur mit --ribs, --cores, --avl und --xflr5");

    // Values out of their set.
    if (!line.range.empty() && !oneOf(line.range, {"0.1", "0.5", "1.2"}))
        usage("--range erwartet 0.1, 0.5 oder 1.2");
    if (!paper.empty()) {
        if (!oneOf(paper, {"A4", "A3", "Letter"})) usage("--paper erwartet A4, A3 oder Letter");
        line.paper = paper;
    }
    if (!line.lang.empty() && !oneOf(line.lang, {"de", "en"})) usage("--lang erwartet de oder en");
    if (!line.dxf.empty() && !oneOf(line.dxf, {"r12", "r2000"}))
        usage("--dxf erwartet r12 oder r2000");
    // The parsed size is used just for this test; line.sheet keeps the text as typed.
    if (!line.sheet.empty() && !ribs::ParseSheet(line.sheet))
        usage("--sheet erwartet A4, A3 oder BREITExHÖHE in mm (etwa 600x400)");

    // The files each mode takes.
    const std::size_t n = line.files.size();
    // Names the first file beyond the `keep` allowed ones: with three files and keep = 1 it
    // reports files[1]. There must be more than `keep` files. It always ends in usage(), so it
    // does not return.
    const auto surplus = [&](std::size_t keep) {
        usage("überzählige Datei: " + shown(line.files[keep]));
    };
    switch (line.mode) {
    case Mode::Window:
        // No file at all is fine here: the window then opens without a model.
        if (n > 1) usage("höchstens eine Modelldatei");
        break;
    case Mode::Report:
        if (n == 0) usage("--report braucht mindestens eine Modelldatei");
        // runHeadless passes on only the first airfoil, so a second one is refused here instead of
        // being dropped.
        if (line.airfoils.size() > 1) usage("--report nimmt nur eine Profildatei (--airfoil)");
        break;
    case Mode::Airfoil:
        // Files after the first are positional words to the parser and join the option's values
        // here. The values come first: "b.dat --airfoil a.dat" is evaluated as a.dat, then b.dat.
        line.airfoils.insert(line.airfoils.end(), line.files.begin(), line.files.end());
        line.files.clear();
        break;
    case Mode::Drawing:
        if (line.output.empty()) usage("--drawing braucht -o BILD.png|BILD.svg");
        if (!TakesOutputName(output_use::Picture, line.output)) wrongEnding(output_use::Picture);
        // The model is the value of --drawing itself, so any positional file is one too many.
        if (n > 0) surplus(0);
        refuseInputAsOutput(line.output, {line.drawing});
        break;
    case Mode::Pdf:
        // Both branches throw, so past this line there is exactly one file. The files[0] in the
        // modes below and the front() in RibOptionsOf and runHeadless depend on this check.
        if (n != 1) n == 0 ? usage("--pdf braucht genau eine Modelldatei") : surplus(1);
        refuseInputAsOutput(line.pdf, line.files);
        break;
    case Mode::Plan:
        if (!TakesOutputName(output_use::Plan, line.plan)) wrongEnding(output_use::Plan);
        if (n != 1) n == 0 ? usage("--plan braucht genau eine Modelldatei") : surplus(1);
        refuseInputAsOutput(line.plan, line.files);
        break;
    case Mode::Ribs:
        if (!TakesOutputName(output_use::RibSheet, line.ribs)) wrongEnding(output_use::RibSheet);
        if (n != 1) n == 0 ? usage("--ribs braucht genau eine Modelldatei") : surplus(1);
        // The build file is read in the same run, so it is guarded against being overwritten just
        // like the model.
        refuseInputAsOutput(line.ribs, line.build.empty()
                                           ? std::vector<std::string>{line.files[0]}
                                           : std::vector<std::string>{line.files[0], line.build});
        break;
    case Mode::Cores:
        // The target is a folder, so neither the ending nor the comparison with the inputs
        // applies.
        if (n != 1) n == 0 ? usage("--cores braucht genau eine Modelldatei") : surplus(1);
        break;
    case Mode::Avl:
    case Mode::Xflr5: {
        // Both analysis programs follow the same rules and differ in the option's name, the output
        // field and the permitted endings.
        const bool avl = line.mode == Mode::Avl;
        const unsigned use = avl ? output_use::Avl : output_use::Xflr5;
        const std::string& output = avl ? line.avl : line.xflr5;
        if (!TakesOutputName(use, output)) wrongEnding(use);
        if (n != 1)
            n == 0
                ? usage(std::string(avl ? "--avl" : "--xflr5") + " braucht genau eine Modelldatei")
                : surplus(1);
        refuseInputAsOutput(output, line.build.empty()
                                        ? std::vector<std::string>{line.files[0]}
                                        : std::vector<std::string>{line.files[0], line.build});
        break;
    }
    // parse has already returned for these two.
    case Mode::Help:
    case Mode::Version:
        break;
    }
    return line;
}

// Builds a fresh Parser, so the help appears in the language set at the time of the call.
std::string helpText() {
    Parser p;
    return p.app.help();
}

std::string versionText() {
    return std::string("kalmora ") + KALMORA_VERSION + "\n";
}

// Reads the raw arguments because the language is needed before a Parser exists and before any
// error can be worded. The first --lang counts, in either spelling. It reports no mistakes: a
// repeated or unsuitable value is refused later by parse.
std::optional<Language> languageOption(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--lang" && i + 1 < argc) return parseLanguage(argv[i + 1]);
        if (a.rfind("--lang=", 0) == 0) return parseLanguage(a.substr(7));
    }
    return std::nullopt;
}

// Returns 0 when help or version was printed, 2 after a usage error, and -1 when `line` holds a
// mode still to be run. After a usage error `line` is as the caller passed it, because the
// assignment did not take place.
int parseOrReport(int argc, const char* const* argv, CommandLine& line, std::ostream& out,
                  std::ostream& err) {
    // Every text from here on, the usage errors too, in the language asked for.
    setLanguage(languageOption(argc, argv).value_or(systemLanguage()));
    try {
        line = parse(argc, argv);
    } catch (const UsageError& e) {
        err << "kalmora: " << tr(e.what()) << " " << tr("(siehe kalmora --help)") << "\n";
        return 2;
    }
    if (line.mode == Mode::Help) {
        out << helpText();
        return 0;
    }
    if (line.mode == Mode::Version) {
        out << versionText();
        return 0;
    }
    return -1;
}

#ifdef _WIN32
// Looks beside this program first, then in installedFolder below it. The result holds either the
// path or the reason why there is none. `self` is the program's own path, and its last separator,
// of either kind, is used again in the candidates.
GuiProgram FindGuiProgram(const std::string& self, const std::string& installedFolder) {
    const std::size_t slash = self.find_last_of("\\/");
    // Without a separator the folder is unknown, and a bare file name would be looked up in the
    // current folder.
    if (slash == std::string::npos)
        return {{},
                tr("der Ort dieses Programms lässt sich nicht feststellen (" + VisibleText(self) +
                   ": " + FileErrorText(ENOENT) + "); kalmora-gui wird nur neben ihm gesucht")};
    const std::string folder = self.substr(0, slash);
    const char separator = self[slash];
    for (const std::string& candidate :
         {folder + separator + "kalmora-gui.exe",
          folder + separator + installedFolder + separator + "kalmora-gui.exe"}) {
        if (IsRunnable(candidate)) return {candidate, {}};
    }
    return {{}, tr("das Programmfenster (kalmora-gui) ist nicht installiert")};
}

#else
// Here `self` is read as a symbolic link to the program, as /proc/self/exe is on Linux; the path
// of a regular file makes read_symlink fail. The search order and the result are the same as on
// Windows.
GuiProgram FindGuiProgram(const std::string& self, const std::string& installedFolder) {
    std::error_code ec;
    const std::string exe = BytesFromPath(std::filesystem::read_symlink(PathFromBytes(self), ec));
    // Stays 0 when the link was read but its target is not an absolute path; the message then uses
    // EINVAL.
    const int err = ec ? ec.value() : 0;
    const std::size_t slash = exe.rfind('/');
    if (ec || exe.empty() || slash == std::string::npos || exe.front() != '/')
        // No other folder is trusted in its place: the current one may hold anything.
        return {{},
                tr("der Ort dieses Programms lässt sich nicht feststellen (" + VisibleText(self) +
                   ": " + FileErrorText(err != 0 ? err : EINVAL) +
                   "); kalmora-gui wird nur neben ihm gesucht")};
    // For a program directly in the root the folder is empty, and the first candidate is still
    // right: "/kalmora-gui".
    const std::string folder = exe.substr(0, slash);
    for (const std::string& candidate :
         {folder + "/kalmora-gui", folder + "/" + installedFolder + "/kalmora-gui"})
        if (IsRunnable(candidate)) return {candidate, {}};
    return {{}, tr("das Programmfenster (kalmora-gui) ist nicht installiert")};
}

#endif

// Quotes by the rules with which Windows programs usually split their command line: a backslash is
// literal unless a quote follows. An argument without blanks or quotes therefore stays unchanged
// even with backslashes in it, while an empty one becomes "" so that it is not lost.
std::string QuoteWindowsArgument(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    // Counts backslashes held back until the next character shows what they mean. Two before a
    // quote become 2 * 2 + 1 = 5 and then the quote; two before a letter stay two.
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    // Before the closing quote, too.
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

// Meant for Ribs, Cores, Avl and Xflr5; any other mode would get the cores folder as its output.
// Needs a model in line.files, which parse ensures for these four.
cli::RibOptions RibOptionsOf(const CommandLine& line) {
    cli::RibOptions o;
    o.output = line.mode == Mode::Ribs    ? line.ribs
               : line.mode == Mode::Avl   ? line.avl
               : line.mode == Mode::Xflr5 ? line.xflr5
                                          : line.cores;
    o.model = line.files.front();
    o.sheet = line.sheet;
    o.dxf = line.dxf;
    o.build = line.build;
    return o;
}

// Expects a line that parse has checked, since it takes the first file without testing for one.
// Returns the exit status of the run, or -1 for a mode it does not handle, such as Window or
// Drawing.
int runHeadless(const CommandLine& line, std::ostream& out, std::ostream& err) {
    if (line.mode == Mode::Airfoil) return cli::runAirfoil(line.airfoils, out, err);
    if (line.mode == Mode::Avl || line.mode == Mode::Xflr5)
        return cli::runAnalysisExport(RibOptionsOf(line),
                                      line.mode == Mode::Avl ? output_use::Avl : output_use::Xflr5,
                                      out, err);
    if (line.mode == Mode::Ribs || line.mode == Mode::Cores) {
        const cli::RibOptions o = RibOptionsOf(line);
        return line.mode == Mode::Ribs ? cli::runRibs(o, out, err) : cli::runCores(o, out, err);
    }
    if (line.mode == Mode::Pdf || line.mode == Mode::Plan) {
        cli::PageOptions o;
        o.output = line.mode == Mode::Pdf ? line.pdf : line.plan;
        o.model = line.files.front();
        // A4 steps in when the text is not a known paper size.
        o.paper = ParsePaperSize(line.paper).value_or(PaperSize::A4);
        o.tailAtTrueDistance = line.planTailTrue;
        return line.mode == Mode::Pdf ? cli::runPdf(o, err) : cli::runPlan(o, err);
    }
    if (line.mode != Mode::Report) return -1;
    cli::ReportOptions options;
    options.modelFiles = line.files;
    options.range = line.range;
    // An empty airfoil in the options means that no --airfoil was given.
    if (!line.airfoils.empty()) options.airfoil = line.airfoils.front();
    options.json = line.json;
    return cli::runReport(options, out, err);
}

} // namespace kalmora::cmdline
