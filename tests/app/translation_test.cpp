// English beside German: the catalogue read from translations/kalmora_en.ts, the
// choice of language from the environment, and — the net for texts added later —
// every German text the program can show, found by running it in English with a
// recorder of texts that have no English entry.
#include "app/cli.h"
#include "app/form_table.h"
#include "app/headless_window.h"
#include "app/i18n.h"
#include "app/masses_report.h"
#include "app/messages.h"
#include "app/translated_plan.h"
#include "calc/errors.h"
#include "modelfile/model_file.h"
#include "platform/file_access.h"
#include "ribs/rib_geometry.h"
#include "tests/app/model_fixtures.h"
#include "tests/support/german_words.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

using namespace kalmora;
using kalmora::testing::germanWordsIn;
using kalmora::testing::TempDir;

namespace {

// Checks the English side of the program in steps: the entries of the catalogue, the choice of
// language, the texts met while window and command line run, and finished outputs searched for
// German words. LanguageScope sets the language for a block, and MissingTranslations gathers the
// texts translated without an entry during its life, so both have to exist before the run they
// watch. The in-memory window keeps German texts; helpers pass them through tr() to bring them
// before the recorder. The last tests hold what must not depend on language, such as numbers, keys
// and model files, and how messages are translated from a pattern and its parts.
const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

// The set drops repeats, since one text may be met many times in a run, and sorts the rest. The
// quotes make leading and trailing blanks visible, which count when an entry is looked up.
std::string joined(const std::vector<std::string>& texts) {
    std::set<std::string> unique(texts.begin(), texts.end());
    std::string out;
    for (const auto& t : unique) out += "\n  \"" + t + "\"";
    return out;
}

} // namespace

// ---- the catalogue

TEST(TsReader, ReadsFinishedEntriesWithTheirEntities) {
    // Four messages go in and one comes out: those marked unfinished or vanished and the one with
    // an empty translation are dropped. The dash is written once as hexadecimal 2013 and once as
    // decimal 8211, which are the same character.
    const auto entries = i18n_detail::parseTs(R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en_GB"><context><name>Kalmora</name>
<message><location filename="x.cpp" line="3"/>
    <source>&apos;%s&apos; ist &lt;kein&gt; &quot;Wert&quot; &amp; &#x2013;</source>
    <translation>&apos;%s&apos; is &lt;no&gt; &quot;value&quot; &amp; &#8211;</translation>
</message>
<message><source>Offen</source><translation type="unfinished"></translation></message>
<message><source>Alt</source><translation type="vanished">Old</translation></message>
<message><source>Leer</source><translation></translation></message>
</context></TS>)");
    // Stops the test here, because the lines below index the first entry.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].german, "'%s' ist <kein> \"Wert\" & \u2013");
    EXPECT_EQ(entries[0].english, "'%s' is <no> \"value\" & \u2013");
}

struct TranslationCase {
    const char* name;
    const char* german;
    const char* english;
};

class Translates : public ::testing::TestWithParam<TranslationCase> {};

// In German the text must come back unchanged, even where it matches a pattern with a decimal
// comma to convert.
TEST_P(Translates, IntoEnglishAndLeavesGermanAlone) {
    EXPECT_EQ(translate(GetParam().german, Language::English), GetParam().english);
    EXPECT_EQ(translate(GetParam().german, Language::German), GetParam().german);
}

