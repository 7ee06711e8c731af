// The results page of "Drucken" and "Als PDF speichern…", recorded on the page
// canvas of the in-memory printer and checked text by text: position, font form
// and text.
#include "app/headless_window.h"
#include "app/messages.h"
#include "app/results_page.h"
#include "app/tform1.h"
#include "calc/number_text.h"
#include "model/calculation.h"
#include "model_fixtures.h"
#include "output/results_printout.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace kalmora;

namespace kalmora {
void PrintTo(const PageText& t, std::ostream* os) {
    *os << "(" << t.x << "," << t.y << " h" << t.fontHeight << (t.style.bold ? " bold" : "")
        << (t.style.underline ? " underline" : "") << " '" << t.text << "')";
}
} // namespace kalmora

namespace {

enum Form { Title, Heading, Body };

// One text of the page: line k lies at y = 100 + 50 k.
PageText L(int line, int x, Form form, std::string text) {
    PageText t;
    t.x = x;
    t.y = 100 + 50 * line;
    t.text = std::move(text);
    t.fontName = "Courier New";
    t.fontHeight = form == Title ? 80 : form == Heading ? 48 : 40;
    t.style = {form != Body, form == Title};
    t.background = kWhite;
    return t;
}

struct Printout : ::testing::Test, HeadlessWindow {

    // A glider as the screen shows it after "Rechnen"; the hidden kink rows still
    // hold texts of an earlier model.
    void glider() {
        form.setText(EditId::Edit7, "Segler");
        form.setText(EditId::Edit1, "2");
        form.setText(EditId::Edit2, "1");
        form.setText(EditId::Edit3, "700");
        form.setText(EditId::Edit4, "HQ 2.5/9");
        form.setText(EditId::Edit5, "-0.05");
        form.setText(EditId::Edit6, "-2.4");
        const char* wing[5][3] = {{"-----", "220", "0"},
                                  {"2600", "140", "60"},
                                  {"1200", "200", "15"},
                                  {"alt", "x", ""},
                                  {"", "", "9"}};
        const char* tail[3][3] = {{"-----", "120", "0"}, {"600", "80", "30"}, {"", "", ""}};
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) form.setCell(GridId::StringGrid1, c + 1, r + 1, wing[r][c]);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) form.setCell(GridId::StringGrid2, c + 1, r + 1, tail[r][c]);
        const char* geo[4][2] = {
            {"48.53", "4.65"}, {"189.45", "78.10"}, {"13.93", "7.74"}, {"48.27", "21.06"}};
        for (int r = 0; r < 4; ++r) {
            form.setCell(GridId::StringGrid3, 2, r + 1, geo[r][0]);
            form.setCell(GridId::StringGrid3, 3, r + 1, geo[r][1]);
        }
        for (int c = 1; c <= 12; ++c)
            for (int r = 1; r <= 3; ++r)
                form.setCell(GridId::StringGrid4, c, r,
                             std::string(1, "SEK"[r - 1]) + std::to_string(c));
        ModelState& m = f.model();
        m.modelData.tailDistance = 700;
        m.wingGeometry.neutralPoint = 48.27f;
        m.wingGeometry.meanChord = 200;
        m.neutralPoints.schenk = 81.234f;
        m.neutralPoints.altenkirch = 79.5f;
        m.neutralPoints.russow = 80;
        computeFromState();
    }

    // Results as a complete run on these inputs would leave them: the typed
    // ones follow the model state put there by hand.
    void computeFromState() {
        computed.emplace();
        CollectNeutralPoints(f.model(), *computed);
        computed->complete = true;
    }

    // The page of the results put there by hand, else "Drucken" itself.
    void print() {
        if (computed)
            f.handle([&] { PrintResults(form, f.model(), &*computed, printer.page()); });
        else
            f.handle([&] { f.ErgebnisDrucken1Click(); });
    }
    std::optional<CalculationResults> computed;
    const std::vector<PageText>& page() const { return printer.canvas.texts; }
};

