// The command line both executables parse: what each mode takes, and every
// wrong use refused as a usage error (exit status 2, one German line).
#include "app/cli/command_line.h"
#include "app/i18n.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#ifndef _WIN32 // the launcher run through the shell
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <utility>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

using namespace kalmora::cmdline;

namespace {

// Builds an argument vector as main would receive it, with "kalmora" as argv[0]. The pointers in
// argv refer to the buffers of strings in the same object, so a copied Args would still point into
// the source's strings and dangle once the source is gone.
struct Args {
    explicit Args(std::initializer_list<std::string> list) : strings{"kalmora"} {
        // All strings go in before the first c_str() is taken. Growing the vector afterwards could
        // move its elements, and a short string may keep its characters inside the object itself,
        // so pointers collected earlier would dangle.
        strings.insert(strings.end(), list.begin(), list.end());
        for (const std::string& s : strings) argv.push_back(s.c_str());
    }
    std::vector<std::string> strings;
    // Unlike the argv of main, this array has no null pointer at its end; a reader has to stop at
    // argc.
    std::vector<const char*> argv;
    // Counts the program name too: Args({"-v"}) gives 2.
    int argc() const { return static_cast<int>(argv.size()); }
};

// Parses one command line; a wrong use leaves as the exception that parse throws. The Args object
// dies on return while callers go on reading the result, so the fields of CommandLine have to own
// their text rather than point into argv.
CommandLine parseArgs(std::initializer_list<std::string> list) {
    Args a(list);
    return parse(a.argc(), a.argv.data());
}

// One refused command line. args leaves out the program name, and message is only the middle of
// the error line, because the test adds the prefix and the hint at --help. name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CommandLineUsage : public ::testing::TestWithParam<UsageCase> {};

// Goes through parseOrReport, which turns a usage error into a status and a text, where parse
// would throw. The whole error text is compared, so a second line or a missing line break fails as
// well.
TEST_P(CommandLineUsage, IsRefusedWithStatusTwoAndOneGermanLine) {
    std::vector<const char*> argv{"kalmora"};
    // The pointers refer to the strings of the test parameter, which outlives the call, so no
    // copies are needed here.
    for (const std::string& s : GetParam().args) argv.push_back(s.c_str());
    CommandLine line;
    std::ostringstream out, err;
    EXPECT_EQ(parseOrReport(static_cast<int>(argv.size()), argv.data(), line, out, err), 2);
    // Standard output must stay empty, so that a script reading results from it never takes an
    // error for one.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              std::string("kalmora: ") + GetParam().message + " (siehe kalmora --help)\n");
}

// Several rows pin which check speaks first. Two modes are named in a fixed order, not as typed:
// --pdf before --drawing still reads "--drawing und --pdf". v.dam over v.dam reports the identical
// file, not the forbidden ending, while anderes.DAM shows that endings are compared without regard
// to case. 0x600x400 is refused although it could be read as hexadecimal 0x600 by 400, and
// 1e-300x500 although its width is a number above zero. Control bytes in an unknown option come
// back escaped, so they cannot act on the terminal.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineUsage,
    ::testing::Values(
        UsageCase{"ReportWithPdf",
                  {"--report", "m.dam", "--pdf", "x.pdf"},
                  "--report und --pdf schließen einander aus"},
        UsageCase{"PdfWithDrawing",
                  {"--pdf", "y.pdf", "--drawing", "m.dam", "-o", "z.png"},
                  "--drawing und --pdf schließen einander aus"},
        UsageCase{"PlanWithReport",
                  {"--plan", "p.pdf", "--report", "m.dam"},
                  "--report und --plan schließen einander aus"},
        UsageCase{"AirfoilWithDrawing",
                  {"--airfoil", "a.dat", "--drawing", "m.dam", "-o", "z.png"},
                  "--airfoil und --drawing schließen einander aus"},
        UsageCase{"DrawingWithSurplusFile",
                  {"--drawing", "m.dam", "-o", "z.png", "extra.dam"},
                  "überzählige Datei: extra.dam"},
        UsageCase{
            "PdfWithTwoModels", {"--pdf", "x.pdf", "a.dam", "b.dam"}, "überzählige Datei: b.dam"},
        UsageCase{
            "PlanWithTwoModels", {"--plan", "p.svg", "a.dam", "b.dam"}, "überzählige Datei: b.dam"},
        UsageCase{"WindowWithTwoModels", {"a.dam", "b.dam"}, "höchstens eine Modelldatei"},
        UsageCase{"UnknownOption", {"--frobnicate", "m.dam"}, "unbekannte Option: --frobnicate"},
        UsageCase{"UnknownShortOption", {"-x"}, "unbekannte Option: -x"},
        UsageCase{
            "UnknownOptionShownEscaped", {"--\x1b]0;x\a"}, "unbekannte Option: --\\x1b]0;x\\x07"},
        UsageCase{
            "MissingRangeValue", {"--report", "m.dam", "--range"}, "--range braucht einen Wert"},
        UsageCase{
            "EmptyRangeValue", {"--report", "--range", "", "m.dam"}, "--range braucht einen Wert"},
        UsageCase{"EmptyRangeAfterEquals",
                  {"--report", "--range=", "m.dam"},
                  "--range braucht einen Wert"},
        UsageCase{"MissingAirfoilValue", {"--airfoil"}, "--airfoil braucht einen Wert"},
        UsageCase{"EmptyAirfoilValue", {"--airfoil", "", "a.dat"}, "--airfoil braucht einen Wert"},
        UsageCase{"MissingPdfValue", {"--pdf"}, "--pdf braucht einen Wert"},
        UsageCase{"MissingOutputValue", {"--drawing", "m.dam", "-o"}, "-o braucht einen Wert"},
        UsageCase{"RangeTwice",
                  {"--report", "m.dam", "--range", "0.1", "--range", "0.5"},
                  "--range ist mehrfach angegeben"},
        UsageCase{"RangeOutOfSet",
                  {"--report", "m.dam", "--range", "0.3"},
                  "--range erwartet 0.1, 0.5 oder 1.2"},
        UsageCase{
            "RangeWithoutReport", {"--range", "0.5", "m.dam"}, "--range gilt nur mit --report"},
        UsageCase{
            "JsonWithoutReport", {"--json", "--airfoil", "a.dat"}, "--json gilt nur mit --report"},
        UsageCase{"OutputWithoutDrawing",
                  {"--pdf", "x.pdf", "m.dam", "-o", "z.png"},
                  "-o gilt nur mit --drawing"},
        UsageCase{"PaperWithoutPlan",
                  {"--pdf", "x.pdf", "m.dam", "--paper", "A3"},
                  "--paper gilt nur mit --plan"},
        UsageCase{"PaperOutOfSet",
                  {"--plan", "p.pdf", "m.dam", "--paper", "A5"},
                  "--paper erwartet A4, A3 oder Letter"},
        UsageCase{"PlanTailTrueWithoutPlan",
                  {"--pdf", "x.pdf", "m.dam", "--plan-tail-true"},
                  "--plan-tail-true gilt nur mit --plan"},
        UsageCase{"LangOutOfSet", {"--lang", "fr"}, "--lang erwartet de oder en"},
        UsageCase{
            "ReportWithoutModel", {"--report"}, "--report braucht mindestens eine Modelldatei"},
        UsageCase{"ReportWithTwoAirfoils",
                  {"--report", "m.dam", "--airfoil", "a", "--airfoil", "b"},
                  "--report nimmt nur eine Profildatei (--airfoil)"},
        UsageCase{"DrawingWithoutOutput",
                  {"--drawing", "m.dam"},
                  "--drawing braucht -o BILD.png|BILD.svg"},
        UsageCase{"DrawingToJpeg",
                  {"--drawing", "m.dam", "-o", "z.jpg"},
                  "die Ausgabedatei muss auf .png oder .svg enden"},
        UsageCase{"PdfWithoutModel", {"--pdf", "x.pdf"}, "--pdf braucht genau eine Modelldatei"},
        UsageCase{"PlanWithoutModel", {"--plan", "p.dxf"}, "--plan braucht genau eine Modelldatei"},
        UsageCase{"PlanToPng",
                  {"--plan", "p.png", "m.dam"},
                  "die Ausgabedatei muss auf .pdf, .svg oder .dxf enden"},
        UsageCase{"RibsToPng",
                  {"--ribs", "r.png", "m.dam"},
                  "die Ausgabedatei muss auf .pdf, .svg oder .dxf enden"},
        UsageCase{"RibsWithoutModel", {"--ribs", "r.svg"}, "--ribs braucht genau eine Modelldatei"},
        UsageCase{"RibsWithPlan",
                  {"--ribs", "r.svg", "--plan", "p.pdf", "m.dam"},
                  "--plan und --ribs schließen einander aus"},
        UsageCase{"SheetOutOfSet",
                  {"--ribs", "r.svg", "m.dam", "--sheet", "A5"},
                  "--sheet erwartet A4, A3 oder BREITExHÖHE in mm (etwa 600x400)"},
        UsageCase{"SheetWithoutSize",
                  {"--ribs", "r.svg", "m.dam", "--sheet", "600x"},
                  "--sheet erwartet A4, A3 oder BREITExHÖHE in mm (etwa 600x400)"},
        UsageCase{"SheetOfNoSize",
                  {"--ribs", "r.svg", "m.dam", "--sheet", "1e-300x500"},
                  "--sheet erwartet A4, A3 oder BREITExHÖHE in mm (etwa 600x400)"},
        UsageCase{"SheetOfHexadecimalSize",
                  {"--ribs", "r.svg", "m.dam", "--sheet", "0x600x400"},
                  "--sheet erwartet A4, A3 oder BREITExHÖHE in mm (etwa 600x400)"},
        UsageCase{"SheetWithTwoPoints",
                  {"--ribs", "r.svg", "m.dam", "--sheet", "6.0.0x400"},
                  "--sheet erwartet A4, A3 oder BREITExHÖHE in mm (etwa 600x400)"},
        UsageCase{"SheetWithoutRibs",
                  {"--cores", "kerne", "m.dam", "--sheet", "A3"},
                  "--sheet gilt nur mit --ribs"},
        UsageCase{"DxfVersionForSvg",
                  {"--ribs", "r.svg", "m.dam", "--dxf", "r12"},
                  "--dxf gilt nur mit --ribs und einer .dxf-Datei"},
        UsageCase{"DxfVersionOutOfSet",
                  {"--ribs", "r.dxf", "m.dam", "--dxf", "r14"},
                  "--dxf erwartet r12 oder r2000"},
        UsageCase{"BuildWithPlan",
                  {"--plan", "p.pdf", "m.dam", "--build", "b.json"},
                  "--build gilt nur mit --ribs, --cores, --avl und --xflr5"},
        UsageCase{"AvlWithoutModel", {"--avl", "d.avl"}, "--avl braucht genau eine Modelldatei"},
        UsageCase{"AvlToXml", {"--avl", "d.xml", "m.dam"}, "die Ausgabedatei muss auf .avl enden"},
        UsageCase{
            "Xflr5WithoutModel", {"--xflr5", "f.xml"}, "--xflr5 braucht genau eine Modelldatei"},
        UsageCase{
            "Xflr5ToAvl", {"--xflr5", "f.avl", "m.dam"}, "die Ausgabedatei muss auf .xml enden"},
        UsageCase{"AvlWithXflr5",
                  {"--avl", "d.avl", "--xflr5", "f.xml", "m.dam"},
                  "--avl und --xflr5 schließen einander aus"},
        UsageCase{"Xflr5OverTheBuildFile",
                  {"--xflr5", "b.xml", "m.dam", "--build", "b.xml"},
                  "die Ausgabedatei ist zugleich eine Eingabedatei: b.xml"},
        UsageCase{"CoresWithTwoModels",
                  {"--cores", "kerne", "m.dam", "n.dam"},
                  "überzählige Datei: n.dam"},
        UsageCase{"RibsOverTheBuildFile",
                  {"--ribs", "b.svg", "m.dam", "--build", "b.svg"},
                  "die Ausgabedatei ist zugleich eine Eingabedatei: b.svg"},
        UsageCase{"FlagWithValue", {"--report=1", "m.dam"}, "--report nimmt keinen Wert"},
        // An output never replaces an input of the same call, nor takes an
        // input's ending.
        UsageCase{"PdfOverItsModel",
                  {"--pdf", "v.dam", "v.dam"},
                  "die Ausgabedatei ist zugleich eine Eingabedatei: v.dam"},
        UsageCase{"DrawingOverItsModel",
                  {"--drawing", "m.png", "-o", "./m.png"},
                  "die Ausgabedatei ist zugleich eine Eingabedatei: ./m.png"},
        UsageCase{"PlanOverItsModelByAnotherPath",
                  {"--plan", "a/../m.svg", "m.svg"},
                  "die Ausgabedatei ist zugleich eine Eingabedatei: a/../m.svg"},
        UsageCase{"PdfToAModelName",
                  {"--pdf", "anderes.DAM", "m.dam"},
                  "die Ausgabedatei darf nicht auf .dam, .kalmora oder .dat enden"},
        UsageCase{"PdfToAnAirfoilName",
                  {"--pdf", "profil.dat", "m.dam"},
                  "die Ausgabedatei darf nicht auf .dam, .kalmora oder .dat enden"},
        UsageCase{"PdfToAProjectFileName",
                  {"--pdf", "anderes.kalmora", "m.dam"},
                  "die Ausgabedatei darf nicht auf .dam, .kalmora oder .dat enden"},
        UsageCase{"PdfOverItsProjectFile",
                  {"--pdf", "m.kalmora", "m.kalmora"},
                  "die Ausgabedatei ist zugleich eine Eingabedatei: m.kalmora"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the accepted forms: values after a space, after "=" or attached to a short option, and
// files before or after the options. An unexpected UsageError ends the whole test, so the modes
// after it would go unchecked.
TEST(CommandLine, EachModeTakesItsFilesAndValues) {
    const CommandLine report =
        parseArgs({"--report", "a.dam", "b.dam", "--range=0.5", "--airfoil", "p.dat", "--json"});
    EXPECT_EQ(report.mode, Mode::Report);
    // The model files keep their order, and --range=0.5 after them does not end the list; p.dat
    // belongs to --airfoil and must not turn up here.
    EXPECT_EQ(report.files, (std::vector<std::string>{"a.dam", "b.dam"}));
    EXPECT_EQ(report.range, "0.5");
    EXPECT_EQ(report.airfoils, std::vector<std::string>{"p.dat"});
    EXPECT_TRUE(report.json);

    // The airfoil list: --airfoil values and the files after them, in order.
    const CommandLine airfoil = parseArgs({"--airfoil", "a.dat", "b.dat", "--airfoil=c.dat"});
    EXPECT_EQ(airfoil.mode, Mode::Airfoil);
    // The option's values come first and the loose files follow: c.dat moves ahead of b.dat
    // although it was typed after it. The output order of the airfoil mode depends on this.
    EXPECT_EQ(airfoil.airfoils, (std::vector<std::string>{"a.dat", "c.dat", "b.dat"}));

    // The short option takes its value without a space. The ending .SVG passes the check for .svg,
    // yet the name keeps its spelling, which matters where file names distinguish case.
    const CommandLine drawing = parseArgs({"--drawing", "m.dam", "-oBild.SVG"});
    EXPECT_EQ(drawing.mode, Mode::Drawing);
    EXPECT_EQ(drawing.drawing, "m.dam");
    EXPECT_EQ(drawing.output, "Bild.SVG");

    const CommandLine pdf = parseArgs({"m.dam", "--pdf", "seite.pdf", "--lang", "en"});
    EXPECT_EQ(pdf.mode, Mode::Pdf);
    EXPECT_EQ(pdf.pdf, "seite.pdf");
    // The model stands before the option here, so a file is recognised by not being an option's
    // value, not by its position.
    EXPECT_EQ(pdf.files, std::vector<std::string>{"m.dam"});
    EXPECT_EQ(pdf.lang, "en");

    const CommandLine plan = parseArgs({"--plan", "plan.dxf", "m.dam", "--paper", "Letter"});
    EXPECT_EQ(plan.mode, Mode::Plan);
    EXPECT_EQ(plan.plan, "plan.dxf");
    EXPECT_EQ(plan.paper, "Letter");
    // Without --paper the field already holds A4, so code that uses it needs no case for an empty
    // value.
    EXPECT_EQ(parseArgs({"--plan", "plan.svg", "m.dam"}).paper, "A4");
    EXPECT_FALSE(plan.planTailTrue);
    EXPECT_TRUE(parseArgs({"--plan", "plan.pdf", "m.dam", "--plan-tail-true"}).planTailTrue);

    const CommandLine ribs = parseArgs({"--ribs", "rippen.dxf", "m.dam", "--sheet", "600x400",
                                        "--dxf", "r12", "--build", "b.json"});
    EXPECT_EQ(ribs.mode, Mode::Ribs);
    EXPECT_EQ(ribs.ribs, "rippen.dxf");
    // The sheet size is checked while parsing but kept as the text that was given; whoever uses it
    // has to split it into numbers again.
    EXPECT_EQ(ribs.sheet, "600x400");
    EXPECT_EQ(ribs.dxf, "r12");
    EXPECT_EQ(ribs.build, "b.json");
    const CommandLine cores = parseArgs({"--cores", "kerne", "m.dam"});
    EXPECT_EQ(cores.mode, Mode::Cores);
    EXPECT_EQ(cores.cores, "kerne");
    EXPECT_EQ(cores.files, std::vector<std::string>{"m.dam"});
    const CommandLine avl = parseArgs({"--avl", "deck.AVL", "m.kalmora", "--build", "b.json"});
    EXPECT_EQ(avl.mode, Mode::Avl);
    // RibOptionsOf puts the output of whichever export mode is active into one field: the value of
    // --avl here, that of --xflr5 below. The exports can then share one set of options.
    EXPECT_EQ(RibOptionsOf(avl).output, "deck.AVL");
    EXPECT_EQ(RibOptionsOf(avl).build, "b.json");
    const CommandLine xflr5 = parseArgs({"m.dam", "--xflr5", "flugzeug.xml"});
    EXPECT_EQ(xflr5.mode, Mode::Xflr5);
    EXPECT_EQ(RibOptionsOf(xflr5).output, "flugzeug.xml");
    // The model is the single entry of files; the parser refuses these modes without exactly one,
    // so the conversion can rely on it.
    EXPECT_EQ(RibOptionsOf(xflr5).model, "m.dam");
    // The PDF files are written here, without Qt (a model that is not there
    // says so); only the window and the drawing are handed on to kalmora-gui.
    const auto writtenHere = [](std::initializer_list<std::string> args) {
        std::ostringstream out, err;
        // Status 1 means the mode was taken on here and failed, since the model does not exist; -1
        // would mean it was left to the window program. A missing model thus tells the two apart
        // without a page having to be produced.
        EXPECT_EQ(runHeadless(parseArgs(args), out, err), 1) << *args.begin();
        EXPECT_NE(err.str(), "");
    };
    writtenHere({"--ribs", "rippen.pdf", "fehlt.kalmora"});
    writtenHere({"--pdf", "seite.pdf", "fehlt.dam"});
    writtenHere({"--plan", "plan.pdf", "fehlt.dam"});
    std::ostringstream out, err;
    // -1 is no exit status but the sign that nothing was done here. Both streams must still be
    // empty, because the program that takes over reports for itself.
    EXPECT_EQ(runHeadless(parseArgs({"--drawing", "m.dam", "-o", "bild.png"}), out, err), -1);
    EXPECT_EQ(out.str() + err.str(), "");

    const CommandLine window = parseArgs({"--lang=de", "m.dam"});
    EXPECT_EQ(window.mode, Mode::Window);
    EXPECT_EQ(window.files, std::vector<std::string>{"m.dam"});
    EXPECT_EQ(window.lang, "de");
    // No arguments at all is a valid call and opens the window, not a usage error.
    EXPECT_EQ(parseArgs({}).mode, Mode::Window);
}

// File names reach the file layer as the bytes given: Latin-1, a tab, a leading
// dash after "--".
TEST(CommandLine, FileNamesPassAsBytes) {
    // A lone byte f6 is not valid UTF-8, so any conversion on the way would change or reject the
    // name. When editing such literals, mind that a hex escape swallows every hex digit after it;
    // here the w ends it, as the g does in the next name.
    const std::string latin1 = "M\xf6we.dam";
    EXPECT_EQ(parseArgs({"--report", latin1}).files, std::vector<std::string>{latin1});
    EXPECT_EQ(parseArgs({"--pdf", "S\xe4ge.pdf", "a\tb.dam"}).pdf, "S\xe4ge.pdf");
    // Without the "--" the name would be taken for an option and refused, as -x is in the cases
    // above.
    EXPECT_EQ(parseArgs({"--report", "--", "-m.dam"}).files, std::vector<std::string>{"-m.dam"});
}

#ifndef _WIN32 // links, /proc/self/exe and the POSIX shell
// The same file under another name: a symbolic link, a further hard link.
TEST(CommandLine, AnOutputThatIsTheModelUnderAnotherNameIsRefused) {
    kalmora::testing::TempDir dir;
    const std::string model = dir.write("m.dam", "Modell");
    // The link names end in .pdf and .svg so that they pass the check of the ending; only the
    // comparison with the input file is left to refuse them.
    ASSERT_EQ(::symlink(model.c_str(), dir.path("link.pdf").c_str()), 0);
    // A hard link has no target that could be resolved: both names are equal entries for one file.
    // Comparing resolved paths would miss it, so the files themselves have to be compared.
    ASSERT_EQ(::link(model.c_str(), dir.path("hart.svg").c_str()), 0);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--pdf", dir.path("link.pdf"), model},
          std::vector<std::string>{"--plan", dir.path("hart.svg"), model},
          std::vector<std::string>{"--drawing", model, "-o", dir.path("hart.svg")}}) {
        // The arguments are vectors here, which parseArgs cannot take, so argv is built by hand.
        std::vector<const char*> argv{"kalmora"};
        for (const std::string& s : args) argv.push_back(s.c_str());
        try {
            parse(static_cast<int>(argv.size()), argv.data());
            // Reached only when parse did not throw, which is the failure; args[1] tells which
            // command line was let through, except for --drawing, where it is the model.
            ADD_FAILURE() << args[1];
        } catch (const UsageError& e) {
            // Only the start is compared, since the path that follows differs from case to case.
            EXPECT_TRUE(std::string(e.what()).starts_with(
                "die Ausgabedatei ist zugleich eine Eingabedatei: "))
                << e.what();
        }
    }
    // Another file beside it is fine.
    EXPECT_EQ(parseArgs({"--pdf", dir.path("seite.pdf"), model}).mode, Mode::Pdf);
}
#endif

#ifndef _WIN32 // links, /proc/self/exe and the POSIX shell
// The launcher itself: the model stays as it was, nothing else is written.
TEST(CommandLine, ThePdfOfAModelOverTheModelLeavesItAsItWas) {
    kalmora::testing::TempDir dir;
    // The expected bytes are held in memory, so the comparison at the end does not depend on a
    // file the launcher could have touched.
    const std::string original =
        kalmora::testing::readBytes(std::string(KALMORA_TEST_DATA) + "/output/segler.dam");
    const std::string model = dir.write("v.dam", original);
    // The single quotes keep a temporary path with spaces in one piece for the shell. The error
    // stream goes into a file because std::system hands back only a status.
    const std::string command = std::string(KALMORA_BINARY) + " --pdf '" + model + "' '" + model +
                                "' 2>'" + dir.path("stderr") + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. WEXITSTATUS has a meaning only after a
    // normal exit, so a launcher killed by a signal has to stop the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(kalmora::testing::readBytes(dir.path("stderr")),
              "kalmora: die Ausgabedatei ist zugleich eine Eingabedatei: " + model +
                  " (siehe kalmora --help)\n");
    EXPECT_EQ(kalmora::testing::readBytes(model), original);
    // stderr is the file made by the redirection. With the model as the only other entry, no
    // temporary or half-written PDF was left behind.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"stderr", "v.dam"}));
}
#endif

