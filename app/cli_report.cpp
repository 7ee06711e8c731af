// `kalmora --report`: each model file opened, calculated and shown as the
// main window would show it, without a window; the results in text or JSON.
#include "app/cli.h"

#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "app/airfoil_file.h"
#include "app/i18n.h"
#include "app/main_controls.h"
#include "app/masses_report.h"
#include "app/memory_form.h"
#include "app/messages.h"
#include "calc/model_state.h"
#include "calc/number_text.h"
#include "calc/visible_text.h"
#include "model/calculation.h"
#include "model/document.h"
#include "model/project_file.h"
#include "output/report_json.h"
#include "platform/grid_layout.h"

#include "calc/utf8.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalmora::cli {

namespace {

using nlohmann::ordered_json;

std::string cellKey(int col, int row) {
    return std::to_string(col) + "," + std::to_string(row);
}

// The texts of the input controls as read from the model file.
ordered_json inputs(const MemoryForm& form) {
    ordered_json j;
    for (EditId e : model_edit::kReported) j[ControlName(e)] = form.text(e);
    using namespace rib_grid;
    for (auto [grid, lastRow] : {std::pair{grid_role::kWingRibs, kWingLastRow},
                                 std::pair{grid_role::kTailRibs, kTailLastRow}}) {
        ordered_json cells;
        for (int r = kRootRow; r <= lastRow; ++r)
            for (int c = kSpanColumn; c <= kSweepColumn; ++c)
                cells[cellKey(c, r)] = form.cell(grid, c, r);
        j[ControlName(grid)] = cells;
    }
    return j;
}

// Every text the run leaves in the result controls.
ordered_json results(const MemoryForm& form) {
    ordered_json j;
    ordered_json g3;
    for (int r = geometry_grid::kAreaRow; r <= geometry_grid::kNeutralPointRow; ++r)
        for (int c = geometry_grid::kWingColumn; c <= geometry_grid::kTailColumn; ++c)
            g3[cellKey(c, r)] = form.cell(grid_role::kGeometry, c, r);
    j[ControlName(grid_role::kGeometry)] = g3;
    ordered_json g4;
    for (int r = 0; r < trim_grid::kRows; ++r)
        for (int c = trim_grid::kFirstColumn; c <= trim_grid::kLastColumn; ++c)
            g4[cellKey(c, r)] = form.cell(grid_role::kTrim, c, r);
    j[ControlName(grid_role::kTrim)] = g4;
    for (LabelId l : result_label::kAll) j[ControlName(l)] = tr(form.caption(l));
    return j;
}

ordered_json highlight(const MemoryForm& form) {
    const GridRect s = form.selection(grid_role::kTrim);
    if (s.left < 1) return nullptr;
    const int l = std::min(s.left, s.right),
              r = std::min(std::max(s.left, s.right), trim_grid::kLastColumn);
    return ordered_json{{"left", l}, {"right", r}};
}

// The exact thin-airfoil values of the loaded airfoil, to four decimals as the
// `--airfoil` columns; null when the airfoil was not loaded or they could not be
// computed.
ordered_json exactValues(const airfoil::ThinAirfoil* e) {
    if (!e) return nullptr;
    const auto round4 = [](long double v) {
        return static_cast<double>(std::round(v * 10000) / 10000);
    };
    return ordered_json{{"a0Exact", round4(e->zeroLiftAngle)},
                        {"cm0Exact", round4(e->zeroMomentCoefficient)}};
}

std::string pad(const std::string& s, std::size_t width) {
    // Width in characters, not bytes: the texts are UTF-8.
    const std::size_t chars = Utf8Length(s);
    return chars >= width ? s : s + std::string(width - chars, ' ');
}

// Appends a column of a table row padded to its width (0: as it is). A text as
// wide as its column or wider keeps a blank before a next one that does not
// start with one, so wide numbers never run together ("474431.00 320508.56").
void appendColumn(std::string& line, const std::string& text, std::size_t width = 0) {
    if (!line.empty() && line.back() != ' ' && !text.empty() && text.front() != ' ') line += ' ';
    line += width > 0 ? pad(text, width) : text;
}

std::string tableRow(std::initializer_list<std::pair<std::string, std::size_t>> columns) {
    std::string line;
    for (const auto& [text, width] : columns) appendColumn(line, text, width);
    return line + "\n";
}

// A figure as the report's tables write it, with a decimal point in both
// languages.
std::string decimal(double v, int decimals) {
    return FormatFixed(v, 0, decimals);
}

std::string line(std::string_view pattern, const std::vector<std::string>& parts) {
    return translateMessage(pattern, parts, currentLanguage()) + "\n";
}

// The tail volumes, a V-tail's areas and the wing's projection: what the
// geometry table does not show.
std::string shapeLines(const CalculationResults& r) {
    std::string out;
    if (r.wingProjectedSpan != r.wing.span || r.wingProjectedArea != r.wing.area)
        out += line("Flügel mit V-Form, projiziert: Spannweite %s mm, Fläche %s dm²",
                    {decimal(r.wingProjectedSpan, 0), decimal(r.wingProjectedArea, 2)});
    if (!r.tail || !r.tailShape) return out;
    const TailResults& t = *r.tailShape;
    if (t.dihedralDeg != 0) {
        out += line("V-Leitwerk Γ = %s°: wirksam waagerecht %s dm², senkrecht %s dm², "
                    "projiziert %s dm²",
                    {decimal(t.dihedralDeg, 1), decimal(t.areas.horizontal, 2),
                     decimal(t.areas.vertical, 2), decimal(t.areas.projected, 2)});
        out += line("Schenk, Altenkirch und Rußow mit dem ebenen Ersatzleitwerk: Tiefe, "
                    "Spannweite und Pfeilung × cos Γ",
                    {});
    }
    out += line("Leitwerksvolumen V̄h = %s (Hebelarm %s mm: Neutralpunkt Flügel bis "
                "Neutralpunkt Leitwerk)",
                {decimal(t.volume, 3), decimal(t.leverArm, 0)});
    if (t.verticalVolume)
        out += line("Seitenleitwerksvolumen V̄v = %s (wirksame Seitenfläche %s dm²)",
                    {decimal(*t.verticalVolume, 3), decimal(t.verticalArea, 2)});
    return out;
}

void printText(const std::string& file, const MemoryForm& form,
               const std::vector<std::string>& messages, const CalculationResults* results,
               const std::optional<Masses>& masses, const std::optional<MassBalance>& balance,
               std::ostream& out) {
    // Texts from the file are shown with their control characters escaped: a
    // downloaded model must not act on the user's terminal.
    out << tr("Modell:") << " " << VisibleText(form.text(model_edit::kName)) << "  ("
        << VisibleText(file) << ")\n\n";
    out << pad(tr("Geometrische Werte"), 26) << pad(tr("Flügel"), 12) << tr("Höhenleitwerk")
        << "\n";
    const char* rows[] = {"Fläche [dm²]", "Mittl. Flächentiefe [mm]", "Streckung",
                          "Neutralpunkt [mm]"};
    using namespace geometry_grid;
    using namespace result_label;
    for (int r = kAreaRow; r <= kNeutralPointRow; ++r)
        out << tableRow({{tr(rows[r - 1]), 26},
                         {form.cell(grid_role::kGeometry, kWingColumn, r), 12},
                         {form.cell(grid_role::kGeometry, kTailColumn, r), 0}});
    if (!form.caption(kRelativeTailArea).empty())
        out << tr(form.caption(kRelativeTailArea)) << "\n";
    if (results && results->complete) out << shapeLines(*results);
    out << "\n"
        << tr("Neutralpunkt und Schwerpunkt des Modells") << " " << tr(form.caption(kFlyingWing))
        << "\n";
    out << pad("", 18) << pad(tr("Neutralpkt."), 14) << pad(tr(form.caption(kForwardCgHeading)), 20)
        << tr(form.caption(kRearCgHeading)) << "\n";
    const char* methods[] = {"nach Schenk", "nach Altenkirch", "nach Russow"};
    for (int i = 0; i < 3; ++i)
        out << tableRow({{tr(methods[i]), 18},
                         {form.caption(kNeutralPoint[i]), 14},
                         {form.caption(kForwardCg[i]), 20},
                         {form.caption(kRearCg[i]), 0}});
    out << tableRow({{tr(form.caption(kLatticeRowTitle)), 18},
                     {form.caption(kLatticeNeutralPoint), 14},
                     {form.caption(kLatticeForwardCg), 20},
                     {form.caption(kLatticeRearCg), 0}});
    if (!form.caption(kNeutralPointSpread).empty())
        out << tr(form.caption(kNeutralPointSpread)) << "\n";

    out << "\n" << tr(form.caption(kLiftRange)) << "\n";
    const ordered_json h = highlight(form);
    for (int r = 0; r < trim_grid::kRows; ++r) {
        std::string line;
        appendColumn(line, tr(kTrimRowNames[r]), 7);
        for (int c = trim_grid::kFirstColumn; c <= trim_grid::kLastColumn; ++c)
            appendColumn(line, form.cell(grid_role::kTrim, c, r), 8);
        out << line << "\n";
    }
    if (!h.is_null()) {
        out << pad("", 7);
        for (int c = trim_grid::kFirstColumn; c <= trim_grid::kLastColumn; ++c)
            out << (c >= h["left"].get<int>() && c <= h["right"].get<int>() ? "^^^^^^  "
                                                                            : "        ");
        out << "\n";
        out << tr("Unterlegt (bevorzugter Einsatzbereich): Spalten " +
                  std::to_string(h["left"].get<int>()) + " bis " +
                  std::to_string(h["right"].get<int>()))
            << "\n";
    }
    out << tr("Rezahl [x 1000] bei Tiefe " + form.caption(kReynoldsChord)) << "\n";
    if (masses && balance) {
        out << "\n";
        PrintMasses(*masses, *balance, out);
    }
    for (const auto& m : messages) out << tr("Meldung:") << " " << VisibleText(tr(m)) << "\n";
}

// One model file as "Öffnen", "Profildatei" and "Rechnen" take it, without a
// window: the document read, shown in an in-memory form as opening shows it,
// calculated, and the results shown there as the window shows them.
struct ReportRun {
    MemoryForm form; // the controls' texts; its messages are the message boxes
    ModelState state;
    std::vector<std::string> notes; // what opening said without failing
    std::optional<CalculationResults> results;
    std::unique_ptr<airfoil::ThinAirfoil> exact;
    std::optional<Masses> masses;
    std::optional<MassBalance> balance;

