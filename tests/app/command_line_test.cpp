// The command line both executables parse: what each mode takes, and every
// wrong use refused as a usage error (exit status 2, one German line).
#include "app/cli/command_line.h"
#include "app/i18n.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

using namespace kalmora::cmdline;

namespace {

struct Args {
    explicit Args(std::initializer_list<std::string> list) : strings{"kalmora"} {
        strings.insert(strings.end(), list.begin(), list.end());
        for (const std::string& s : strings) argv.push_back(s.c_str());
    }
    std::vector<std::string> strings;
    std::vector<const char*> argv;
    int argc() const { return static_cast<int>(argv.size()); }
};

CommandLine parseArgs(std::initializer_list<std::string> list) {
    Args a(list);
    return parse(a.argc(), a.argv.data());
}

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

class CommandLineUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CommandLineUsage, IsRefusedWithStatusTwoAndOneGermanLine) {
    std::vector<const char*> argv{"kalmora"};
    for (const std::string& s : GetParam().args) argv.push_back(s.c_str());
    CommandLine line;
    std::ostringstream out, err;
    EXPECT_EQ(parseOrReport(static_cast<int>(argv.size()), argv.data(), line, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              std::string("kalmora: ") + GetParam().message + " (siehe kalmora --help)\n");
}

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
        UsageCase{"FlagWithValue", {"--report=1", "m.dam"}, "--report nimmt keinen Wert"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, EachModeTakesItsFilesAndValues) {
    const CommandLine report =
        parseArgs({"--report", "a.dam", "b.dam", "--range=0.5", "--airfoil", "p.dat", "--json"});
    EXPECT_EQ(report.mode, Mode::Report);
    EXPECT_EQ(report.files, (std::vector<std::string>{"a.dam", "b.dam"}));
    EXPECT_EQ(report.range, "0.5");
    EXPECT_EQ(report.airfoils, std::vector<std::string>{"p.dat"});
    EXPECT_TRUE(report.json);

    // The airfoil list: --airfoil values and the files after them, in order.
    const CommandLine airfoil = parseArgs({"--airfoil", "a.dat", "b.dat", "--airfoil=c.dat"});
    EXPECT_EQ(airfoil.mode, Mode::Airfoil);
    EXPECT_EQ(airfoil.airfoils, (std::vector<std::string>{"a.dat", "c.dat", "b.dat"}));

    const CommandLine drawing = parseArgs({"--drawing", "m.dam", "-oBild.SVG"});
    EXPECT_EQ(drawing.mode, Mode::Drawing);
    EXPECT_EQ(drawing.drawing, "m.dam");
    EXPECT_EQ(drawing.output, "Bild.SVG");

    const CommandLine pdf = parseArgs({"m.dam", "--pdf", "seite.pdf", "--lang", "en"});
    EXPECT_EQ(pdf.mode, Mode::Pdf);
    EXPECT_EQ(pdf.pdf, "seite.pdf");
    EXPECT_EQ(pdf.files, std::vector<std::string>{"m.dam"});
    EXPECT_EQ(pdf.lang, "en");

    const CommandLine plan = parseArgs({"--plan", "plan.dxf", "m.dam", "--paper", "Letter"});
    EXPECT_EQ(plan.mode, Mode::Plan);
    EXPECT_EQ(plan.plan, "plan.dxf");
    EXPECT_EQ(plan.paper, "Letter");
    EXPECT_EQ(parseArgs({"--plan", "plan.svg", "m.dam"}).paper, "A4");

    const CommandLine window = parseArgs({"--lang=de", "m.dam"});
    EXPECT_EQ(window.mode, Mode::Window);
    EXPECT_EQ(window.files, std::vector<std::string>{"m.dam"});
    EXPECT_EQ(window.lang, "de");
    EXPECT_EQ(parseArgs({}).mode, Mode::Window);
}

// File names reach the file layer as the bytes given: Latin-1, a tab, a leading
// dash after "--".
TEST(CommandLine, FileNamesPassAsBytes) {
    const std::string latin1 = "M\xf6we.dam";
    EXPECT_EQ(parseArgs({"--report", latin1}).files, std::vector<std::string>{latin1});
    EXPECT_EQ(parseArgs({"--pdf", "S\xe4ge.pdf", "a\tb.dam"}).pdf, "S\xe4ge.pdf");
    EXPECT_EQ(parseArgs({"--report", "--", "-m.dam"}).files, std::vector<std::string>{"-m.dam"});
}

TEST(CommandLine, HelpAndVersionWinAndListEveryOption) {
    for (const char* flag : {"--help", "-h", "--help-all"}) {
        Args a({"--report", flag, "--bogus"});
        CommandLine line;
        std::ostringstream out, err;
        EXPECT_EQ(parseOrReport(a.argc(), a.argv.data(), line, out, err), 0) << flag;
        EXPECT_EQ(err.str(), "");
        for (const char* option :
             {"--report", "--json", "--range", "--airfoil", "--drawing", "--output", "--pdf",
              "--plan", "--paper", "--lang", "--version", "MODELL.dam", "Rückgabewerte"})
            EXPECT_NE(out.str().find(option), std::string::npos) << option;
    }
    // In English every text of the help is English, none is missing from the
    // catalogue.
    {
        kalmora::MissingTranslations missing;
        Args a({"--lang", "en", "--help"});
        CommandLine line;
        std::ostringstream out, err;
        EXPECT_EQ(parseOrReport(a.argc(), a.argv.data(), line, out, err), 0);
        kalmora::setLanguage(kalmora::Language::German);
        for (const char* text : {"Usage:", "Options:", "Shows this help.", "MODEL.dam",
                                 "--airfoil AIRFOIL", "Exit status"})
            EXPECT_NE(out.str().find(text), std::string::npos) << text;
        for (const char* text : {"Rückgabewerte", "Zeigt", "MODELL", "Aufruf", "Optionen"})
            EXPECT_EQ(out.str().find(text), std::string::npos) << text;
        for (const std::string& text : missing.texts) ADD_FAILURE() << "no English: " << text;
    }
    Args v({"-v"});
    CommandLine line;
    std::ostringstream out, err;
    EXPECT_EQ(parseOrReport(v.argc(), v.argv.data(), line, out, err), 0);
    EXPECT_EQ(out.str(), versionText());
    EXPECT_EQ(out.str().rfind("kalmora 0.", 0), 0u);
}

} // namespace