#ifndef _WIN32 // links, /proc/self/exe and the POSIX shell
// `kalmora` hands the window modes to `kalmora-gui` beside itself (a build
// folder) or in the installed folder relative to it, and to nothing else.
TEST(Launcher, FindsTheWindowProgramOnlyBesideItself) {
    kalmora::testing::TempDir dir;
    const auto make = [&](const std::string& name) {
        std::filesystem::create_directories(std::filesystem::path(dir.path(name)).parent_path());
        dir.write(name, "#!/bin/sh\n");
        std::filesystem::permissions(dir.path(name), std::filesystem::perms::owner_all);
        return dir.path(name);
    };
    const std::string built = make("build/kalmora");
    const std::string builtGui = make("build/kalmora-gui");
    const std::string installed = make("usr/bin/kalmora");
    make("usr/lib/kalmora/kalmora-gui");
    // These links play the part of /proc/self/exe, which is itself a link to the running program.
    // That lets one test place the launcher in several folders without starting it.
    std::filesystem::create_symlink(built, dir.path("self-built"));
    std::filesystem::create_symlink(installed, dir.path("self-installed"));
    // The target does not exist, but the link can still be read: the launcher's place is known and
    // merely holds no window program. That must give another error than a place that cannot be
    // read.
    std::filesystem::create_symlink(dir.path("nirgends/kalmora"), dir.path("self-lost"));

    // Both calls pass the same relative folder. The build folder has the window program right
    // beside the launcher; usr/bin has none, so there the search goes on to ../lib/kalmora.
    EXPECT_EQ(FindGuiProgram(dir.path("self-built"), "../lib/kalmora").path, builtGui);
    // The folder is appended to the launcher's own and not tidied up, so the ".." stays in the
    // expected path.
    EXPECT_EQ(FindGuiProgram(dir.path("self-installed"), "../lib/kalmora").path,
              dir.path("usr/bin/../lib/kalmora/kalmora-gui"));
    const GuiProgram lost = FindGuiProgram(dir.path("self-lost"), "../lib/kalmora");
    EXPECT_EQ(lost.path, "");
    EXPECT_EQ(lost.error, "das Programmfenster (kalmora-gui) ist nicht installiert");
    // Where its own place cannot be read, it refuses rather than look elsewhere.
    const GuiProgram unknown = FindGuiProgram(dir.path("kein-link"), "../lib/kalmora");
    EXPECT_EQ(unknown.path, "");
    EXPECT_EQ(unknown.error, "der Ort dieses Programms lässt sich nicht feststellen (" +
                                 dir.path("kein-link") +
                                 ": Pfad nicht gefunden); kalmora-gui wird nur neben ihm gesucht");
}
#endif

