#include "output/results_printout.h"

#include "calc/errors.h"
#include "calc/model_state.h"
#include "calc/number_text.h"
#include "calc/stability.h"
#include "model/geometry.h"

#include "calc/utf8.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace kalmora {

namespace {

constexpr int kLeft = 200;

// The title font is fixed-pitch: a character is about 0.53 of the font height
// wide. From x = 200, 38 characters at height 80 and 68 at height 44 end at
// about 1800, inside the 190 mm that an A4 page prints on.
constexpr std::size_t kTitleFullSizeChars = 38;
constexpr std::size_t kTitleMaxChars = 68;
constexpr int kSmallTitleHeight = 44;

constexpr int lineY(int line) {
    return 100 + 50 * line;
}

// The six cells of a trim-table row go to these columns.
constexpr int kTrimX[6] = {460, 640, 815, 990, 1168, 1345};

class Page {
  public:
    explicit Page(PageCanvas& c) : c_(c) {}
    // A title longer than kTitleFullSizeChars characters is printed smaller,
    // so that the longest name ends inside the printable width of A4.
    void title(std::size_t chars) {
        form(chars > kTitleFullSizeChars ? kSmallTitleHeight : 80, {true, true});
    }
    void heading() { form(48, {true, false}); }
    void body() { form(40, {false, false}); }
    void text(int line, int x, std::string_view t) { c_.textOut(x, lineY(line), t); }

  private:
    void form(int height, FontStyle style) {
        c_.setFontHeight(height);
        c_.setFontStyle(style);
    }
    PageCanvas& c_;
};

// Lift coefficient of trim-table column j (1..12) as "0,1" (the caption's
// decimal comma) or "0.1" (the table's, whose values have a decimal point). The
// coefficient is (offset + j) tenths.
std::string liftText(int offset, int column, char separator = ',') {
    const int tenths = offset + column;
    return std::to_string(tenths / 10) + separator + std::to_string(tenths % 10);
}

int liftOffset(std::int32_t range) {
    switch (range) {
    case kRange05To16:
    case kRange12To23:
        return range;
    default:
        return 0;
    }
}

// The rib table of a surface: one line per rib of its grid, root first.
void ribRows(Page& page, int firstLine,
             std::span<const std::array<std::string, rib_grid::kColumns>> cells) {
    using namespace rib_grid;
    page.text(firstLine, 460, "Spannweite ");
    page.text(firstLine, 740, "Profiltiefe");
    page.text(firstLine, 1040, "Pfeilung");
    for (int row = kRootRow; row < static_cast<int>(cells.size()); ++row) {
        const int line = firstLine + row;
        const auto& rib = cells[static_cast<std::size_t>(row)];
        page.text(line, kLeft, RibRowName(row));
        page.text(line, 460, rib[kSpanColumn]);
        page.text(line, 740, rib[kChordColumn]);
        page.text(line, 1040, rib[kSweepColumn]);
    }
}

std::string fixed(double v, int decimals) {
    return FormatFixed(v, 6, decimals);
}

} // namespace