// The common part, lines 0 to 30 and the labels of lines 31 to 33, for the
// glider's texts.
std::vector<PageText> gliderCommonPart() {
    return {
        L(0, 200, Title, "Segler"),
        L(3, 200, Heading, "Flügel"),
        L(4, 200, Body, "Anzahl der Trapeze: 2"),
        L(5, 460, Body, "Spannweite "),
        L(5, 740, Body, "Profiltiefe"),
        L(5, 1040, Body, "Pfeilung"),
        L(6, 200, Body, "Wurzel"),
        L(6, 460, Body, "-----"),
        L(6, 740, Body, "220"),
        L(6, 1040, Body, "0"),
        L(7, 200, Body, "Endrippe"),
        L(7, 460, Body, "2600"),
        L(7, 740, Body, "140"),
        L(7, 1040, Body, "60"),
        L(8, 200, Body, "Knick1"),
        L(8, 460, Body, "1200"),
        L(8, 740, Body, "200"),
        L(8, 1040, Body, "15"),
        L(9, 200, Body, "Knick2"),
        L(9, 460, Body, "alt"),
        L(9, 740, Body, "x"),
        L(9, 1040, Body, ""),
        L(10, 200, Body, "Knick3"),
        L(10, 460, Body, ""),
        L(10, 740, Body, ""),
        L(10, 1040, Body, "9"),
        L(12, 200, Body, "Fläche [dm²]"),
        L(12, 750, Body, "48.53"),
        L(12, 1040, Body, "Profil"),
        L(12, 1510, Body, "HQ 2.5/9"),
        L(13, 200, Body, "Mittl. Flächentiefe [mm]"),
        L(13, 750, Body, "189.45"),
        L(13, 1040, Body, "Momentenbeiwert"),
        L(13, 1510, Body, "-0.05"),
        L(14, 200, Body, "Streckung []"),
        L(14, 750, Body, "13.93"),
        L(14, 1040, Body, "Nullauftriebswinkel"),
        L(14, 1510, Body, "-2.4"),
        L(15, 200, Body, "Neutralpunkt [mm]"),
        L(15, 750, Body, "48.27"),
        L(15, 1040, Body, "Hebelarm F-->HLW"),
        L(15, 1510, Body, "700"),
        L(17, 200, Heading, "Höhenleitwerk"),
        L(18, 200, Body, "Anzahl der Trapeze: 1"),
        L(19, 460, Body, "Spannweite "),
        L(19, 740, Body, "Profiltiefe"),
        L(19, 1040, Body, "Pfeilung"),
        L(20, 200, Body, "Wurzel"),
        L(20, 460, Body, "-----"),
        L(20, 740, Body, "120"),
        L(20, 1040, Body, "0"),
        L(21, 200, Body, "Endrippe"),
        L(21, 460, Body, "600"),
        L(21, 740, Body, "80"),
        L(21, 1040, Body, "30"),
        L(22, 200, Body, "Knick1"),
        L(22, 460, Body, ""),
        L(22, 740, Body, ""),
        L(22, 1040, Body, ""),
        L(24, 200, Body, "Fläche [dm²]"),
        L(24, 750, Body, "4.65"),
        L(25, 200, Body, "Mittl. Flächentiefe [mm]"),
        L(25, 750, Body, "78.10"),
        L(26, 200, Body, "Streckung []"),
        L(26, 750, Body, "7.74"),
        L(27, 200, Body, "Neutralpunkt [mm]"),
        L(27, 750, Body, "21.06"),
        L(29, 200, Heading, "Neutralpunkt des Modells"),
        L(29, 850, Heading, "Vordere und hintere Schwerpunktlage"),
        L(30, 200, Body, "(Lage an der Wurzelrippe ab Nase gemessen)"),
    };
}

// Lines 31 to 33: labels in both variants, values in one column.
std::vector<PageText> neutralPointBlock(const std::string& n1, const std::string& n2,
                                        const std::string& n3, const std::string& a,
                                        const std::string& b, const std::string& c,
                                        const std::string& d) {
    return {
        L(31, 200, Body, "nach Schenk"),     L(31, 600, Body, n1),
        L(31, 850, Body, "Normalmodell"),    L(31, 1200, Body, "Nurflügel"),
        L(32, 200, Body, "nach Altenkirch"), L(32, 600, Body, n2),
        L(32, 850, Body, "SP(8%)"),          L(32, 1025, Body, a),
        L(32, 1200, Body, "SP(4%)"),         L(32, 1380, Body, b),
        L(33, 200, Body, "nach Rußow"),      L(33, 600, Body, n3),
        L(33, 850, Body, "SP(16%)"),         L(33, 1025, Body, c),
        L(33, 1200, Body, "SP(8%)"),         L(33, 1380, Body, d),
    };
}