#ifndef _WIN32 // links, /proc/self/exe and the POSIX shell
// The real launcher, alone in a folder, started from a folder that holds a
// planted kalmora-gui: it runs nothing and says so in the language asked for.
TEST(Launcher, NeverRunsAWindowProgramFromTheCurrentFolder) {
    kalmora::testing::TempDir dir;
    std::filesystem::create_directories(dir.path("allein"));
    std::filesystem::create_directories(dir.path("hier"));
    // A copy is needed because the built launcher may have a real window program beside it, which
    // would be found and started.
    std::filesystem::copy_file(KALMORA_BINARY, dir.path("allein/kalmora"));
    // If this script ever ran, it would leave the file gestartet in the current folder, which the
    // command below sets to hier.
    dir.write("hier/kalmora-gui", "#!/bin/sh\ntouch gestartet\n");
    std::filesystem::permissions(dir.path("hier/kalmora-gui"), std::filesystem::perms::owner_all);
    for (const auto& [lang, message] :
         {std::pair<std::string, std::string>{"de", "das Programmfenster (kalmora-gui) ist nicht "
                                                    "installiert"},
          std::pair<std::string, std::string>{"en", "the program window (kalmora-gui) is not "
                                                    "installed"}}) {
        // --drawing is used because that mode is handed on to the window program. The launcher is
        // started by a relative path from hier, so a search in the current folder would hit the
        // planted script.
        const std::string command = "cd '" + dir.path("hier") + "' && ../allein/kalmora --lang " +
                                    lang + " --drawing m.dam -o x.png 2>'" + dir.path("stderr") +
                                    "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        // Status 2 as for a usage error, but the line lacks the hint at --help: the call was
        // correct, the installation is incomplete.
        EXPECT_EQ(kalmora::testing::readBytes(dir.path("stderr")), "kalmora: " + message + "\n");
    }
    // Checked once after both runs, as a start in either language would leave the file.
    EXPECT_FALSE(std::filesystem::exists(dir.path("hier/gestartet")));
}
#endif

