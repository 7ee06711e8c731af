/*
 * Turns a model's stations and build data into ribs, hot-wire sections and their lines in plan
 * view, and writes ribs and sections to files. LoadRibSurfaces() comes first, since AllRibs(),
 * AllCores() and PlanBuildOf() work on the stations and sections it gathers. The label prefix that
 * AllRibs() hands out is what PlanBuildOf() later sorts the ribs by. Nothing is kept between
 * calls; refusals travel as exceptions, which RethrowInWindowWords() can reword from inside a
 * handler.
 */
#include "app/rib_templates.h"

#include "app/i18n.h"
#include "app/messages.h"
#include "app/translated_plan.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "output/output_files.h"
#include "output/pdf_file.h"
#include "output/rib_files.h"
#include "output/rib_sheets.h"
#include "platform/file_access.h"
#include "platform/path_text.h"

#include <algorithm>
#include <string_view>

namespace kalmora {

namespace {

double largestChord(const std::vector<ribs::Station>& stations) {
    double most = 0;
    for (const ribs::Station& s : stations) most = std::max(most, s.chord);
    return most;
}

} // namespace

RibSurfaces LoadRibSurfaces(const ModelGeometry& geometry, const ribs::RibBuildData& d,
                            FileSystem& fs) {
    RibSurfaces s;
    s.wing.stations = geometry.wing.stations;
    s.wing.sections =
        ribs::LoadSections(d.wing, s.wing.stations.size(), true, fs, largestChord(s.wing.stations));
    // The tail is tested for first because it may be missing and is dereferenced below. Without
    // airfoils or a plate of some thickness it stays empty, and the later functions go by
    // withTail.
    s.withTail = geometry.tail && (!d.tail.airfoils.empty() || d.tail.plateThickness > 0);
    if (s.withTail) {
        s.tail.stations = geometry.tail->stations;
        s.tail.sections = ribs::LoadSections(d.tail, s.tail.stations.size(), false, fs,
                                             largestChord(s.tail.stations));
    }
    return s;
}

std::vector<ribs::Rib> AllRibs(const RibSurfaces& s, const ribs::RibBuildData& d) {
    std::vector<ribs::Rib> all = ribs::BuildRibs(s.wing, d.wing, d, "WR");
    if (s.withTail) {
        std::vector<ribs::Rib> tail = ribs::BuildRibs(s.tail, d.tail, d, "HR");
        all.insert(all.end(), tail.begin(), tail.end());
    }
    return all;
}

// Stricter than AllRibs(): a tail built as a flat plate gives ribs but no core sections.
std::vector<ribs::CoreSection> AllCores(const RibSurfaces& s, const ribs::RibBuildData& d) {
    std::vector<ribs::CoreSection> cores = ribs::CoreSections(s.wing, d.wing, d, "WR");
    if (s.withTail && !d.tail.airfoils.empty()) {
        std::vector<ribs::CoreSection> tail = ribs::CoreSections(s.tail, d.tail, d, "HR");
        cores.insert(cores.end(), tail.begin(), tail.end());
    }
    return cores;
}

namespace {

void planSurface(const ribs::SurfaceGeometry& g, const ribs::SurfaceBuild& b,
                 PlanSurfaceBuild& out) {
    const std::vector<ribs::Station>& st = g.stations;
    // A trapezoid lies between two neighbouring stations; writing i + 1 < size() avoids the
    // wrap-around of size() - 1 when there are none. A shorter list repeats its last entry: two
    // entries on three trapezoids are used as 1, 2, 2.
    for (std::size_t i = 0; i + 1 < st.size(); ++i) {
        const ribs::TrapezoidBuild t = b.trapezoids.empty()
                                           ? ribs::TrapezoidBuild{}
                                           : b.trapezoids[std::min(i, b.trapezoids.size() - 1)];
        const ribs::Station &a = st[i], &e = st[i + 1];
        // Four corners in order round the spar: inner front, outer front, outer rear, inner rear.
        // Positions count from the leading edge, so a sweep of 20 and a root position of 60 with
        // width 5 put the inner corners at 80 and 85.
        for (const ribs::Spar& p : t.spars)
            out.spars.push_back({{a.halfSpan, a.sweep + p.rootPosition},
                                 {e.halfSpan, e.sweep + p.tipPosition},
                                 {e.halfSpan, e.sweep + p.tipPosition + p.width},
                                 {a.halfSpan, a.sweep + p.rootPosition + p.width}});
    }
    // Where the sheeting starts and ends, at the same chord fraction on every rib.
    std::vector<double> edges;
    // Edges at 0 and 100 % coincide with the outline and are left out, and so is one already
    // noted: top and bottom both from 0 to 30 % give a single line at 30 %.
    for (const ribs::Sheeting* s : {&b.top, &b.bottom}) {
        if (s->thickness <= 0) continue;
        for (double percent : {s->fromPercent, s->toPercent})
            if (percent > 0 && percent < 100 &&
                std::find(edges.begin(), edges.end(), percent) == edges.end())
                edges.push_back(percent);
    }
    // One point per station, so the line bends where the planform does: 30 % of a chord of 200
    // behind a sweep of 10 lies at 70.
    for (double percent : edges) {
        std::vector<PlanPoint> line;
        for (const ribs::Station& s : st)
            line.push_back({s.halfSpan, s.sweep + percent / 100 * s.chord});
        out.sheeting.push_back(std::move(line));
    }
}

} // namespace

PlanBuild PlanBuildOf(const RibSurfaces& s, const std::vector<ribs::Rib>& ribs,
                      const ribs::RibBuildData& d) {
    PlanBuild out;
    for (const ribs::Rib& r : ribs) {
        if (r.mirrored) continue;
        // rfind() from position 0 tests just the start of the label. A rib without "HR" goes to
        // the wing, so the prefixes here and in AllRibs() must change together.
        PlanSurfaceBuild& surface = r.label.rfind("HR", 0) == 0 ? out.tail : out.wing;
        surface.ribs.push_back({{r.span, r.sweep + r.front}, {r.span, r.sweep + r.rear}});
    }
    planSurface(s.wing, d.wing, out.wing);
    if (s.withTail) planSurface(s.tail, d.tail, out.tail);
    return out;
}

std::optional<ribs::Sheet> RibSheetFor(const std::string& sheet, const std::string& output) {
    // Printed templates: by default each sheet is one page.
    if (sheet.empty() && FileEnding(output) == "pdf") return RibPrintSheet(PaperSize::A4);
    return ribs::ParseSheet(sheet.empty() ? "A4" : sheet);
}

std::vector<double> WriteRibFile(const std::string& path, const std::vector<ribs::Rib>& ribs,
                                 const ribs::Sheet& sheet, DxfVersion dxf, const PdfSheetsFor& pdf,
                                 FileSystem& fs) {
    const std::string ending = FileEnding(path);
    // A printed sheet has its number and check bar outside it, on the page.
    const ribs::Layout layout =
        ribs::NestRibs(ribs, sheet, ribs::kDefaultKerf, ending == "pdf" ? 0 : ribs::kMarkStrip);
    if (ending == "pdf") {
        // `out` is built on `own` or on the caller's document, so `own` is declared first and
        // destroyed last.
        PdfPlanSheets own(path, fs);
        TranslatedPlanSheets out(pdf ? pdf(path) : own);
        out.documentTitle("Rippenschablonen");
        PrintTiledDrawings(RibSheetDrawings(layout, PaperSize::A4), out);
        return layout.used;
    }
    const RibFileTexts texts{tr("Kalmora Rippen 1:1"), tr("Blatt %s/%s")};
    // An ending other than "pdf" and "dxf" gets SVG, so the caller must have settled the ending
    // before.
    WriteOutputFile(
        path,
        ending == "dxf" ? FormatRibDxf(layout, dxf, texts.sheet) : FormatRibSvg(layout, texts), fs);
    return layout.used;
}

std::string MaterialUseText(const std::vector<double>& used) {
    std::string shares;
    for (double u : used) {
        if (!shares.empty()) shares += ", ";
        shares += FormatFixed(static_cast<long double>(u * 100), 0, 0) + " %";
    }
    if (used.size() == 1) return ribs::FillPattern(tr("Rippen auf 1 Blatt, genutzt: %s"), {shares});
    return ribs::FillPattern(tr("Rippen auf %s Blättern, genutzt: %s"),
                             {std::to_string(used.size()), shares});
}

void WriteCoreFiles(const std::string& folder, const std::vector<ribs::CoreSection>& cores,
                    const std::vector<std::string>& inputs, FileSystem& fs) {
    if (!IsFolder(folder)) throw ribs::RibError(kNoCoreFolder, {folder});
    std::vector<std::string> contents;
    std::vector<FileToWrite> files;
    // One .dat per section and one .txt per pair: four sections make six files.
    contents.reserve(cores.size() * 3 / 2);
    const CorePairTexts pairTexts{
        tr("Kernpaar %s: %s (innen), %s (außen)"), tr("Länge des Trapezes: %s mm"),
        tr("Nasenleiste außen hinter innen: %s mm"), tr("Schränkung außen: %s° (Nase nach unten)"),
        tr("Je Schnitt %s Punkte in mm, Punkt für Punkt zusammengehörig, Beplankung abgezogen")};
    const auto add = [&](const std::string& name, std::string bytes) {
        const std::string path = BytesFromPath(PathFromBytes(folder) / PathFromBytes(name));
        // Refused while the files are still being gathered, so a clash in the last of them also
        // leaves the folder untouched.
        if (InputUnderOutput(path, inputs))
            throw OutputIsInputError(kCoreWouldReplaceInput, {path});
        contents.push_back(std::move(bytes));
        files.push_back({path, {}});
    };
    for (std::size_t i = 0; i < cores.size(); ++i) {
        const ribs::CoreSection& c = cores[i];
        add(c.name + ".dat", FormatCoreDat(c, "Kalmora " + c.name));
        // After each pair (inner, then outer section) its description.
        constexpr std::string_view kOuter = "_aussen";
        if (i == 0 || !c.name.ends_with(kOuter)) continue;
        // W1_innen followed by W1_aussen adds W1.txt; an outer section whose predecessor bears
        // another name gets no description.
        const std::string pair = c.name.substr(0, c.name.size() - kOuter.size());
        if (cores[i - 1].name != pair + "_innen") continue;
        add(pair + ".txt", FormatCorePairText(pair, cores[i - 1], c, pairTexts));
    }
    // The bytes are set only now that `contents` no longer grows: a growing vector moves its
    // strings, which would invalidate a view of them taken earlier.
    for (std::size_t i = 0; i < files.size(); ++i) files[i].bytes = contents[i];
    // The sections of one design together: a failure leaves the folder as it was.
    std::size_t failed = 0;
    if (const int err = WriteFilesTogether(files, failed, fs))
        throw ribs::RibError(kCoresNotWritten, {files[failed].path, FileErrorText(err)});
}

void RethrowInWindowWords() {
    try {
        // Raises the exception being handled again, to sort it by type; with none being handled
        // this would end the program.
        throw;
    } catch (const ConversionError&) {
        // The only integers read are the trapezoid counts.
        throw KalmoraError(kRibsNeedCounts);
    } catch (const ribs::RibError& e) {
        if (e.pattern() != ribs::kNoSectionFile) throw;
        // The arguments go over unchanged, so the window's pattern must take them in the same
        // order.
        throw ribs::RibError(kNoSectionFileInWindow, e.args());
    } catch (const TrapezoidCountError&) {
        throw KalmoraError(kRibsNeedCounts);
    } catch (const KalmoraError& e) {
        const std::string_view what = e.what();
        if (what == kPlanEmpty) throw KalmoraError(kRibsNeedWing);
        throw;
    }
}

std::string RibErrorText(const std::exception& e) {
    return trError(e);
}

} // namespace kalmora