// Line 34: the vortex lattice, its figures only after a run that solved it.
const std::vector<PageText> kLatticeTitleOnly = {L(34, 200, Body, "nach Wirbelgitter")};

std::vector<PageText> operator+(std::vector<PageText> a, const std::vector<PageText>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<PageText> kFlyingWingAdvice = {
    L(35, 200, Body, "Das Modell sollte auf einen Schwerpunkt eingestellt werden,"),
    L(36, 200, Body, "so dass das Stabilitätsmass zwischen 4% (Hangflug) und"),
    L(37, 200, Body, "8% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge."),
};

// The CG table of a model with tail over the first range; cells "S1".."K12"
// stand for the SP, EWD and Stabi rows of the trim table.
std::vector<PageText> trimTableFirstRange() {
    std::vector<PageText> t = {
        L(35, 200, Heading, "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass"),
        L(36, 200, Body, "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)"),
        L(38, 200, Body, "ca            0.1     0.2     0.3     0.4     0.5     0.6"),
    };
    const int xs[6] = {460, 640, 815, 990, 1168, 1345};
    const char* names[3] = {"SP [mm]", "EWD [°]", "Stabi [%]"};
    for (int half = 0; half < 2; ++half) {
        if (half == 1)
            t.push_back(
                L(43, 200, Body, "ca            0.7     0.8     0.9     1.0     1.1     1.2"));
        for (int r = 0; r < 3; ++r) {
            const int line = (half == 0 ? 39 : 44) + r;
            t.push_back(L(line, 200, Body, names[r]));
            for (int j = 0; j < 6; ++j)
                t.push_back(L(line, xs[j], Body,
                              std::string(1, "SEK"[r]) + std::to_string(6 * half + j + 1)));
        }
    }
    t.push_back(
        L(48, 200, Body, "Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt"));
    t.push_back(L(49, 200, Body, "werden, so dass das Stabilitätsmass zwischen 8% (Hangflug) und"));
    t.push_back(
        L(50, 200, Body, "16% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge."));
    return t;
}

} // namespace

// A model with tail: N after the three methods, the CG for 8 % and 16 % from the
// neutral point after Rußow (80 and a mean chord of 200: 64.0 and 48.0), and the
// CG table.
TEST_F(Printout, ModelWithTailPrintsEveryLine) {
    glider();
    print();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_TRUE(printer.canvas.portrait);
    EXPECT_EQ(printer.canvas.jobsBegun, 1);
    EXPECT_EQ(printer.canvas.jobsEnded, 1);
    EXPECT_EQ(page(),
              gliderCommonPart() +
                  neutralPointBlock(" 81.23", " 79.50", " 80.00", "  64.0", "", "  48.0", "") +
                  kLatticeTitleOnly + trimTableFirstRange());
}

// A flying wing (distance 0 as last converted): the wing's own neutral point three
// times, the CG for 4 % and 8 % (60 and 250: 50.0 and 40.0), and the short
// advice. The tail's part is printed too, and the text after "Hebelarm F-->HLW"
// is the current text of Edit3, even when it changed since.
TEST_F(Printout, FlyingWingPrintsEveryLine) {
    glider();
    ModelState& m = f.model();
    m.modelData.tailDistance = 0;
    m.wingGeometry.neutralPoint = 60;
    m.wingGeometry.meanChord = 250;
    computeFromState(); // the page prints the run's results, not the state
    print();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(page(),
              gliderCommonPart() +
                  neutralPointBlock(" 60.00", " 60.00", " 60.00", "", "  50.0", "", "  40.0") +
                  kLatticeTitleOnly + kFlyingWingAdvice);
}

// Right after start-up: the flying-wing page with no numbers in the block and
// the note that nothing is computed; empty cells printed as empty texts.
TEST_F(Printout, StartUpPage) {
    print();
    EXPECT_TRUE(form.messages.empty());
    const auto& t = page();
    ASSERT_EQ(t.size(), 70u + 16u + 2u + 3u);
    EXPECT_EQ(t[0], L(0, 200, Title, ""));
    EXPECT_EQ(t[2], L(4, 200, Body, "Anzahl der Trapeze: "));
    EXPECT_EQ(t[7], L(6, 460, Body, "-----"));
    EXPECT_EQ(t[41], L(15, 1510, Body, ""));
    const std::vector<PageText> block(t.begin() + 70, t.begin() + 86);
    // Nothing computed yet: no numbers, and the page says so.
    EXPECT_EQ(block, neutralPointBlock("", "", "", "", "", "", ""));
    EXPECT_EQ(std::vector<PageText>(t.begin() + 86, t.end()),
              kLatticeTitleOnly + std::vector<PageText>{L(34, 600, Body, kNotComputedPage)} +
                  kFlyingWingAdvice);
}