TEST(CommandLine, HelpAndVersionWinAndListEveryOption) {
    for (const char* flag : {"--help", "-h", "--help-all"}) {
        // Two errors surround the flag: --report has no model and --bogus is unknown. Help must
        // win over both, including the one that comes after it.
        Args a({"--report", flag, "--bogus"});
        CommandLine line;
        std::ostringstream out, err;
        EXPECT_EQ(parseOrReport(a.argc(), a.argv.data(), line, out, err), 0) << flag;
        EXPECT_EQ(err.str(), "");
        for (const char* option :
             {"--report", "--json", "--range", "--airfoil", "--drawing", "--output", "--pdf",
              "--plan", "--paper", "--plan-tail-true", "--ribs", "--cores", "--sheet", "--dxf",
              "--build", "--lang", "--version", "MODELL.dam|.kalmora", "Rückgabewerte"})
            EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
    // In English every text of the help is English, none is missing from the
    // catalogue.
    {
        // Must exist before the help text is built, because it gathers the texts looked up without
        // an English entry during its lifetime.
        kalmora::MissingTranslations missing;
        Args a({"--lang", "en", "--help"});
        CommandLine line;
        std::ostringstream out, err;
        EXPECT_EQ(parseOrReport(a.argc(), a.argv.data(), line, out, err), 0);
        // --lang en changed the language for the whole process. It is set back at once, since
        // other tests in this program compare German messages.
        kalmora::setLanguage(kalmora::Language::German);
        for (const char* text : {"Usage:", "Options:", "Shows this help.", "MODEL.dam|.kalmora",
                                 "--airfoil AIRFOIL", "Exit status"})
            EXPECT_NE(out.str().find(text), std::string::npos) << text;
        // Looks for German words as well, because a help text only half translated would still
        // contain all the English ones above.
        for (const char* text : {"Rückgabewerte", "Zeigt", "MODELL", "Aufruf", "Optionen"})
            EXPECT_EQ(out.str().find(text), std::string::npos) << text;
        for (const std::string& text : missing.texts) ADD_FAILURE() << "no English: " << text;
    }
    Args v({"-v"});
    CommandLine line;
    std::ostringstream out, err;
    EXPECT_EQ(parseOrReport(v.argc(), v.argv.data(), line, out, err), 0);
    EXPECT_EQ(out.str(), versionText());
    // Ties the version to a leading 0, so this line has to change once the major version does.
    EXPECT_EQ(out.str().rfind("kalmora 0.", 0), 0u);
}

} // namespace

