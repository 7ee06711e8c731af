// The report without a window: the model opened, calculated and shown in an
// in-memory form by the functions the window's handlers show through.
#include "app/cli.h"
#include "app/headless_window.h"
#include "platform/grid_layout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace kalmora;

namespace {

// Ends in a slash because the tests append bare file names to it.
const std::string kExamples = std::string(KALMORA_SOURCE_DIR) + "/examples/";

// What one report run leaves behind. The tests expect status 0 when the models asked for were
// computed, 1 when a model or the airfoil was refused, and 2 for a lift range the program does not
// offer.
struct Report {
    int status;
    std::string out, err;
};

// Runs the report in the test's own process and captures both output streams as strings. The tests
// fill the options by position: model files, start of the lift range (empty for the default),
// airfoil file (empty for none), and true for JSON instead of text.
Report run(cli::ReportOptions options) {
    std::ostringstream out, err;
    const int status = cli::runReport(options, out, err);
    return {status, out.str(), err.str()};
}

// Writes in binary so that "\r\n" and raw control bytes reach the file unchanged. The unnamed
// stream is closed at the end of its statement, so the file is complete before the path is
// returned. A second call with the same name replaces the content.
std::string writeTemp(const std::string& name, const std::string& content) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

} // namespace

TEST(Report, TextShowsGeometryPanelAndBandOfTheExampleGlider) {
    const Report r = run({{kExamples + "segler.dam"}, "", "", false});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Modell: Thermiksegler Möwe"), std::string::npos);
    // Wing area first, then tail area. The blanks belong to the expected text, so a changed column
    // width fails here too. The sum of the two, 54.7, is the area behind the "st" loading in the
    // masses test.
    EXPECT_NE(r.out.find("Fläche [dm²]               48.70        6.00"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("nach Russow        112.7          96.0                79.4"),
              std::string::npos);
    EXPECT_NE(r.out.find("Unterlegt (bevorzugter Einsatzbereich): Spalten 4 bis 12"),
              std::string::npos);
    EXPECT_TRUE(r.err.empty());
}

TEST(Report, JsonHoldsEveryResultTextTheHighlightAndTheInputs) {
    const Report r =
        run({{kExamples + "segler.dam", kExamples + "nurfluegel.dam"}, "0.5", "", true});
    ASSERT_EQ(r.status, 0) << r.err;
    // JSON mode writes one object per model, each on its own line and in the order the files were
    // given, so the lines are parsed one by one.
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    const auto glider = nlohmann::json::parse(line);
    EXPECT_EQ(glider["ok"], true);
    // Cells are keyed by their two indices joined with a comma, and the text is the cell's own,
    // leading blank included.
    EXPECT_EQ(glider["form"]["results"]["StringGrid3"]["2,1"], " 48.70");
    EXPECT_EQ(glider["form"]["results"]["StringGrid4"]["1,0"], "0.5");
    EXPECT_EQ(glider["form"]["results"]["Label26"],
              "(gerechnet für Auftriebsbeiwerte von 0,5 bis 1,6)");
    EXPECT_EQ(glider["form"]["inputs"]["Edit7"], "Thermiksegler Möwe");
    EXPECT_TRUE(glider["form"]["highlight"].is_object());
    std::getline(lines, line);
    const auto wing = nlohmann::json::parse(line);
    EXPECT_EQ(wing["form"]["results"]["Label36"], "( Nurflügel )");
    // Without a tail there is no preferred range to shade, so the highlight is null here where the
    // glider has an object, and the tail's area cell stays empty.
    EXPECT_TRUE(wing["form"]["highlight"].is_null());
    EXPECT_EQ(wing["form"]["results"]["StringGrid3"]["3,1"], "");
}

// A line the reader does not take refuses the airfoil: the report says so and
// fails, and the model keeps its typed airfoil values.
TEST(Report, JsonWithARefusedAirfoilIsNotOk) {
    std::ifstream in(kExamples + "mh32.dat", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The anchor is the text of the airfoil file's fifth line. It is 22 characters long (10 digits
    // and point, 2 blanks, 10 more), so inserting at +22 puts a third number at the end of that
    // line. The assertion keeps a changed example file from turning npos into an insert position.
    const std::size_t line5 = text.find("0.97145561  0.00363339");
    ASSERT_NE(line5, std::string::npos);
    text.insert(line5 + 22, " 0.0");
    const std::string airfoil = writeTemp("streuzahl.dat", text);
    const Report r = run({{kExamples + "segler.dam"}, "", airfoil, true});
    EXPECT_EQ(r.status, 1);
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_FALSE(j["ok"].get<bool>());
    ASSERT_EQ(j["messages"].size(), 1u);
    EXPECT_EQ(j["messages"][0], "Zeile 5 (\u201e0.97145561  0.00363339 0.0\u201c): mehr als zwei "
                                "Zahlen in der Zeile; eine Koordinatenzeile enthält genau ein "
                                "Paar x y.");
    // Null means that an airfoil was asked for but refused; with no airfoil asked for, the key is
    // absent altogether, as the next test checks.
    EXPECT_TRUE(j["airfoil"].is_null());
    // The same model without an airfoil supplies the expected field text, so the check does not
    // depend on the number stored in the example.
    const Report typed = run({{kExamples + "segler.dam"}, "", "", true});
    EXPECT_EQ(j["form"]["inputs"]["Edit6"],
              nlohmann::json::parse(typed.out)["form"]["inputs"]["Edit6"]);
}

TEST(Report, JsonWithAnAirfoilAddsItsExactValues) {
    const Report withAirfoil = run({{kExamples + "segler.dam"}, "", kExamples + "mh32.dat", true});
    ASSERT_EQ(withAirfoil.status, 0) << withAirfoil.err;
    const auto j = nlohmann::json::parse(withAirfoil.out);
    EXPECT_EQ(j["form"]["inputs"]["Edit6"], "-2.410"); // the quick value stays in the field
    // The exact values stand apart from the form: the field shows -2.410 while the exact angle is
    // -2.3934.
    EXPECT_DOUBLE_EQ(j["airfoil"]["a0Exact"].get<double>(), -2.3934);
    EXPECT_DOUBLE_EQ(j["airfoil"]["cm0Exact"].get<double>(), -0.0573);
    const Report without = run({{kExamples + "segler.dam"}, "", "", true});
    EXPECT_FALSE(nlohmann::json::parse(without.out).contains("airfoil"));
}

// A good model stands between a broken and a missing one: each still gets its own line, a failure
// does not stop the models after it, and one failure is enough for status 1.
TEST(Report, FailingModelsGiveTheMessageAndStatusOne) {
    const std::string bad = writeTemp("bad.dam", "Kaputt\r\n2\r\n1000\r\n");
    const Report r = run({{bad, kExamples + "segler.dam", kExamples + "fehlt.dam"}, "", "", true});
    EXPECT_EQ(r.status, 1);
    std::istringstream lines(r.out);
    std::string line;
    std::getline(lines, line);
    const auto first = nlohmann::json::parse(line);
    EXPECT_EQ(first["ok"], false);
    EXPECT_EQ(first["messages"][0],
              "'' ist kein gültiger Integerwert"); // the tail count line is missing
    std::getline(lines, line);
    EXPECT_EQ(nlohmann::json::parse(line)["ok"], true);
    std::getline(lines, line);
    EXPECT_EQ(nlohmann::json::parse(line)["messages"][0], "Datei nicht gefunden");
    // In JSON mode the message goes to stderr as well as into the object.
    EXPECT_NE(r.err.find("Datei nicht gefunden"), std::string::npos);
}

TEST(Report, RejectsAnUnknownRange) {
    EXPECT_EQ(run({{kExamples + "segler.dam"}, "0.7", "", false}).status, 2);
}

TEST(Report, LatticeLineAndObjectPerModel) {
    const std::string bad = writeTemp("bad.dam", "Kaputt\r\n2\r\n1000\r\n");
    const Report text = run({{kExamples + "segler.dam"}, "", "", false});
    EXPECT_NE(text.out.find("nach Wirbelgitter "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("Streuung der vier Neutralpunkte: "), std::string::npos);

    const Report r =
        run({{kExamples + "segler.dam", kExamples + "nurfluegel.dam", bad}, "", "", true});
    std::istringstream lines(r.out);
    std::string line;
    // The expected outcome of each model in the order passed above: glider and flying wing have a
    // lattice result, the broken file has none. The key must be present in all three, with null
    // for the last.
    for (const bool withResult : {true, true, false}) {
        std::getline(lines, line);
        const auto j = nlohmann::json::parse(line);
        ASSERT_TRUE(j.contains("lattice"));
        if (!withResult) {
            EXPECT_TRUE(j["lattice"].is_null());
            continue;
        }
        const auto& l = j["lattice"];
        EXPECT_TRUE(l["neutralPoint"].is_number_float());
        // 6.28 is just under 2π, the lift slope per radian of a thin airfoil in two-dimensional
        // flow. A wing of finite span has to stay below it.
        EXPECT_GT(l["liftSlope"].get<double>(), 3.0);
        EXPECT_LT(l["liftSlope"].get<double>(), 6.28);
        EXPECT_GT(l["panels"].get<int>(), 0);
        // Each figure in the fewest digits that read back to the stored float.
        for (const char* key : {"neutralPoint", "liftSlope"}) {
            // The raw line is searched because parsing loses how a number was spelled. A float
            // widened to double before printing would show extra digits, such as 4.699999809 for
            // 4.7. The comma at the end of the pattern stops 4.7 from matching the start of 4.71.
            char digits[32];
            const float stored = l[key].get<float>();
            const std::string text(digits, std::to_chars(digits, digits + 32, stored).ptr);
            EXPECT_NE(line.find('"' + std::string(key) + "\":" + text + ','), std::string::npos)
                << key << " " << text << " in " << line;
        }
        // The panel's figure is the stored one, to one decimal.
        char shown[32];
        // Padded to six characters as the label is, so 95.7 becomes two blanks and "95.7". A model
        // with "( Nurflügel )" in Label36 skips this comparison.
        std::snprintf(shown, sizeof shown, "%6.1f", l["neutralPoint"].get<double>());
        if (j["form"]["results"]["Label36"] == "") {
            EXPECT_EQ(j["form"]["results"]["Label48"], shown);
        }
    }
}

#ifndef _WIN32 // no control characters in Windows file names
// A model from elsewhere must not act on the terminal: its name and the
// messages its texts give are shown with their control characters escaped, in
// the text on stdout and on stderr; JSON escapes them itself and keeps a NUL.
TEST(Report, ControlCharactersFromTheFileAreShownEscaped) {
    std::ifstream in(kExamples + "segler.dam", std::ios::binary);
    std::string model((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The model file holds the "ö" as the single byte F6, not as UTF-8, so the name has to be
    // spelled with that byte to be found. The escape ends before "w", which is no hexadecimal
    // digit.
    const std::string name = "Thermiksegler M\xf6we";
    ASSERT_EQ(model.rfind(name, 0), 0u);
    // Terminal sequences that would set the window title and clear the screen if they were printed
    // raw.
    model.replace(0, name.size(), "\x1b]0;gehackt\x07\x1b[2J");
    // The wing count "2" followed by a NUL.
    model.replace(model.find("\r\n2\r\n"), 5, std::string("\r\n2\0\r\n", 6));
    // The file name carries a sequence too, since the report prints the path both beside the model
    // name and in front of each message.
    const std::string path = writeTemp("steuer\x1b[2J.dam", model);

    const Report text = run({{path}, "", "", false});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(text.err.find('\x1b'), std::string::npos);
    EXPECT_NE(text.out.find("Modell: \\x1b]0;gehackt\\x07\\x1b[2J  ("), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("steuer\\x1b[2J.dam)"), std::string::npos);
    EXPECT_NE(text.err.find("steuer\\x1b[2J.dam: '2\\x00' ist kein gültiger Integerwert"),
              std::string::npos)
        << text.err;

    const Report json = run({{path}, "", "", true});
    const auto j = nlohmann::json::parse(json.out);
    // After parsing, the message holds the NUL as the four visible characters \x00, while the name
    // in Edit7 comes back with its original bytes.
    EXPECT_EQ(j["messages"][0], "'2\\x00' ist kein gültiger Integerwert");
    EXPECT_EQ(j["form"]["inputs"]["Edit7"], "\x1b]0;gehackt\x07\x1b[2J");
}
#endif

TEST(Report, WideNumbersKeepABlankBetweenColumns) {
    // The example glider a thousand times as large: its CG positions fill more
    // than the eight characters of a trim table column.
    std::ifstream in(kExamples + "segler.dam", std::ios::binary);
    std::string model((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> lines;
    // Splits at "\r\n" and steps over both characters. This relies on every line of the example,
    // the last one included, ending that way.
    for (std::size_t at = 0; at < model.size();) {
        const std::size_t end = model.find("\r\n", at);
        lines.push_back(model.substr(at, end - at));
        at = end + 2;
    }
    for (int line : {3, 4, 7, 8, 9, 13, 14, 18, 20, 21, 26}) lines[line - 1] += "000";
    std::string big;
    for (const std::string& l : lines) big += l + "\r\n";
    const Report r = run({{writeTemp("riese.dam", big)}, "", "", false});
    ASSERT_EQ(r.status, 0) << r.err;
    // Every row of the trim table: each column's number stands apart.
    const std::size_t table = r.out.find("\nSP ");
    ASSERT_NE(table, std::string::npos) << r.out;
    // The row without its line breaks: it starts after the one that was matched and ends before
    // the next. The first 7 characters, skipped below, are the row's label.
    const std::string row = r.out.substr(table + 1, r.out.find('\n', table + 1) - table - 1);
    std::istringstream words(row.substr(7));
    int numbers = 0;
    // Two numbers that run together, such as 95662.195662.1, form one word with two points. They
    // fail here and also make the count fall short of 12.
    for (std::string w; words >> w; ++numbers)
        EXPECT_EQ(std::count(w.begin(), w.end(), '.'), 1) << row;
    EXPECT_EQ(numbers, 12) << row;
}

TEST(Report, AFileOfALaterMinorVersionIsComputedWithANote) {
    std::ifstream in(kExamples + "segler.kalmora", std::ios::binary);
    auto j = nlohmann::json::parse(
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    // A higher minor version with a member this program does not know. The file must still be
    // computed, with the unknown member named by its path.
    j["format"] = "kalmora/1.1";
    j["model"]["vTail"] = true;
    const std::string path = writeTemp("neuer.kalmora", j.dump());
    const Report text = run({{path}, "", "", false});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("Fläche [dm²]               48.70        6.00"), std::string::npos)
        << text.out;
    EXPECT_NE(text.err.find("neuer.kalmora: Nicht übernommen (aus einer neueren "
                            "Kalmora-Version?): model.vTail"),
              std::string::npos)
        << text.err;
    const auto report = nlohmann::json::parse(run({{path}, "", "", true}).out);
    EXPECT_TRUE(report["ok"]);
    // The note counts as a message although the model is ok, so a message alone does not mean
    // failure.
    EXPECT_EQ(report["messages"].size(), 1u);
    EXPECT_FALSE(report["results"].is_null());
}

// The report fills its controls without the window's handlers; for models that
// open and compute in every way (texts left in hidden kink rows, a count that
// is no number, a tail without distance, a wing without area, a number that is
// none) it lists exactly the texts and messages the window shows after
// "Öffnen" and "Rechnen".
TEST(Report, ListsWhatTheWindowShowsAfterOpeningAndRunning) {
    std::ifstream in(kExamples + "segler.dam", std::ios::binary);
    const std::string glider{std::istreambuf_iterator<char>(in), {}};
    // The glider with line `line` (1-based) of its file replaced.
    const auto with = [&](std::initializer_list<std::pair<int, std::string>> lines) {
        std::vector<std::string> l;
        std::size_t at = 0;
        for (std::size_t end; (end = glider.find("\r\n", at)) != std::string::npos; at = end + 2)
            l.push_back(glider.substr(at, end - at));
        for (const auto& [line, text] : lines) l.at(static_cast<std::size_t>(line - 1)) = text;
        std::string out;
        for (const std::string& s : l) out += s + "\r\n";
        return out;
    };
    const struct {
        const char* name;
        std::string model;
    } cases[] = {
        {"kinks", with({{5, "1500"}, {10, "200"}, {19, "300"}})},
        {"count", with({{2, "zwei"}})},
        {"tailcount", with({{17, "7"}})},
        {"nodistance", with({{26, ""}})},
        {"noarea", with({{2, "1"}, {3, "0"}, {7, "0"}, {8, "0"}})},
        {"number", with({{8, "14x"}})},
        {"flyingwing", with({{26, "0"}})},
    };
    for (const auto& c : cases) {
        const std::string path = writeTemp(std::string(c.name) + ".dam", c.model);
        // "1.2" has to be the range that Click3 selects in the window below; otherwise the trim
        // tables and range captions would differ for every case.
        const Report r = run({{path}, "1.2", "", true});
        const auto j = nlohmann::json::parse(r.out);
        HeadlessWindow w;
        w.f.Click3();
        w.f.handle([&] { w.f.openModelFile(path); });
        // The calculation is run only after an opening without messages. Running it on a refused
        // model could add messages that the report does not give.
        if (w.form.messages.empty()) w.run(&TForm1::Button1MouseDown);
        EXPECT_EQ(j["messages"], w.form.messages) << c.name;
        EXPECT_EQ(j["ok"], w.form.messages.empty()) << c.name;
        const auto& inputs = j["form"]["inputs"];
        for (EditId e : model_edit::kReported)
            EXPECT_EQ(inputs[ControlName(e)], w.form.text(e)) << c.name << " " << ControlName(e);
        // Walks the cells the JSON lists and looks each one up in the window. A key such as "2,1"
        // is split at the comma and its two numbers are passed to cell() in that order.
        for (GridId g : {grid_role::kWingRibs, grid_role::kTailRibs})
            for (const auto& [key, text] : inputs[ControlName(g)].items()) {
                const std::size_t comma = key.find(',');
                EXPECT_EQ(text, w.form.cell(g, std::stoi(key.substr(0, comma)),
                                            std::stoi(key.substr(comma + 1))))
                    << c.name << " " << key;
            }
        const auto& results = j["form"]["results"];
        for (GridId g : {grid_role::kGeometry, grid_role::kTrim})
            for (const auto& [key, text] : results[ControlName(g)].items()) {
                const std::size_t comma = key.find(',');
                EXPECT_EQ(text, w.form.cell(g, std::stoi(key.substr(0, comma)),
                                            std::stoi(key.substr(comma + 1))))
                    << c.name << " " << key;
            }
        for (LabelId l : result_label::kAll)
            EXPECT_EQ(results[ControlName(l)], w.form.caption(l))
                << c.name << " " << ControlName(l);
        // Results must be null for exactly those cases in which the window has none either.
        EXPECT_EQ(j["results"].is_null(), w.f.results() == nullptr) << c.name;
    }
}

namespace {

const std::string kMassesFile =
    std::string(KALMORA_SOURCE_DIR) + "/tests/data/masses/segler_massen.kalmora";

} // namespace

TEST(Report, MassesOfTheGliderWithLeadAndBallast) {
    const Report r = run({{kMassesFile}, "", "", true});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto j = nlohmann::json::parse(r.out);
    // The weight typed (1.5 kg) stays: the masses do not replace it.
    EXPECT_EQ(j["model"]["weight_kg"], 1.5);
    const auto& m = j["masses"];
    // 620 g at 100, 380 g at 150, 95 g at −150 mm.
    EXPECT_EQ(m["total_g"], 1095.0);
    // The moments are 620·100 + 380·150 − 95·150 = 104750 g·mm; divided by 1095 g this gives
    // 95.662 mm.
    EXPECT_NEAR(m["cg_mm"].get<double>(), 95.662100456621, 1e-9);
    EXPECT_NEAR(m["margins_pctMac"]["vortexLattice"].get<double>(), 8.1, 0.05);
    EXPECT_NEAR(m["loading_gdm2"]["wing"].get<double>(), 1095 / 48.7, 1e-4);
    EXPECT_NEAR(m["loading_gdm2"]["st"].get<double>(), 1095 / 54.7, 1e-4);
    // 10 % ahead of the lattice's neutral point: 91.71 mm, 11.65 g of nose lead.
    EXPECT_NEAR(m["trim"]["exact_g"].get<double>(), 11.6531, 1e-3);
    EXPECT_EQ(m["trim"]["rounded_g"], 12.0);
    // The CG follows from the rounded lead, not the exact one. The figures fit lead at −280 mm:
    // (104750 − 12·280) / 1107 = 91.59 mm. That lies slightly ahead of the 91.71 mm aimed at,
    // which is why the message says 10,1 % and not 10 %.
    EXPECT_NEAR(m["trim"]["cg_mm"].get<double>(), 91.5899, 1e-3);
    EXPECT_EQ(m["trim"]["message"],
              "Blei Nase: 12 g (genau 11,7 g), Schwerpunkt 91,6 mm, 10,1 % MAC");
    std::vector<std::vector<int>> counts;
    for (const auto& row : m["ballast"]) counts.push_back(row["counts"]);
    EXPECT_EQ(counts,
              (std::vector<std::vector<int>>{{0, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 4}, {4, 5}}));
    // The last step, 4 and 5 pieces, adds 350 g to the 1107 g of the model with its lead.
    EXPECT_EQ(m["ballast"][5]["total_g"], 1457.0);
    // 34 g/dm² on 54.7 dm² needs 752.8 g, more than slot B's 180 g take.
    EXPECT_NEAR(m["split"]["target_g"].get<double>(), 752.8, 1e-3);
    EXPECT_EQ(m["split"]["targetFits"], false);
    // The limit comes from the 352 g that still fit with the CG held: (1107 + 352) / 54.7 = 26.67
    // g/dm², well short of the 34 asked for.
    EXPECT_NEAR(m["split"]["maxLoadingSt_gdm2"].get<double>(), 26.67, 0.01);
    EXPECT_EQ(m["weighing"]["total_g"], 1300.0);
    EXPECT_EQ(m["fai"]["massOver5kg"], false);

    const Report text = run({{kMassesFile}, "", "", false});
    EXPECT_NE(text.out.find("Blei Nase: 12 g (genau 11,7 g)"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("4/5         350.0       1457.0      91.55"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Höchstens 26,7 g/dm² mit gehaltenem Schwerpunkt (352,0 g Ballast)."),
              std::string::npos);
}

TEST(Report, WithoutATypedWeightTheMassesGiveIt) {
    std::ifstream in(kMassesFile, std::ios::binary);
    auto j = nlohmann::ordered_json::parse(in);
    // An empty text stands for a weight that was not typed; a number here would take precedence
    // over the masses, as the test above shows.
    j["model"]["weight_kg"] = "";
    const std::string path = writeTemp("ohne_gewicht.kalmora", j.dump(2));
    const auto withMasses = nlohmann::json::parse(run({{path}, "", "", true}).out);
    // The empty model and 12 g of lead.
    EXPECT_EQ(withMasses["model"]["weight_kg"], 1.107);
    EXPECT_EQ(withMasses["form"]["inputs"]["Edit11"], "1.107");
    // The trim table computes with it: as a model typed with 1.107 kg.
    j["model"]["weight_kg"] = 1.107;
    // With the masses removed, the typed 1.107 kg is the sole source of weight in the second file,
    // so equal trim results show that the derived weight went into the calculation and not merely
    // into the field.
    j.erase("masses");
    const std::string typed = writeTemp("mit_gewicht.kalmora", j.dump(2));
    const auto same = nlohmann::json::parse(run({{typed}, "", "", true}).out);
    EXPECT_EQ(withMasses["results"]["trim"], same["results"]["trim"]);
}