void PrintResultsPage(const ResultsPageInput& in, PageCanvas& canvas) {
    // Same reading as the calculation: a negative distance is an input error.
    if (in.tailDistance < 0) throw KalmoraError(kNegativeTailDistance);

    canvas.setPortrait();
    canvas.beginJob();
    canvas.setFontName("Courier New");
    canvas.setTextBackground(kWhite);
    Page page(canvas);

    const std::string name = Utf8Prefix(in.modelName, kTitleMaxChars);
    page.title(Utf8Length(name));
    page.text(0, kLeft, name);

    page.heading();
    page.text(3, kLeft, "Flügel");
    page.body();
    page.text(4, kLeft, "Anzahl der Trapeze: " + in.wingCount);
    ribRows(page, 5, in.wingCells);

    const auto& g = in.geometryCells;
    const char* geometryNames[4] = {"Fläche [dm²]", "Mittl. Flächentiefe [mm]", "Streckung []",
                                    "Neutralpunkt [mm]"};
    const char* airfoilNames[4] = {"Profil", "Momentenbeiwert", "Nullauftriebswinkel",
                                   "Hebelarm F-->HLW"};
    const std::string* airfoilTexts[4] = {&in.airfoilName, &in.cm0, &in.a0, &in.tailDistanceText};
    using namespace geometry_grid;
    for (int r = kAreaRow; r <= kNeutralPointRow; ++r) {
        const int line = 11 + r;
        page.text(line, kLeft, geometryNames[r - 1]);
        page.text(line, 750, g[r][kWingColumn]);
        page.text(line, 1040, airfoilNames[r - 1]);
        page.text(line, 1510, *airfoilTexts[r - 1]);
    }

    page.heading();
    page.text(17, kLeft, "Höhenleitwerk");
    page.body();
    page.text(18, kLeft, "Anzahl der Trapeze: " + in.tailCount);
    ribRows(page, 19, in.tailCells);
    for (int r = kAreaRow; r <= kNeutralPointRow; ++r) {
        const int line = 23 + r;
        page.text(line, kLeft, geometryNames[r - 1]);
        page.text(line, 750, g[r][kTailColumn]);
    }

    // Neutral point and CG block: the run's neutral points and CG positions, in
    // the page's own decimals. A model with tail puts its CGs (after Rußow) under
    // "Normalmodell", a flying wing under "Nurflügel".
    const bool withTail = in.tailDistance != 0;
    const CalculationResults* r = in.results;
    std::string n1, n2, n3, a, b, c, d;
    const StabilityMargins tailed = kTailedMargins, wing = kFlyingWingMargins;
    const auto sp = [](double margin) { return "SP(" + MarginPercent(margin) + "%)"; };
    if (!r) {
        // No numbers of other inputs on the page.
    } else if (r->withTail) {
        const MethodNeutralPoint& russow = r->neutralPoints[2];
        n1 = fixed(r->neutralPoints[0].neutralPoint, 2);
        n2 = fixed(r->neutralPoints[1].neutralPoint, 2);
        n3 = fixed(russow.neutralPoint, 2);
        a = fixed(russow.cgAtSlope, 1);
        c = fixed(russow.cgAtThermal, 1);
    } else {
        const MethodNeutralPoint& flyingWing = r->neutralPoints.front();
        n1 = n2 = n3 = fixed(flyingWing.neutralPoint, 2);
        b = fixed(flyingWing.cgAtSlope, 1);
        d = fixed(flyingWing.cgAtThermal, 1);
    }
    page.heading();
    page.text(29, kLeft, "Neutralpunkt des Modells");
    page.text(29, 850, "Vordere und hintere Schwerpunktlage");
    page.body();
    page.text(30, kLeft, "(Lage an der Wurzelrippe ab Nase gemessen)");
    page.text(31, kLeft, "nach Schenk");
    page.text(31, 600, n1);
    page.text(31, 850, "Normalmodell");
    page.text(31, 1200, "Nurflügel");
    page.text(32, kLeft, "nach Altenkirch");
    page.text(32, 600, n2);
    page.text(32, 850, sp(tailed.slope));
    page.text(32, 1025, a);
    page.text(32, 1200, sp(wing.slope));
    page.text(32, 1380, b);
    page.text(33, kLeft, "nach Rußow");
    page.text(33, 600, n3);
    page.text(33, 850, sp(tailed.thermal));
    page.text(33, 1025, c);
    page.text(33, 1200, sp(wing.thermal));
    page.text(33, 1380, d);
    // The vortex lattice beside the handbook methods, with how far all of them
    // spread in percent of the wing's mean chord.
    page.text(34, kLeft, kLatticeRowName);
    if (!r) {
        page.text(34, 600, kNotComputedPage);
    } else if (r->lattice.solved) {
        page.text(34, 600, fixed(r->neutralPoints.back().neutralPoint, 2));
        if (r->spreadPctMac)
            page.text(34, 850,
                      "Streuung " + FormatFixed(*r->spreadPctMac, 1, 1) + " % der Flügeltiefe");
    } else if (r->lattice.failure && !r->lattice.failure->empty()) {
        page.text(34, 600, *r->lattice.failure);
    }

    if (withTail) {
        // The sentence and the "ca" lines name the lift coefficients the table
        // actually holds.
        const int offset = liftOffset(in.liftRange);
        page.heading();
        page.text(35, kLeft, "Schwerpunkt (Druckpunkt), Einstellwinkeldifferenz, Stabilitätsmass");
        page.body();
        page.text(36, kLeft,
                  "(gerechnet für Auftriebsbeiwerte von " + liftText(offset, 1) + " bis " +
                      liftText(offset, 12) + ")");
        const char* rowNames[3] = {"SP [mm]", "EWD [°]", "Stabi [%]"};
        for (int half = 0; half < 2; ++half) {
            const int caLine = half == 0 ? 38 : 43;
            std::string ca = "ca            ";
            for (int j = 0; j < 6; ++j) {
                if (j > 0) ca += "     ";
                ca += liftText(offset, 6 * half + j + 1, '.');
            }
            page.text(caLine, kLeft, ca);
            for (int r = trim_grid::kCgRow; r <= trim_grid::kMarginRow; ++r) {
                page.text(caLine + r, kLeft, rowNames[r - 1]);
                for (int j = 0; j < 6; ++j)
                    page.text(caLine + r, kTrimX[j], in.trimCells[r][6 * half + j + 1]);
            }
        }
        page.text(48, kLeft,
                  "Das Modell sollte auf einen SP und die dazu gehörige EWD eingestellt");
        page.text(49, kLeft,
                  "werden, so dass das Stabilitätsmass zwischen " + MarginPercent(tailed.slope) +
                      "% (Hangflug) und");
        page.text(50, kLeft,
                  MarginPercent(tailed.thermal) +
                      "% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.");
        if (r && !in.stabilityWarning.empty()) page.text(51, kLeft, in.stabilityWarning);
    } else {
        page.text(35, kLeft, "Das Modell sollte auf einen Schwerpunkt eingestellt werden,");
        const StabilityMargins wing = kFlyingWingMargins;
        page.text(36, kLeft,
                  "so dass das Stabilitätsmass zwischen " + MarginPercent(wing.slope) +
                      "% (Hangflug) und");
        page.text(37, kLeft,
                  MarginPercent(wing.thermal) +
                      "% (Thermikflug) liegt! Feineinstellung erfolgt durch Testflüge.");
    }
    canvas.endJob();
}

} // namespace kalmora