namespace {

// quoted is the exact text for the command line, including the outer quotes where they are needed;
// an argument without spaces or quotes stays as it is.
struct QuoteCase {
    const char* name;
    std::string argument;
    std::string quoted;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// QuoteCase; otherwise failures would print the raw bytes of the object.
void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowsArgument : public ::testing::TestWithParam<QuoteCase> {};

} // namespace

// The launcher's hand-over on Windows: each argument comes back whole from the
// C run-time's splitting, spaces, quotes and backslashes included.
TEST_P(WindowsArgument, IsQuotedToSplitBackWhole) {
    // Compares with the expected text and does not split it again, so a new row has to be worked
    // out by the splitting rules of the C run-time.
    EXPECT_EQ(QuoteWindowsArgument(GetParam().argument), GetParam().quoted);
}

// Backslashes are special only in front of a quote. C:\a\b.dam therefore stays untouched, while
// the last backslash of the folder with a space is doubled, or it would escape the closing quote.
// In the last row the one backslash becomes two and the quote gets its own, three in all. The
// empty argument needs a pair of quotes, or it would vanish and shift those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowsArgument,
    ::testing::Values(QuoteCase{"Plain", "--report", "--report"}, QuoteCase{"Empty", "", "\"\""},
                      QuoteCase{"Space", "Mein Segler.dam", "\"Mein Segler.dam\""},
                      QuoteCase{"FolderWithSpace", R"(C:\Eigene Dateien\)",
                                R"("C:\Eigene Dateien\\")"},
                      QuoteCase{"BackslashesInside", R"(C:\a\b.dam)", R"(C:\a\b.dam)"},
                      QuoteCase{"Quote", R"(a"b)", R"("a\"b")"},
                      QuoteCase{"BackslashBeforeQuote", R"(a\"b)", R"("a\\\"b")"}),
    [](const auto& info) { return std::string(info.param.name); });

// Windows: the user interface's language decides; English in any of its
// regional forms, German otherwise.
TEST(WindowsLanguage, EnglishOnlyForEnglishInterfaces) {
    // The low ten bits of a Windows language identifier hold the language, the bits above them the
    // region: 0x0409 and 0x0809 both reduce to 0x09, English. Comparing the whole number would
    // recognise only one region.
    EXPECT_EQ(kalmora::windowsLanguage(0x0409), kalmora::Language::English); // en-US
    EXPECT_EQ(kalmora::windowsLanguage(0x0809), kalmora::Language::English); // en-GB
    EXPECT_EQ(kalmora::windowsLanguage(0x0407), kalmora::Language::German);  // de-DE
    EXPECT_EQ(kalmora::windowsLanguage(0x0807), kalmora::Language::German);  // de-CH
    // Polish reduces to 0x15, neither English nor German, and so shows the fallback to German.
    EXPECT_EQ(kalmora::windowsLanguage(0x0415), kalmora::Language::German);  // pl-PL
}