// After a run the lattice line holds its neutral point and the spread of all
// four (81.23, 79.50, 80.00 and 83.00 over a mean chord of 200: 1.8 %), or the
// reason the lattice refused the model.
TEST_F(Printout, LatticeLineAfterARun) {
    glider();
    LatticeResult& r = f.model().latticeResult;
    r.solved = true;
    r.neutralPoint = 83;
    computeFromState();
    print();
    const std::vector<PageText> solved = {L(34, 200, Body, "nach Wirbelgitter"),
                                          L(34, 600, Body, " 83.00"),
                                          L(34, 850, Body, "Streuung 1.8 % der Flügeltiefe")};
    auto line34 = [&] {
        std::vector<PageText> out;
        for (const PageText& t : page())
            if (t.y == 100 + 50 * 34) out.push_back(t);
        return out;
    };
    EXPECT_EQ(line34(), solved);

    r = {};
    r.failure = "Flügel und Höhenleitwerk überdecken sich im Grundriss";
    computeFromState();
    printer.canvas.texts.clear();
    print();
    EXPECT_EQ(line34(), (std::vector<PageText>{L(34, 200, Body, "nach Wirbelgitter"),
                                               L(34, 600, Body, *r.failure)}));
}

// The title holds the first 68 characters of the name: characters, not bytes.
// A name longer than 38 characters is printed in a smaller title font, so that
// it ends inside the page.
TEST_F(Printout, ModelNameIsCutTo68Characters) {
    // 70 characters: 34 umlauts (two bytes each) and 36 ASCII characters.
    std::string umlauts;
    for (int i = 0; i < 17; ++i) umlauts += "Äü";
    const std::string ascii = "Segler mit Woelbklappen, 4 m Spannw.";
    ASSERT_EQ(ascii.size(), 36u);
    form.setText(EditId::Edit7, umlauts + ascii);
    print();
    const std::string expected = umlauts + ascii.substr(0, 34);
    ASSERT_FALSE(page().empty());
    PageText title = L(0, 200, Title, expected);
    title.fontHeight = 44;
    EXPECT_EQ(page()[0], title);

    for (const auto& [chars, height] : {std::pair{38, 80}, std::pair{39, 44}}) {
        form.setText(EditId::Edit7, std::string(static_cast<std::size_t>(chars), 'W'));
        print();
        ASSERT_FALSE(page().empty());
        EXPECT_EQ(page()[0].fontHeight, height) << chars;
        EXPECT_EQ(page()[0].style, (FontStyle{true, true}));
    }

    EXPECT_EQ(Utf8Prefix(std::string(70, 'M'), 68), std::string(68, 'M'));
    EXPECT_EQ(Utf8Prefix("Kurz", 68), "Kurz");
}

// The sentence of line 36 and the two "ca" lines name the lift coefficients the
// table holds for the selected range.
struct RangeCase {
    const char* name;
    std::int32_t range;
    const char* sentence;
    const char* first;
    const char* second;
};
void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintoutRange : public Printout, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(PrintoutRange, NamesTheCoefficientsOfTheTable) {
    glider();
    f.model().trimTableRange = GetParam().range;
    print();
    const auto& t = page();
    const auto find = [&](int line, int x) -> std::string {
        for (const auto& p : t)
            if (p.y == 100 + 50 * line && p.x == x) return p.text;
        return "(missing)";
    };
    EXPECT_EQ(find(36, 200), GetParam().sentence);
    EXPECT_EQ(find(38, 200), GetParam().first);
    EXPECT_EQ(find(43, 200), GetParam().second);
    // The cells stay as the table shows them.
    EXPECT_EQ(find(39, 460), "S1");
    EXPECT_EQ(find(46, 1345), "K12");
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, PrintoutRange,
    ::testing::Values(
        RangeCase{"From01", kRange01To12, "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)",
                  "ca            0.1     0.2     0.3     0.4     0.5     0.6",
                  "ca            0.7     0.8     0.9     1.0     1.1     1.2"},
        RangeCase{"From05", kRange05To16, "(gerechnet für Auftriebsbeiwerte von 0,5 bis 1,6)",
                  "ca            0.5     0.6     0.7     0.8     0.9     1.0",
                  "ca            1.1     1.2     1.3     1.4     1.5     1.6"},
        RangeCase{"From12", kRange12To23, "(gerechnet für Auftriebsbeiwerte von 1,2 bis 2,3)",
                  "ca            1.2     1.3     1.4     1.5     1.6     1.7",
                  "ca            1.8     1.9     2.0     2.1     2.2     2.3"}),
    [](const auto& info) { return std::string(info.param.name); });