    // Runs one step as the window's event loop does: an error that leaves it
    // is a message.
    template <class Step> void attempt(const Step& step) {
        try {
            step();
        } catch (const std::bad_alloc&) {
            form.showMessage(kOutOfMemory);
        } catch (const std::exception& e) {
            NoteShownError(e); // translated where shown by its pattern and parts
            form.showMessage(e.what());
        }
    }

    // The model as opened: the inputs the controls do not hold come from it.
    AircraftModel opened = EmptyModel();

    // The model the controls show, with the inputs they do not hold.
    AircraftModel model() const {
        AircraftModel m = ModelOfControls(form);
        CopyOutOfPlaneInputs(opened, m);
        return m;
    }

    void open(const std::string& path) {
        OpenedIntoControls o = OpenIntoControls(form, path);
        notes = std::move(o.notes);
        opened = std::move(o.model);
        masses = std::move(o.masses);
        for (const std::string& note : notes) form.showMessage(note);
    }

    void loadAirfoil(const std::string& path) {
        TProfil2 airfoil;
        std::string note;
        std::unique_ptr<airfoil::ThinAirfoil> loaded = LoadAirfoilFile(path, airfoil, note);
        ShowAirfoilValues(form, airfoil);
        exact = std::move(loaded);
    }

    // A model with masses and no weight typed is computed with the trimmed
    // model's weight, as the window fills it in.
    void calculate() {
        results = CalculateAndShow(form, model(), state);
        balance = BalanceForRun(masses, results);
        if (balance && FillWeightFromMasses(form, *balance)) {
            results = CalculateAndShow(form, model(), state);
            balance = BalanceForRun(masses, results);
        }
    }
};

} // namespace

