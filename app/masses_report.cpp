// The masses beside a run's results: balance, weight, and the report's lines.
#include "app/masses_report.h"

#include "app/i18n.h"
#include "calc/number_text.h"
#include "calc/text_pattern.h"
#include "calc/utf8.h"
#include "calc/visible_text.h"
#include "output/results_printout.h"
#include "platform/controls.h"

#include <cstddef>

namespace kalmora {

namespace {

// Keeps the decimal point; used for the lines and the table, while decimal() serves the sentences.
std::string fixed(double v, int decimals = 1) {
    return FormatFixed(v, 0, decimals);
}

// A number in a German line (a decimal comma; English shows a point).
std::string decimal(double v) {
    // 12.5 becomes "12,5", the form in which the numbers go into the German patterns given to
    // translateMessage().
    std::string t = FormatFixed(v, 0, 1);
    for (char& ch : t)
        if (ch == '.') ch = ',';
    return t;
}

// Counts characters, not bytes, since letters such as "ä" or "Δ" take two bytes in UTF-8. "ΔSP
// [mm]" has 8 characters in 9 bytes, so a width of 10 adds two spaces. A text that fills the width
// or exceeds it still gets one space, which keeps it apart from the next column.
std::string padded(const std::string& s, std::size_t width) {
    const std::size_t chars = Utf8Length(s);
    return chars >= width ? s + " " : s + std::string(width - chars, ' ');
}

// A line of a label and its value.
void valueLine(std::ostream& out, const char* label, const std::string& value) {
    // The width of 34 is also that of the margin lines in PrintMasses(), so their values stand in
    // one column.
    out << padded(tr(label), 34) << value << "\n";
}

} // namespace

// The names are the German texts; PrintMasses() passes them through tr(). A value outside the
// cases gives an empty name, not a null pointer.
const char* MethodName(NeutralPointMethod method) {
    switch (method) {
    case NeutralPointMethod::Schenk:
        return "nach Schenk";
    case NeutralPointMethod::Altenkirch:
        return "nach Altenkirch";
    case NeutralPointMethod::Russow:
        return "nach Russow";
    case NeutralPointMethod::FlyingWing:
        return "Nurflügel";
    case NeutralPointMethod::VortexLattice:
        return kLatticeRowName;
    }
    return "";
}

std::optional<MassBalance> BalanceForRun(const std::optional<Masses>& masses,
                                         const std::optional<CalculationResults>& results) {
    // The results are used only after all three tests, as the geometry is taken from a complete
    // run.
    if (!masses || !results || !results->complete) return std::nullopt;
    return BalanceOf(*masses, BalanceGeometryOf(*results));
}

bool FillWeightFromMasses(FormView& form, const MassBalance& balance) {
    // Only a truly empty text is filled; even a single space counts as typed and stays.
    if (!form.text(model_edit::kWeight).empty()) return false;
    form.setText(model_edit::kWeight, WeightKgText(balance));
    return true;
}

// The balance carries the pattern and its parts apart, so the sentence is put together in the
// language current at this call.
std::string LeadLine(const MassBalance& balance) {
    if (balance.leadMessage.empty()) return {};
    return translateMessage(balance.leadMessage, balance.leadParts, currentLanguage());
}

// Takes the names, units and target from the masses and the computed values from their balance;
// both must belong to the same input. Blocks without data are left out, except the two loading
// lines, which always appear.
void PrintMasses(const Masses& masses, const MassBalance& b, std::ostream& out) {
    out << tr("Massen") << "\n";
    if (b.empty) {
        valueLine(out, "Leermodell [g]", fixed(b.empty->massG));
        valueLine(out, "Schwerpunkt [mm]", fixed(b.empty->cgMm));
    }
    if (b.weighed) {
        valueLine(out, "Gewogen [g]", fixed(b.weighed->massG));
        valueLine(out, "Schwerpunkt aus der Wägung [mm]", fixed(b.weighed->cgMm));
    }
    if (!b.marginsPct.empty()) out << tr("Stabilitätsmaß [% MAC]") << "\n";
    for (const auto& [method, pct] : b.marginsPct)
        out << padded("  " + tr(MethodName(method)), 34) << fixed(pct) << "\n";
    valueLine(out, "Flächenbelastung Flügel [g/dm²]", fixed(b.loadingWingGdm2));
    valueLine(out, "Flächenbelastung St [g/dm²]", fixed(b.loadingStGdm2));
    const std::string lead = LeadLine(b);
    if (!lead.empty()) out << VisibleText(lead) << "\n";

    if (!masses.ballast.empty()) {
        out << "\n" << tr("Ballast") << " (";
        for (std::size_t i = 0; i < masses.ballast.size(); ++i) {
            const BallastSlot& s = masses.ballast[i];
            // With two slots this gives, for example, "Ballast (A 50 g, B 25 g)"; the names pass
            // through VisibleText() first.
            out << (i ? ", " : "") << VisibleText(s.name) << " " << fixed(s.unitG, 0) << " g";
        }
        out << ")\n";
        if (b.tooManyCombinations) {
            out << tr("Zu viele Kombinationen: keine Liste.") << "\n";
        } else {
            // The widths 12, 12, 12, 10, 10 and 16 are repeated in the rows below and must change
            // with them. The last column needs no padding.
            out << padded(tr("Anzahlen"), 12) << padded(tr("Ballast [g]"), 12)
                << padded(tr("Gesamt [g]"), 12) << padded(tr("SP [mm]"), 10)
                << padded(tr("ΔSP [mm]"), 10) << padded(tr("Flügel [g/dm²]"), 16)
                << tr("St [g/dm²]") << "\n";
            for (const BallastRow& r : b.ballast) {
                // The pieces per slot in the order of the heading: "2/0/1" means two in the first
                // slot and one in the third.
                std::string counts;
                for (std::size_t i = 0; i < r.counts.size(); ++i) {
                    if (i) counts += '/';
                    counts += std::to_string(r.counts[i]);
                }
                out << padded(counts, 12) << padded(fixed(r.ballastG), 12)
                    << padded(fixed(r.totalG), 12) << padded(fixed(r.cgMm, 2), 10)
                    << padded(fixed(r.deltaCgMm, 2), 10) << padded(fixed(r.loadingWingGdm2), 16)
                    << fixed(r.loadingStGdm2) << "\n";
            }
        }
    }
    // The split is printed for exactly two slots, and also when the list above was dropped for too
    // many combinations.
    if (masses.ballast.size() == 2) {
        const std::string a = VisibleText(masses.ballast[0].name),
                          c = VisibleText(masses.ballast[1].name);
        if (!b.split) {
            out << tr("Der Schwerpunkt liegt nicht zwischen den beiden Ballastplätzen.") << "\n";
        } else {
            // All three values are tested because the sentence dereferences them. Without a target
            // loading only the line with the maximum follows.
            if (b.split->targetBallastG && masses.target && masses.target->loadingGdm2)
                out << translateMessage(
                           b.split->targetFits ? kSplitLine : kSplitTooMuch,
                           {decimal(*masses.target->loadingGdm2), decimal(*b.split->targetBallastG),
                            decimal(*b.split->slotAG), a, decimal(*b.split->slotBG), c},
                           currentLanguage())
                    << "\n";
            // The parts fill the pattern's two places in order: the loading first, then its
            // ballast.
            out << translateMessage(
                       kSplitMost,
                       {decimal(b.split->maxLoadingStGdm2), decimal(b.split->maxBallastG)},
                       currentLanguage())
                << "\n";
        }
    }
    const std::pair<bool, const char*> fai[] = {
        {b.fai.areaOver, "FAI: Fläche St über 150 dm²"},
        {b.fai.massOver, "FAI: Masse über 5 kg"},
        {b.fai.loadingUnder, "FAI: Flächenbelastung unter 12 g/dm²"},
        {b.fai.loadingOver, "FAI: Flächenbelastung über 75 g/dm²"},
    };
    // The flags are independent, so several of these lines can appear together, or none.
    for (const auto& [flag, text] : fai)
        if (flag) out << tr(text) << "\n";
}

} // namespace kalmora