// Decimal commas are converted in the program's own numbers, so 0,5 becomes 0.5, but a part filled
// into a pattern stays as typed: '1,5x' and the path with "a,1" keep their comma. The cause at the
// end of a file message is itself looked up. Texts without letters pass through as they are.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, Translates,
    ::testing::Values(
        TranslationCase{"Caption", "Höhenleitwerk", "Horizontal tail"},
        TranslationCase{"TrailingBlankKept", "Spannweite ", "Span "},
        TranslationCase{"PatternWithTheTypedText", "'1,5x' ist kein gültiger Gleitkommawert",
                        "'1,5x' is not a valid floating-point value"},
        TranslationCase{"EmptyPart", "'' ist kein gültiger Integerwert",
                        "'' is not a valid integer value"},
        TranslationCase{"NumbersGetTheirDecimalPoint",
                        "(gerechnet für Auftriebsbeiwerte von 0,5 bis 1,6)",
                        "(computed for lift coefficients from 0.5 to 1.6)"},
        TranslationCase{"ResultWithNumber", "Relative Fläche HLW =   21.9%",
                        "Relative tail area =   21.9%"},
        TranslationCase{"CauseInsideAFileMessage",
                        "Die Modelldatei \"/tmp/a,1.dam\" kann nicht gelesen werden: Zugriff "
                        "verweigert",
                        "The model file \"/tmp/a,1.dam\" cannot be read: Access denied"},
        TranslationCase{"PlanSheetFooter", "Blatt 2/6 (Zeile 1, Spalte 2)",
                        "Sheet 2/6 (row 1, column 2)"},
        TranslationCase{"PlanTailKink", "HLW Knick1 120.0", "Tail kink1 120.0"},
        TranslationCase{"PlanCentreOfGravity", "Schwerpunkt 16 %: 79.4", "CG 16 %: 79.4"},
        TranslationCase{"NumberAlone", "  112.70", "  112.70"},
        TranslationCase{"UnitWithoutLetters", "°", "°"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Catalogue, RecordsATextWithoutEntryAndKeepsIt) {
    // Has to be created before the first translate(), as it gathers only what is translated after
    // it.
    MissingTranslations missing;
    EXPECT_EQ(translate("Ein neuer Text", Language::English), "Ein neuer Text");
    EXPECT_EQ(translate("Ein anderer Text", Language::German), "Ein anderer Text");
    EXPECT_EQ(translate("  12.5 ", Language::English), "  12.5 ");
    // Of the three calls just one is recorded: a text asked for in German needs no entry, and a
    // number has nothing to translate.
    EXPECT_EQ(missing.texts, std::vector<std::string>{"Ein neuer Text"});
}

TEST(Catalogue, HasNoEmptyOrDuplicateEntry) {
    std::set<std::string> seen;
    for (const auto& e : catalogue()) {
        EXPECT_FALSE(e.english.empty()) << e.german;
        // insert() reports false for a German text already seen; with two entries for one text it
        // would be unclear which English one is shown.
        EXPECT_TRUE(seen.insert(e.german).second) << "twice: " << e.german;
        // A pattern needs words of its own, or it would take any text for translated.
        std::string fixed = e.german;
        // Searches from the start again after each removal, because erasing shifts the rest to the
        // left. "'%s' ist kein Wert" leaves "'' ist kein Wert", whose letters then count as the
        // pattern's own.
        for (auto p = fixed.find("%s"); p != std::string::npos; p = fixed.find("%s"))
            fixed.erase(p, 2);
        EXPECT_TRUE(std::any_of(fixed.begin(), fixed.end(), [](char c) { return isalpha(c); }))
            << e.german;
    }
    // Guards the loop above, which would pass without a single check if the catalogue came back
    // empty.
    EXPECT_GT(catalogue().size(), 100u);
}

TEST(Catalogue, EnglishTextsHaveNoDecimalCommaNorGermanLetters) {
    for (const auto& e : catalogue()) {
        // German letters, and the German opening quotation mark (English quotes “…”).
        for (const char* umlaut : {"ä", "ö", "ü", "Ä", "Ö", "Ü", "ß", "„"})
            EXPECT_EQ(e.english.find(umlaut), std::string::npos) << e.english;
        // Starts at 1 and stops before the last character so that both neighbours exist. Adding to
        // i instead of subtracting from size() avoids the wrap-around for an empty text. "0,5" is
        // caught, while "row 1, column 2" passes because a blank follows its comma.
        for (std::size_t i = 1; i + 1 < e.english.size(); ++i)
            EXPECT_FALSE(e.english[i] == ',' && isdigit(e.english[i - 1]) &&
                         isdigit(e.english[i + 1]))
                << e.english;
        // Every variable part of the German text has its place in the English one.
        const auto holes = [](const std::string& s) {
            std::size_t n = 0;
            // Goes on 2 characters past each find, the length of the placeholder, so every one is
            // counted once.
            for (std::size_t p = s.find("%s"); p != std::string::npos; p = s.find("%s", p + 2)) ++n;
            return n;
        };
        // With fewer places in the English text a part such as a file name would be lost, with
        // more one would stay unfilled.
        EXPECT_EQ(holes(e.german), holes(e.english)) << e.german;
    }
}

// ---- the choice of language

struct EnvCase {
    const char* name;
    std::map<std::string, std::string> env;
    Language expected;
};

class SystemLanguage : public ::testing::TestWithParam<EnvCase> {};

TEST_P(SystemLanguage, FollowsTheMessagesLocale) {
    // A reference into the test's parameter, which outlives the call; the pointers handed out
    // below therefore stay valid.
    const auto& env = GetParam().env;
    // The lookup is passed in with the manner of getenv, null for a variable that is not set, so
    // the cases need not change the environment of the test process.
    const Language got = systemLanguage([&](const char* name) -> const char* {
        const auto it = env.find(name);
        return it == env.end() ? nullptr : it->second.c_str();
    });
    EXPECT_EQ(got, GetParam().expected);
}

using E = std::map<std::string, std::string>;
// LC_ALL goes before LC_MESSAGES and that before LANG, and a C or POSIX locale means German.
// Otherwise the LANGUAGE list comes first: in "fr:de:en" the unknown fr is passed over and de is
// taken before en is reached. A list with nothing usable, such as "fr", falls back to LANG. A
// locale in any third language gives German.
INSTANTIATE_TEST_SUITE_P(
    Environment, SystemLanguage,
    ::testing::Values(
        EnvCase{"Nothing", E{}, Language::German},
        EnvCase{"CLocale", E{{"LC_ALL", "C"}}, Language::German},
        EnvCase{"CLocaleIgnoresLanguageList", E{{"LC_ALL", "C"}, {"LANGUAGE", "en"}},
                Language::German},
        EnvCase{"CUtf8", E{{"LANG", "C.UTF-8"}}, Language::German},
        EnvCase{"Posix", E{{"LANG", "POSIX"}}, Language::German},
        EnvCase{"EnglishLang", E{{"LANG", "en_US.UTF-8"}}, Language::English},
        EnvCase{"GermanLang", E{{"LANG", "de_DE.UTF-8"}}, Language::German},
        EnvCase{"OtherLanguageIsGerman", E{{"LANG", "fr_FR.UTF-8"}}, Language::German},
        EnvCase{"LcAllBeforeLang", E{{"LC_ALL", "de_AT"}, {"LANG", "en_GB"}}, Language::German},
        EnvCase{"LcMessagesBeforeLang", E{{"LC_MESSAGES", "en_GB"}, {"LANG", "de_DE"}},
                Language::English},
        EnvCase{"LanguageListFirst", E{{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}},
                Language::English},
        EnvCase{"LanguageListSkipsOthers", E{{"LANGUAGE", "fr:de:en"}, {"LANG", "en_US"}},
                Language::German},
        EnvCase{"LanguageListWithoutOurs", E{{"LANGUAGE", "fr"}, {"LANG", "en_US"}},
                Language::English}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the exact lower-case codes are accepted; anything else gives nullopt, so the caller can
// tell a wrong option from a chosen language.
TEST(LanguageOption, KnowsExactlyTwoCodes) {
    EXPECT_EQ(parseLanguage("de"), Language::German);
    EXPECT_EQ(parseLanguage("en"), Language::English);
    EXPECT_EQ(parseLanguage("EN"), std::nullopt);
    EXPECT_EQ(parseLanguage(""), std::nullopt);
    EXPECT_EQ(parseLanguage("english"), std::nullopt);
}

// ---- every German text has its English one

TEST(EnglishEverywhere, FormAndMenuTablesAndFixedMessages) {
    std::vector<std::string> missing;
    // Collects instead of failing at the first gap, so one run lists every text still to be
    // translated.
    const auto check = [&](std::string_view text) {
        if (!hasTranslation(text)) missing.emplace_back(text);
    };
    for (const auto& w : windowTable()) check(w.caption);
    for (const auto& c : controlTable())
        if (c.kind != ControlKind::Edit) check(c.caption);
    for (const auto& m : menuTable()) check(m.caption);
    // Named by their constants, so that a message such as the one for lack of memory is checked
    // without having to provoke it.
    for (const char* m :
         {kDivisionByZero, kInvalidOperation, kOverflow, kFileNotFound, kInputError,
          kTooFewTrapezoids, kTooManyWingTrapezoids, kTooManyTailTrapezoids, kClickToChange,
          kNegativeTailDistance, kDrawingTooLarge, kOutOfMemory, kHelpText})
        check(m);
    for (const char* m : kRibRowNames) check(m);
    for (const char* m : kTrimRowNames) check(m);
    for (const char* m :
         {kLeadNeeded, kLeadNotNeeded, kLeadNotNeededTail, kLeadOverLimit, kLeadNoPosition,
          kLeadNoNeutralPoint, kSplitLine, kSplitTooMuch, kSplitMost})
        check(m);
    EXPECT_TRUE(missing.empty()) << "no English text for:" << joined(missing);
}

namespace {

// Everything the in-memory window would show, translated (as the Qt window does).
void showAll(const MemoryForm& form) {
    // Labels are numbered from 1, so the bound is included. The result of tr() is thrown away here
    // and below: the call is made only so that the recorder notes a text without an entry.
    for (int l = 1; l <= kLabelCount; ++l) (void)tr(form.caption(Label(l)));
    // Goes by the row and column counts the form has at this moment, so grids that grew with the
    // model are covered in full, headings and values alike.
    for (GridId g :
         {GridId::StringGrid1, GridId::StringGrid2, GridId::StringGrid3, GridId::StringGrid4})
        for (int r = 0; r < form.rowCount(g); ++r)
            for (int c = 0; c < form.columnCount(g); ++c) (void)tr(form.cell(g, c, r));
    // Messages pile up in the form during a scenario, so those of its earlier steps are covered
    // here as well.
    for (const auto& m : form.messages) (void)tr(m);
    // The airfoil window: its hint and the words of its picture.
    (void)tr(form.airfoilWindow.hint);
    for (const auto& t : form.airfoilWindow.drawing.texts)
        if (t.text != form.airfoilWindow.fileName)
            (void)tr(t.text); // the file's name is the user's
    for (const auto& t : form.canvas.texts) (void)tr(t.text);
}

// A file filter alternates description and wildcard, separated by bars. In "Modelle|*.dam" part 0
// is shown as words and is translated, while part 1 is a mere pattern; hence only the even parts.
void showDialogs(const ScriptedDialogs& dialogs) {
    for (const auto& [id, req] : dialogs.requests) {
        std::istringstream parts(req.filter);
        std::string part;
        for (int i = 0; std::getline(parts, part, '|'); ++i)
            if (i % 2 == 0) (void)tr(part);
    }
}

// One scenario of the window: what the user does, from a started window.
struct Scenario {
    const char* name;
    // A plain function pointer, which the lambdas of the table convert to because they capture
    // nothing; what they need comes in as the two arguments.
    void (*run)(HeadlessWindow& w, const std::string& dir);
};

// Goes through handle() like press() does, so a step that fails ends in what the window shows and
// the scenario can carry on with the next step.
void openExample(HeadlessWindow& w, const char* file) {
    w.f.handle([&] { w.f.openModelFile(kExamples + file); });
}
void press(HeadlessWindow& w, void (TForm1::*handler)()) {
    w.f.handle([&] { (w.f.*handler)(); });
}

const Scenario kScenarios[] = {
    {"Start", [](HeadlessWindow& w, const std::string&) { press(w, &TForm1::Hilfe1Click); }},
    {"RunWithoutInput",
     [](HeadlessWindow& w, const std::string&) { press(w, &TForm1::Button1MouseDown); }},
    {"GliderEveryRangePrinted",
     [](HeadlessWindow& w, const std::string& dir) {
         openExample(w, "segler.dam");
         // Dialogs are answered from a queue, so each answer is pushed right before the step that
         // opens the dialog; one left over would be taken by a later dialog.
         w.dialogs.answers.push_back(kExamples + "mh32.dat");
         press(w, &TForm1::Button2MouseDown);
         // A calculation follows each choice of range, so each of the three ranges is worked out
         // within the one scenario.
         for (auto click : {&TForm1::Click2, &TForm1::Click3, &TForm1::Click1}) {
             press(w, click);
             press(w, &TForm1::Button1MouseDown);
         }
         press(w, &TForm1::ErgebnisDrucken1Click);
         w.dialogs.answers.push_back(dir + "/seite.pdf");
         press(w, &TForm1::AlsPDF1Click);
         w.dialogs.answers.push_back(dir + "/kopie.dam");
         press(w, &TForm1::Speichernunter1Click);
         // An empty optional plays the user who cancels the dialog; opening must cope with having
         // no file name.
         w.dialogs.answers.push_back(std::nullopt);
         press(w, &TForm1::ffnen1Click);
         press(w, &TForm1::Button3Click);
     }},
    {"BuildingPlanEveryWay",
     [](HeadlessWindow& w, const std::string& dir) {
         // The four-trapezoid glider draws its tail beside the wing, with a note.
         for (const char* model : {"segler.dam", "vierfach.dam", "nurfluegel.dam"}) {
             openExample(w, model);
             press(w, &TForm1::Button1MouseDown);
             // Paper sizes have a queue of their own. Printing uses one paper answer; the PDF
             // command needs both a paper and a file name.
             w.dialogs.paperAnswers.push_back(PaperSize::A3);
             press(w, &TForm1::BauplanDrucken1Click);
             w.dialogs.paperAnswers.push_back(PaperSize::Letter);
             w.dialogs.answers.push_back(dir + "/plan.pdf");
             press(w, &TForm1::BauplanPDF1Click);
             for (const char* name : {"/plan.svg", "/plan.dxf", "/plan.txt"}) {
                 w.dialogs.answers.push_back(dir + name);
                 press(w, &TForm1::BauplanExportieren1Click);
             }
         }
         // Switched off only after the plans have been printed. The last print then meets a
         // printer canvas that is not available, and whatever it says must have its English text
         // too.
         w.printer.planCanvas.available = false;
         press(w, &TForm1::BauplanDrucken1Click);
     }},
    {"FlyingWingPrinted",
     [](HeadlessWindow& w, const std::string&) {
         openExample(w, "nurfluegel.dam");
         press(w, &TForm1::Button1MouseDown);
         press(w, &TForm1::ErgebnisDrucken1Click);
     }},
    {"FourTrapezoids",
     [](HeadlessWindow& w, const std::string&) {
         openExample(w, "vierfach.dam");
         press(w, &TForm1::Button1MouseDown);
     }},
    {"CountsRefused",
     [](HeadlessWindow& w, const std::string&) {
         w.form.setText(EditId::Edit1, "7");
         press(w, &TForm1::Edit1KeyUp);
         w.form.setText(EditId::Edit2, "3");
         press(w, &TForm1::Edit2KeyUp);
         w.form.setText(EditId::Edit1, "0");
         press(w, &TForm1::Edit1KeyUp);
         press(w, &TForm1::Edit1MouseDown);
         press(w, &TForm1::Button1MouseDown);
     }},
    {"BadNumbers",
     [](HeadlessWindow& w, const std::string&) {
         w.form.setText(EditId::Edit1, "x");
         press(w, &TForm1::Edit1KeyUp);
         // The second comma makes this no number even where a decimal comma is accepted.
         w.form.setText(EditId::Edit8, "1,5,");
         press(w, &TForm1::Button3Click);
         w.form.setText(EditId::Edit3, "-5");
         press(w, &TForm1::ErgebnisDrucken1Click);
     }},
    {"FileFaults",
     [](HeadlessWindow& w, const std::string& dir) {
         w.f.handle([&] { w.f.openModelFile(dir + "/fehlt.dam"); });
         // The path is that of the scratch folder itself, so this opens a folder as if it were a
         // model file, a different fault from the missing file before it.
         w.f.handle([&] { w.f.openModelFile(dir); });
         // The folder "fehlt" does not exist, so the file cannot be created and saving fails.
         w.dialogs.answers.push_back(dir + "/fehlt/x.dam");
         press(w, &TForm1::Speichernunter1Click);
         for (const char* content :
              {"", "x y z\n1 2 3\n", "Kopf\n1 0\n", "Kopf\n1 0\n0 0\n1 1\n"}) {
             // The stream is a temporary, closed at the end of this statement, so the content is
             // on disk before the handler reads it. Each round replaces the same file: an empty
             // one, words for coordinates, a single point, and three points.
             std::ofstream(dir + "/p.dat", std::ios::binary) << content;
             w.dialogs.answers.push_back(dir + "/p.dat");
             press(w, &TForm1::Button2MouseDown);
         }
         w.dialogs.answers.push_back(dir + "/fehlt.dat");
         press(w, &TForm1::Button2MouseDown);
     }},
};

class EnglishScenario : public ::testing::TestWithParam<Scenario> {};

} // namespace

TEST_P(EnglishScenario, ShowsOnlyTextsWithAnEnglishEntry) {
    TempDir dir;
    LanguageScope english(Language::English);
    // Created before the window, so texts translated while the window starts are recorded as well.
    MissingTranslations missing;
    HeadlessWindow w;
    // Passing "." yields the scratch folder, to which the scenarios append their names with a
    // slash.
    GetParam().run(w, dir.path("."));
    // Comes after the run and inside the English scope: tr() follows the language in force, and in
    // German nothing would be recorded.
    showAll(w.form);
    showDialogs(w.dialogs);
    EXPECT_TRUE(missing.texts.empty()) << "no English text for:" << joined(missing.texts);
}

INSTANTIATE_TEST_SUITE_P(Window, EnglishScenario, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnglishEverywhere, CommandLineReportsAndAirfoilLists) {
    TempDir dir;
    // The second line is no number where the model file needs one; the list below has a heading
    // but no points. Both bring out reading errors.
    const std::string broken = dir.write("kaputt.dam", "Modell\r\nabc\r\n");
    const std::string empty = dir.write("leer.dat", "Kopf\n");
    LanguageScope english(Language::English);
    MissingTranslations missing;
    // Both forms of the report are run, since text and JSON need not pass through the same
    // strings.
    for (bool json : {false, true}) {
        cli::ReportOptions o;
        // Good and faulty files in one call: the broken and the missing model make it end with 1,
        // while the good ones let the texts of a real report be met.
        o.modelFiles = {kExamples + "segler.dam", kExamples + "nurfluegel.dam", broken,
                        dir.path("fehlt.dam"),
                        std::string(KALMORA_TEST_DATA) + "/masses/segler_massen.kalmora"};
        o.airfoil = kExamples + "mh32.dat";
        o.json = json;
        std::ostringstream out, err;
        EXPECT_EQ(cli::runReport(o, out, err), 1);
        // A range that is refused gives 2 instead of 1. The options are built anew in each round,
        // so this value does not reach the JSON run before its first call.
        o.range = "2.0";
        EXPECT_EQ(cli::runReport(o, out, err), 2);
    }
    std::ostringstream out, err;
    // The exit code is not looked at; the call serves to bring the texts for a good, an empty and
    // a missing airfoil file before the recorder.
    cli::runAirfoil({kExamples + "mh32.dat", empty, dir.path("fehlt.dat")}, out, err);
    EXPECT_TRUE(missing.texts.empty()) << "no English text for:" << joined(missing.texts);
}

// ---- the outputs themselves, read for German words

namespace {

// The model's own name is the user's text, not the program's: the plans are
// drawn for a model named in English, and the reports' name is cut out.
constexpr const char* kEnglishName = "Kestrel";
const char* const kModels[] = {"segler.dam", "vierfach.dam", "nurfluegel.dam"};

// Opening a model fills Edit7 with its name, so reading that box gives the name exactly as the
// report will contain it.
std::string modelName(const char* model) {
    HeadlessWindow w;
    w.f.handle([&] { w.f.openModelFile(kExamples + model); });
    return w.form.text(EditId::Edit7);
}

// A computed model renamed, as the plan commands see it.
void openComputed(HeadlessWindow& w, const char* model) {
    w.f.handle([&] { w.f.openModelFile(kExamples + model); });
    // Must come after opening, which fills this box from the file, and before the calculation and
    // the drawing.
    w.form.setText(EditId::Edit7, kEnglishName);
    w.f.handle([&] { w.f.Button1MouseDown(); });
    // In a helper a failed ASSERT returns only from the helper, so the caller goes on. It also
    // requires the function to return void.
    ASSERT_TRUE(w.form.messages.empty()) << model << ": " << w.form.messages.front();
}

std::string report(bool json) {
    std::string all;
    for (const char* model : kModels) {
        cli::ReportOptions o;
        o.modelFiles = {kExamples + model};
        o.airfoil = kExamples + "mh32.dat";
        o.json = json;
        std::ostringstream out, err;
        EXPECT_EQ(cli::runReport(o, out, err), 0) << err.str();
        // The report command reads the model file itself, so the name cannot be replaced as for
        // the plans. It is cut out afterwards, or a German model name would be taken for an
        // untranslated text.
        all += kalmora::testing::without(out.str(), modelName(model));
    }
    return all;
}

std::string exportedPlan(const std::string& dir, const char* ending) {
    std::string all;
    for (const char* model : kModels) {
        HeadlessWindow w;
        openComputed(w, model);
        const std::string path = dir + "/plan." + ending;
        w.dialogs.answers.push_back(path);
        w.f.handle([&] { w.f.BauplanExportieren1Click(); });
        EXPECT_TRUE(w.form.messages.empty()) << model;
        // Every model is exported to the same path, so the file has to be read before the next
        // round replaces it.
        all += kalmora::testing::readBytes(path);
    }
    return all;
}

std::string planSheets(const std::string& dir) {
    std::string all;
    // Three models on three paper sizes give nine plans, each from a new window, so no sheets or
    // answers carry over.
    for (const char* model : kModels)
        for (PaperSize paper : {PaperSize::A4, PaperSize::A3, PaperSize::Letter}) {
            HeadlessWindow w;
            openComputed(w, model);
            w.dialogs.paperAnswers.push_back(paper);
            w.dialogs.answers.push_back(dir + "/plan.pdf");
            w.f.handle([&] { w.f.BauplanPDF1Click(); });
            EXPECT_TRUE(w.form.messages.empty()) << model;
            // Takes the texts from the recorded sheets instead of the written PDF. The line end
            // after each keeps words of neighbouring items from running together.
            for (const auto& sheet : w.printer.planPdfCanvas.sheets)
                for (const auto& item : sheet.items) all += item.text + "\n";
        }
    return all;
}

// The airfoil window's picture and hint, for a section that needs the hint.
std::string airfoilWindow(const std::string&) {
    std::string all;
    for (const std::string& file :
         {kExamples + "mh32.dat", std::string(KALMORA_TEST_DATA) + "/airfoils/ah81k144.dat"}) {
        HeadlessWindow w;
        w.dialogs.answers.push_back(file);
        w.f.handle([&] { w.f.Button2MouseDown(); });
        EXPECT_TRUE(w.form.messages.empty()) << file;
        // The form holds the German texts, so tr() is applied here as a display would do it.
        for (const auto& t : w.form.airfoilWindow.drawing.texts) all += tr(t.text) + "\n";
        all += tr(w.form.airfoilWindow.hint) + "\n";
    }
    return all;
}

// Built from the window and control tables alone, without opening anything. The unused folder
// argument keeps the signature that EnglishOutput::make asks for.
std::string aboutBox(const std::string&) {
    std::string all = tr(findWindow(WindowId::AboutBox1).caption) + "\n";
    for (const auto& c : controlTable())
        if (c.window == WindowId::AboutBox1) all += tr(c.caption) + "\n";
    return all;
}

struct EnglishOutput {
    const char* name;
    std::string (*make)(const std::string& dir);
};

void PrintTo(const EnglishOutput& o, std::ostream* os) {
    *os << o.name;
}

class EnglishOutputs : public ::testing::TestWithParam<EnglishOutput> {};

} // namespace

TEST_P(EnglishOutputs, HoldNoGermanWord) {
    TempDir dir;
    // Set before make() runs, because the reports and plans take their language while they are
    // being produced.
    LanguageScope english(Language::English);
    const std::string text = GetParam().make(dir.path("."));
    // An output that failed to appear would hold no German word either and pass.
    ASSERT_FALSE(text.empty());
    // Compared with an empty list instead of a count, so a failure prints the words found along
    // with the whole text.
    EXPECT_EQ(germanWordsIn(text), std::vector<std::string>{}) << text;
}

// The lambdas fix the format and leave only the folder open, so that functions with other
// parameters fit the one table.
INSTANTIATE_TEST_SUITE_P(
    Files, EnglishOutputs,
    ::testing::Values(
        EnglishOutput{"ReportText", [](const std::string&) { return report(false); }},
        EnglishOutput{"ReportJson", [](const std::string&) { return report(true); }},
        EnglishOutput{"PlanSvg", [](const std::string& d) { return exportedPlan(d, "svg"); }},
        EnglishOutput{"PlanDxf", [](const std::string& d) { return exportedPlan(d, "dxf"); }},
        EnglishOutput{"PlanSheets", planSheets}, EnglishOutput{"AirfoilWindow", airfoilWindow},
        EnglishOutput{"AboutBox", aboutBox}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnglishPlan, DatesInTheFormOfTheLanguage) {
    EXPECT_EQ(PlanDateText(2026, 12, 8, Language::German), "08.12.2026");
    EXPECT_EQ(PlanDateText(2026, 12, 8, Language::English), "2026-12-08");
}

// The model's name is the user's text: a model called like one of the
// program's words keeps its name on an English plan.
TEST(EnglishPlan, KeepsTheModelsOwnName) {
    TempDir dir;
    LanguageScope english(Language::English);
    HeadlessWindow w;
    w.f.handle([&] { w.f.openModelFile(kExamples + "segler.dam"); });
    // Chosen because it is also a word of the program: translated by mistake, it would turn into
    // "Wing".
    w.form.setText(EditId::Edit7, "Flügel");
    w.dialogs.answers.push_back(dir.path("plan.svg"));
    w.f.handle([&] { w.f.BauplanExportieren1Click(); });
    const std::string svg = kalmora::testing::readBytes(dir.path("plan.svg"));
    // Translated words and the user's name stand in one text here: the first part must be English
    // while the name stays as typed.
    EXPECT_NE(svg.find(">Building plan Flügel</text>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<title>Kalmora building plan 1:1</title>"), std::string::npos);
    // The title block's date in the English form, year first.
    EXPECT_TRUE(std::regex_search(
        svg, std::regex(">Scale 1:1   Date [0-9]{4}-[0-9]{2}-[0-9]{2}   Dimensions in mm<")))
        << svg;

    w.dialogs.answers.push_back(dir.path("plan.pdf"));
    w.f.handle([&] { w.f.BauplanPDF1Click(); });
    ASSERT_TRUE(w.form.messages.empty()) << w.form.messages.front();
    // Counts over all sheets; the comparison adds 1 for a match and 0 otherwise. The total must
    // equal the number of sheets.
    std::size_t footers = 0;
    for (const auto& sheet : w.printer.planPdfCanvas.sheets)
        for (const auto& item : sheet.items) {
            EXPECT_NE(item.text, "Wing");
            footers += item.text == "Flügel";
        }
    EXPECT_EQ(footers, w.printer.planPdfCanvas.sheets.size());
}

// Checks the helper that the output tests rely on. Derby and Diesel begin like German articles and
// HLWx like an abbreviation, yet none is reported, while a German opening quotation mark counts as
// a find even without a word.
TEST(GermanWords, AreFoundAsWholeWordsOnly) {
    EXPECT_EQ(germanWordsIn("NP Schenk 118.6 mm, Dicke 8.7 % bei 30 %"),
              (std::vector<std::string>{"Dicke", "bei"}));
    EXPECT_EQ(germanWordsIn("Sheet 2/6 (row 1, column 2): „x“"), std::vector<std::string>{"„"});
    EXPECT_EQ(germanWordsIn("Version 0.1.0 vom 15.12.2026; Derby, Diesel, HLWx"),
              std::vector<std::string>{"vom"});
}

// ---- what stays the same in both languages

TEST(BothLanguages, ReportKeysAndNumbersAreTheSame) {
    cli::ReportOptions o;
    o.modelFiles = {kExamples + "segler.dam"};
    o.json = true;
    std::ostringstream de, en, err;
    cli::runReport(o, de, err);
    {
        // The inner block ends the English scope again, so the German report above and the
        // comparisons below are untouched by it.
        LanguageScope english(Language::English);
        cli::runReport(o, en, err);
    }
    // Only the texts differ: the keys, the inputs and every number are the same.
    const auto numbers = [](const std::string& s) {
        // Needs digits on both sides of the separator, so whole numbers are not compared. A comma
        // is turned into a point before storing: "0,1" and "0.1" both become "0.1".
        std::vector<std::string> out;
        // A caption's "0,1" is the number the English one writes "0.1".
        const std::regex number(R"(-?[0-9]+[.,][0-9]+)");
        for (auto it = std::sregex_iterator(s.begin(), s.end(), number);
             it != std::sregex_iterator(); ++it)
            out.push_back(std::regex_replace(it->str(), std::regex(","), "."));
        return out;
    };
    // If the language had no effect, the equal numbers below would prove nothing.
    EXPECT_NE(de.str(), en.str());
    // Makes sure there is something to compare; two reports without any numbers would count as
    // equal.
    EXPECT_GT(numbers(de.str()).size(), 80u);
    EXPECT_EQ(numbers(de.str()), numbers(en.str()));
    // The key Label30 stays and only its value is English, so a program reading the JSON finds its
    // fields in either language.
    EXPECT_NE(en.str().find("\"Label30\":\"CG at 8%\""), std::string::npos) << en.str();
    EXPECT_NE(en.str().find("\"inputs\":{\"Edit7\":"), std::string::npos);
    // Counts each quotation mark followed by a colon, which is how a JSON key ends. Equal totals
    // show that no field is lost or added by the language.
    const auto keyCount = [](const std::string& s) {
        std::size_t n = 0;
        for (std::size_t p = s.find("\":"); p != std::string::npos; p = s.find("\":", p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(keyCount(de.str()), keyCount(en.str()));
}

TEST(BothLanguages, ModelFileIsTheSame) {
    TempDir dir;
    std::string saved[2];
    for (Language l : {Language::German, Language::English}) {
        LanguageScope scope(l);
        HeadlessWindow w;
        w.f.handle([&] { w.f.openModelFile(kExamples + "segler.dam"); });
        // A name of its own for each language, so the second save does not replace the first.
        const auto path = dir.path(std::string(languageCode(l)) + ".dam");
        w.dialogs.answers.push_back(path);
        w.f.handle([&] { w.f.Speichernunter1Click(); });
        std::ifstream in(path, std::ios::binary);
        // The comparison serves as index: German goes to 0, English to 1.
        saved[l == Language::English] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Two saves that both failed would leave two empty texts, which are equal.
    EXPECT_FALSE(saved[0].empty());
    EXPECT_EQ(saved[0], saved[1]);
}

// ---- the printed page in English

namespace {

// The texts of one printed page as they stand on it.
struct PlacedText {
    int x, y, height;
    std::string text;
};

// The scope covers opening, calculation and printing, so the recorded texts are those of the
// wanted language throughout.
std::vector<PlacedText> printedPage(const char* model, Language language) {
    LanguageScope scope(language);
    HeadlessWindow w;
    w.f.handle([&] { w.f.openModelFile(kExamples + model); });
    w.f.handle([&] { w.f.Button1MouseDown(); });
    w.f.handle([&] { w.f.ErgebnisDrucken1Click(); });
    std::vector<PlacedText> out;
    for (const auto& t : w.printer.canvas.texts) out.push_back({t.x, t.y, t.fontHeight, t.text});
    return out;
}

// Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx and are left out.
// "Flügel" has 7 bytes but gives 6, as the second byte of ü is skipped; counting bytes would make
// such texts seem too wide.
std::size_t chars(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

} // namespace

// The page is set in a fixed-pitch font at fixed places: an English text must end
// before the next text of its line begins, as the German one does.
TEST(EnglishPage, EveryTextEndsBeforeItsNeighbourBegins) {
    for (const char* model : {"segler.dam", "nurfluegel.dam"}) {
        const auto page = printedPage(model, Language::English);
        // A page that was not printed would give no pairs to compare and pass.
        ASSERT_GT(page.size(), 30u) << model;
        // The end is worked out from the character count. With a height of 36 the em is 32 and the
        // advance 19.2, so 10 characters starting at x = 100 end at 292.
        for (const auto& a : page) {
            // Advance of the fixed-pitch font: 0.6 of the em, which is 8/9 of the cell.
            const double end = a.x + chars(a.text) * a.height * 8.0 / 9.0 * 0.6;
            for (const auto& b : page) {
                // Keeps only texts further right on the same line, which also leaves out the text
                // itself. Comparing with all of them, not just the nearest, needs no sorting of
                // the page.
                if (b.y != a.y || b.x <= a.x) continue;
                EXPECT_LE(end, b.x)
                    << model << ": \"" << a.text << "\" runs into \"" << b.text << "\"";
            }
            // The last text of a line has no neighbour to its right, so this limit is what holds
            // it.
            EXPECT_LE(end, 2000) << model << ": \"" << a.text << "\" leaves the page";
        }
    }
}

// ---- messages raised as pattern and parts

// An error is translated by the pattern it was raised with, the parts filled in
// as they are: a file name that reads like the message's own words stays whole.
TEST(ErrorMessages, TranslateByTheirPatternAndParts) {
    kalmora::testing::TempDir dir;
#ifdef _WIN32
    // Windows allows neither the quotation mark nor the colon in a name.
    const std::string folder = dir.path("x kann nicht gelesen werden y.dam");
#else
    // The name repeats the words that follow the file name in the message. Matching the finished
    // sentence against its pattern could split it at the wrong place, which the separate parts
    // avoid.
    const std::string folder = dir.path("x\" kann nicht gelesen werden: y.dam");
#endif
    // A folder under that name makes the reading fail with EISDIR, the cause expected below.
    std::filesystem::create_directory(folder);
    try {
        ReadModelFile(folder);
        // Without this the test would pass in silence if no error were thrown, as all other checks
        // sit in the handler.
        FAIL() << "a folder was read as a model file";
    } catch (const FileError& e) {
        const std::string cause = FileErrorText(EISDIR);
        EXPECT_EQ(e.what(),
                  "Die Modelldatei \"" + folder + "\" kann nicht gelesen werden: " + cause);
        EXPECT_EQ(translateError(e, Language::German), e.what());
        // Put together from separate pieces: the path goes in unchanged, while the cause is a text
        // of its own and is translated by itself.
        const std::string english = "The model file \"" + folder +
                                    "\" cannot be read: " + translate(cause, Language::English);
        EXPECT_EQ(translateError(e, Language::English), english);
        // A display that takes text: the filled text, once noted, by its pattern too.
        NoteShownError(e);
        EXPECT_EQ(translate(e.what(), Language::English), english);
    }

    const struct {
        // Held by value as the base type, so whatever a derived error adds is cut off. Pattern and
        // parts therefore have to be kept in KalmoraError itself.
        KalmoraError error;
        std::string english;
    } cases[] = {
        // Numbers take the decimal point, a part that is a text of its own its English.
        {ribs::RibError(ribs::kSparOutside, {"3", "2", "10,5", "20,0", "0,0", "150,0"}),
         "Rib 3: spar 2 (10.5 to 20.0 mm from the leading edge) lies outside the rib (0.0 to "
         "150.0 mm)."},
        {FileError("Die Modelldatei \"%s\" kann nicht gespeichert werden: %s",
                   {"/modelle/Segler.dam", "Zugriff verweigert"}),
         "The model file \"/modelle/Segler.dam\" cannot be saved: Access denied"},
        {ConversionError("'%s' ist kein gültiger Gleitkommawert", {"1,5 m"}),
         "'1,5 m' is not a valid floating-point value"},
        // Raised as one text: its entry, or the patterns matched against it.
        {FileError(kFileNotFound), "File not found"},
        {ConversionError("'abc' ist kein gültiger Integerwert"),
         "'abc' is not a valid integer value"},
    };
    // Each error is asked for in both languages. German must give what() unchanged, with "10,5"
    // keeping the comma that becomes a point in the English rib message.
    for (const auto& c : cases) {
        EXPECT_EQ(translateError(c.error, Language::English), c.english) << c.error.what();
        EXPECT_EQ(translateError(c.error, Language::German), c.error.what());
    }
    // An exception from outside the program's own error types has only its text, and that must
    // still be found in the catalogue.
    EXPECT_EQ(translateError(std::runtime_error("Datei nicht gefunden"), Language::English),
              "File not found");
}
