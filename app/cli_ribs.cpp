// Rib templates and hot-wire sections from the command line: the model's
// planform from its file, everything else from the build data.
#include "app/cli.h"
#include "app/grid_cells.h"
#include "app/headless_window.h"
#include "app/i18n.h"
#include "calc/visible_text.h"
#include "output/building_plan.h"
#include "output/output_files.h"
#include "output/rib_dxf.h"
#include "output/rib_files.h"
#include "platform/path_text.h"
#include "ribs/nesting.h"
#include "ribs/rib_geometry.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <new>
#include <ostream>

namespace kalmora::cli {

namespace {

inline constexpr const char* kBuildFileUnreadable =
    "Die Baudaten „%s“ können nicht gelesen werden: %s";
inline constexpr const char* kBuildFileMalformed = "Die Baudaten „%s“ sind fehlerhaft: %s";
inline constexpr const char* kNoCoreFolder =
    "Der Ordner „%s“ für die Kernschnitte fehlt oder ist kein Ordner.";
inline constexpr const char* kCoreWouldReplaceInput =
    "Die Kernschnitt-Datei „%s“ wäre zugleich eine Eingabedatei; es wird nichts geschrieben.";
inline constexpr const char* kBadSheet = "Unbekanntes Blattformat „%s“.";

// A build file of this size is no build data.
constexpr std::uint64_t kMaxBuildBytes = std::uint64_t{1} << 20;

// A refusal the user reads: the fixed text and the names translated apart.
std::string shownText(const std::exception& e) {
    if (const auto* r = dynamic_cast<const ribs::RibError*>(&e)) {
        std::vector<std::string> args;
        for (const std::string& a : r->args()) args.push_back(tr(a));
        return ribs::FillPattern(tr(r->pattern()), args);
    }
    return tr(e.what());
}

std::string readBuildFile(const std::string& path) {
    RegularFile f(path);
    if (f.error() == 0 && f.size() > kMaxBuildBytes)
        throw ribs::RibError(kBuildFileUnreadable, {path, FileErrorText(EFBIG)});
    if (f.error() != 0)
        throw ribs::RibError(kBuildFileUnreadable, {path, FileErrorText(f.error())});
    std::string bytes;
    char buf[65536];
    for (;;) {
        const long n = f.read(buf, sizeof buf);
        if (n < 0) throw ribs::RibError(kBuildFileUnreadable, {path, FileErrorText(f.error())});
        if (n == 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        if (bytes.size() > kMaxBuildBytes)
            throw ribs::RibError(kBuildFileUnreadable, {path, FileErrorText(EFBIG)});
    }
    return bytes;
}

ribs::RibBuildData buildData(const std::string& path) {
    if (path.empty()) return ribs::DefaultBuildData();
    const std::string bytes = readBuildFile(path);
    ribs::RibBuildData d;
    try {
        nlohmann::json::parse(bytes).get_to(d);
    } catch (const std::exception& e) {
        throw ribs::RibError(kBuildFileMalformed, {path, e.what()});
    }
    ribs::ResolveAirfoilPaths(d, BytesFromPath(PathFromBytes(path).parent_path()));
    return d;
}

struct Surfaces {
    ribs::SurfaceGeometry wing, tail;
    bool withTail = false;
};

std::vector<ribs::Station> stationsOf(const std::vector<PlanRib>& ribs) {
    std::vector<ribs::Station> out;
    // The model gives the span between the ribs of a pair; a rib lies at half of it.
    for (const PlanRib& r : ribs) out.push_back({r.span / 2, r.chord, r.sweep});
    return out;
}

// The model file opened as "Öffnen" does, its planform read as the building
// plan reads it; the sections loaded from the build data.
Surfaces surfaces(const std::string& model, const ribs::RibBuildData& d) {
    HeadlessWindow w;
    w.f.handle([&] { w.f.openModelFile(model); });
    if (!w.form.messages.empty()) throw KalmoraError(w.form.messages.front());
    PlanformDrawingInput texts;
    texts.wingCount = w.form.text(EditId::Edit1);
    texts.tailCount = w.form.text(EditId::Edit2);
    texts.tailDistance = w.form.text(EditId::Edit3);
    readGridCells(w.form, GridId::StringGrid1, texts.wingCells);
    readGridCells(w.form, GridId::StringGrid2, texts.tailCells);
    const BuildingPlanInput plan = ReadBuildingPlanInput(texts);
    Surfaces s;
    s.wing.stations = stationsOf(plan.wing);
    s.wing.sections = ribs::LoadSections(d.wing, s.wing.stations.size(), true);
    s.withTail = !plan.tail.empty() && (!d.tail.airfoils.empty() || d.tail.plateThickness > 0);
    if (s.withTail) {
        s.tail.stations = stationsOf(plan.tail);
        s.tail.sections = ribs::LoadSections(d.tail, s.tail.stations.size(), false);
    }
    return s;
}

template <class Work> int reportFailures(Work work, std::ostream& err) {
    try {
        work();
        return 0;
    } catch (const std::bad_alloc&) {
        err << "kalmora: " << tr("Zu wenig Arbeitsspeicher") << "\n";
    } catch (const std::exception& e) {
        err << "kalmora: " << VisibleText(shownText(e)) << "\n";
    }
    return 1;
}

bool sameExistingFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

} // namespace

int runRibs(const RibOptions& o, std::ostream&, std::ostream& err) {
    return reportFailures(
        [&] {
            const auto sheet = ribs::ParseSheet(o.sheet.empty() ? "A4" : o.sheet);
            if (!sheet) throw ribs::RibError(kBadSheet, {o.sheet});
            const ribs::RibBuildData d = buildData(o.build);
            ribs::CheckBuildData(d);
            const Surfaces s = surfaces(o.model, d);
            std::vector<ribs::Rib> all = ribs::BuildRibs(s.wing, d.wing, d, "WR");
            if (s.withTail) {
                std::vector<ribs::Rib> tail = ribs::BuildRibs(s.tail, d.tail, d, "HR");
                all.insert(all.end(), tail.begin(), tail.end());
            }
            const ribs::Layout layout = ribs::NestRibs(all, *sheet);
            const std::string bytes =
                FileEnding(o.output) == "dxf"
                    ? FormatRibDxf(layout, o.dxf == "r12" ? DxfVersion::R12 : DxfVersion::R2000)
                    : FormatRibSvg(layout);
            WriteOutputFile(o.output, bytes);
        },
        err);
}

int runCores(const RibOptions& o, std::ostream&, std::ostream& err) {
    return reportFailures(
        [&] {
            const ribs::RibBuildData d = buildData(o.build);
            ribs::CheckBuildData(d);
            struct stat st {};
            if (::stat(o.output.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                throw ribs::RibError(kNoCoreFolder, {o.output});
            const Surfaces s = surfaces(o.model, d);
            std::vector<ribs::CoreSection> cores = ribs::CoreSections(s.wing, d.wing, d, "WR");
            if (s.withTail && !d.tail.airfoils.empty()) {
                std::vector<ribs::CoreSection> tail = ribs::CoreSections(s.tail, d.tail, d, "HR");
                cores.insert(cores.end(), tail.begin(), tail.end());
            }
            std::vector<std::string> inputs{o.model, o.build};
            for (const ribs::SurfaceBuild* b : {&d.wing, &d.tail})
                inputs.insert(inputs.end(), b->airfoils.begin(), b->airfoils.end());
            std::vector<std::pair<std::string, std::string>> files;
            for (const ribs::CoreSection& c : cores) {
                const std::string path =
                    BytesFromPath(PathFromBytes(o.output) / PathFromBytes(c.name + ".dat"));
                for (const std::string& in : inputs)
                    if (!in.empty() && sameExistingFile(path, in))
                        throw ribs::RibError(kCoreWouldReplaceInput, {path});
                files.emplace_back(path, FormatCoreDat(c, "Kalmora " + c.name));
            }
            // Everything is made before the first file is written.
            for (const auto& [path, bytes] : files) WriteOutputFile(path, bytes);
        },
        err);
}

} // namespace kalmora::cli