// A negative distance is an input error, as in the calculation: the message and
// no page; the printer is not touched.
TEST_F(Printout, NegativeTailDistanceIsRefused) {
    glider();
    f.model().modelData.tailDistance = -700;
    print();
    EXPECT_EQ(form.messages, std::vector<std::string>{kNegativeTailDistance});
    EXPECT_EQ(printer.canvas.jobsBegun, 0);
    EXPECT_FALSE(printer.canvas.portrait);
    EXPECT_TRUE(page().empty());
}

TEST_F(Printout, NoPrinterShowsThePrintersMessageAndPrintsNothing) {
    glider();
    printer.canvas.printerAvailable = false;
    print();
    EXPECT_EQ(form.messages, std::vector<std::string>{printer.canvas.unavailableMessage});
    EXPECT_EQ(printer.canvas.jobsBegun, 0);
    EXPECT_TRUE(page().empty());
}

// "Als PDF speichern…" asks for a file and writes the same page there.
TEST_F(Printout, SavesTheSamePageAsPdf) {
    glider();
    computed.reset(); // both commands print what a run left
    f.handle([&] { f.Button1MouseDown(); });
    ASSERT_NE(f.results(), nullptr);
    dialogs.answers.push_back(std::string("/tmp/segler.pdf"));
    f.handle([&] { f.AlsPDF1Click(); });
    EXPECT_TRUE(form.messages.empty());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].first, DialogId::SaveDialog2);
    EXPECT_EQ(dialogs.requests[0].second.filter, "PDF-Datei(*.pdf)|*.pdf");
    EXPECT_EQ(dialogs.requests[0].second.defaultExt, "pdf");
    EXPECT_EQ(printer.pdfPaths, std::vector<std::string>{"/tmp/segler.pdf"});
    EXPECT_EQ(printer.pdfCanvas.jobsEnded, 1);
    EXPECT_TRUE(printer.pdfCanvas.portrait);
    print();
    EXPECT_EQ(printer.pdfCanvas.texts, page());

    // Cancelled: nothing written.
    f.handle([&] { f.AlsPDF1Click(); });
    EXPECT_EQ(printer.pdfPaths.size(), 1u);
    EXPECT_EQ(printer.pdfCanvas.jobsBegun, 1);
}

// After "Rechnen" the page carries what the screen shows: the CG column equals the
// panel's positions after Rußow, and the "ca" lines the trim table's headings.
TEST_F(Printout, PrintsWhatTheCalculationLeftOnTheScreen) {
    fixtures::typeWorkedModel(form);
    f.handle([&] { f.Click2(); });
    f.handle([&] { f.Button1MouseDown(); });
    ASSERT_TRUE(form.messages.empty());
    print();
    ASSERT_TRUE(form.messages.empty());
    const auto at = [&](int line, int x) -> std::string {
        for (const auto& p : page())
            if (p.y == 100 + 50 * line && p.x == x) return p.text;
        return "(missing)";
    };
    EXPECT_EQ(at(32, 1025), form.caption(Label(23)));
    EXPECT_EQ(at(33, 1025), form.caption(Label(34)));
    EXPECT_EQ(at(12, 750), form.cell(GridId::StringGrid3, 2, 1));
    EXPECT_EQ(at(27, 750), form.cell(GridId::StringGrid3, 3, 4));
    std::string first = "ca            ", second = first;
    for (int c = 1; c <= 6; ++c) {
        std::string h1 = form.cell(GridId::StringGrid4, c, 0),
                    h2 = form.cell(GridId::StringGrid4, c + 6, 0);
        first += (c > 1 ? "     " : "") + h1;
        second += (c > 1 ? "     " : "") + h2;
    }
    EXPECT_EQ(at(38, 200), first);
    EXPECT_EQ(at(43, 200), second);
    EXPECT_EQ(at(38, 200), "ca            0.5     0.6     0.7     0.8     0.9     1.0");
    EXPECT_EQ(at(41, 1345), form.cell(GridId::StringGrid4, 6, 3));
    // The lattice line's neutral point and spread are the panel's figures.
    const std::string spread = form.caption(result_label::kNeutralPointSpread);
    ASSERT_EQ(spread.rfind(kSpreadOfFour, 0), 0u) << spread;
    const std::string figure = spread.substr(std::string(kSpreadOfFour).size(),
                                             spread.size() - std::string(kSpreadOfFour).size() -
                                                 std::string(kSpreadUnit).size());
    EXPECT_EQ(at(34, 850), "Streuung " + figure + " % der Flügeltiefe");
    // Two decimals on the page, one on the screen.
    EXPECT_NEAR(ParseDecimal(at(34, 600)),
                ParseDecimal(form.caption(result_label::kLatticeNeutralPoint)), 0.05);
}