int runReport(const ReportOptions& options, std::ostream& out, std::ostream& err) {
    std::int32_t liftRange = kRange01To12;
    if (options.range == "0.5")
        liftRange = kRange05To16;
    else if (options.range == "1.2")
        liftRange = kRange12To23;
    else if (!options.range.empty() && options.range != "0.1") {
        err << tr("kalmora: --range erwartet 0.1, 0.5 oder 1.2") << "\n";
        return 2;
    }
    int status = 0;
    bool first = true;
    for (const std::string& file : options.modelFiles) {
        ReportRun s;
        SetUpGridCells(s.form);
        s.state.modelData.liftRange = liftRange;
        bool ok = true;
        s.attempt([&] { s.open(file); });
        // A note of the opening (parts of a later version's file left out) is
        // said, but the model is computed as in every other mode.
        const std::size_t notes = s.notes.size();
        if (s.form.messages != s.notes) ok = false;
        for (std::size_t i = 0; ok && i < notes; ++i)
            err << "kalmora: " << VisibleText(file) << ": " << VisibleText(tr(s.form.messages[i]))
                << "\n";
        if (ok && !options.airfoil.empty()) {
            s.attempt([&] { s.loadAirfoil(options.airfoil); });
            if (s.form.messages.size() > notes) ok = false;
        }
        const std::size_t before = s.form.messages.size();
        if (ok) {
            s.attempt([&] { s.calculate(); });
            if (s.form.messages.size() > before) ok = false;
        }
        if (!ok) status = 1;
        if (options.json) {
            ordered_json j;
            j["schema"] = kReportSchema;
            j["file"] = file;
            j["ok"] = ok;
            std::vector<std::string> shown;
            for (const auto& m : s.form.messages) shown.push_back(tr(m));
            j["messages"] = shown;
            j["model"] = ModelToJson(s.model());
            const bool current = s.results && s.results->complete;
            j["results"] = current ? ResultsJson(*s.results) : ordered_json(nullptr);
            j["lattice"] = LatticeJson(s.state.latticeResult);
            if (s.masses)
                j["masses"] = s.balance ? MassesJson(*s.balance, LeadLine(*s.balance))
                                        : ordered_json(nullptr);
            if (!options.airfoil.empty()) j["airfoil"] = exactValues(s.exact.get());
            // The texts of the controls exactly as the window shows them.
            j["form"] = ordered_json{{"inputs", inputs(s.form)},
                                     {"results", results(s.form)},
                                     {"highlight", highlight(s.form)}};
            out << j.dump(-1, ' ', false, ordered_json::error_handler_t::replace) << "\n";
        } else {
            if (!first) out << "\n" << std::string(72, '-') << "\n\n";
            printText(file, s.form, s.form.messages, s.results ? &*s.results : nullptr, s.masses,
                      s.balance, out);
        }
        first = false;
        if (!ok)
            for (const auto& m : s.form.messages)
                err << "kalmora: " << VisibleText(file) << ": " << VisibleText(tr(m)) << "\n";
    }
    return status;
}

} // namespace kalmora::cli