// A range selected after "Rechnen" changes neither the table nor the page: the
// page names the range the table was computed for, in either direction.
struct RangeChange {
    const char* name;
    void (TForm1::*computed)();
    void (TForm1::*selectedAfter)();
    const char* sentence;
    const char* firstCa;
};

class PrintoutAfterRangeChange : public Printout,
                                 public ::testing::WithParamInterface<RangeChange> {};

TEST_P(PrintoutAfterRangeChange, NamesTheComputedRange) {
    fixtures::typeWorkedModel(form);
    f.handle([&] { (f.*GetParam().computed)(); });
    f.handle([&] { f.Button1MouseDown(); });
    f.handle([&] { (f.*GetParam().selectedAfter)(); });
    ASSERT_TRUE(form.messages.empty());
    print();
    const auto at = [&](int line) -> std::string {
        for (const auto& p : page())
            if (p.y == 100 + 50 * line && p.x == 200) return p.text;
        return "(missing)";
    };
    EXPECT_EQ(at(36), GetParam().sentence);
    EXPECT_EQ(at(38), GetParam().firstCa);
    EXPECT_EQ(at(36), form.caption(Label(26)));
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, PrintoutAfterRangeChange,
    ::testing::Values(RangeChange{"ComputedFrom01Selected05", &TForm1::Click1, &TForm1::Click2,
                                  "(gerechnet für Auftriebsbeiwerte von 0,1 bis 1,2)",
                                  "ca            0.1     0.2     0.3     0.4     0.5     0.6"},
                      RangeChange{"ComputedFrom05Selected01", &TForm1::Click2, &TForm1::Click1,
                                  "(gerechnet für Auftriebsbeiwerte von 0,5 bis 1,6)",
                                  "ca            0.5     0.6     0.7     0.8     0.9     1.0"},
                      RangeChange{"ComputedFrom12Selected05", &TForm1::Click3, &TForm1::Click2,
                                  "(gerechnet für Auftriebsbeiwerte von 1,2 bis 2,3)",
                                  "ca            1.2     1.3     1.4     1.5     1.6     1.7"}),
    [](const auto& info) { return std::string(info.param.name); });

// The drawing stores the tail distance too: drawn with Edit3 at 0 after a run with
// tail, the page is the flying wing's.
TEST_F(Printout, DrawingDecidesTheVariantAfterTheRun) {
    fixtures::typeWorkedModel(form);
    f.handle([&] { f.Button1MouseDown(); });
    form.setText(EditId::Edit3, "0");
    f.handle([&] { f.Button3Click(); });
    ASSERT_TRUE(form.messages.empty());
    print();
    ASSERT_FALSE(page().empty());
    EXPECT_EQ(page().back(), kFlyingWingAdvice.back());
}

namespace {

// A printer that prints into a file says where the page went; a real printer
// prints without a word.
TEST_F(Printout, PrintingIntoAFileSaysWhere) {
    print();
    EXPECT_EQ(form.messages, std::vector<std::string>());
    printer.printerFile = "/tmp/ausgabe.pdf";
    print();
    EXPECT_EQ(form.messages, std::vector<std::string>{
                                 "Das Ergebnis wurde in die Datei /tmp/ausgabe.pdf gedruckt."});
    // A page that failed says nothing of a file.
    form.messages.clear();
    printer.canvas.printerAvailable = false;
    print();
    EXPECT_EQ(form.messages, std::vector<std::string>{printer.canvas.unavailableMessage});
}

} // namespace
