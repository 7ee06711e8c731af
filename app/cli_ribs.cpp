// Rib templates and hot-wire sections from the command line: the model's
// planform from its file, everything else from the build data (--build, else
// the project file's).
#include "app/cli.h"
#include "app/headless_window.h"
#include "app/i18n.h"
#include "app/rib_templates.h"
#include "calc/visible_text.h"
#include "platform/path_text.h"

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <new>
#include <ostream>

namespace kalmora::cli {

namespace {

inline constexpr const char* kBuildFileUnreadable =
    "Die Baudaten „%s“ können nicht gelesen werden: %s";
inline constexpr const char* kBuildFileMalformed = "Die Baudaten „%s“ sind fehlerhaft: %s";

// A build file of this size is no build data.
constexpr std::uint64_t kMaxBuildBytes = std::uint64_t{1} << 20;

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

ribs::RibBuildData buildFile(const std::string& path) {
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

// The model file opened as "Öffnen" does, with the build data of --build when
// given (the build file is read first: its faults come before the model's).
struct OpenedModel {
    HeadlessWindow w;
    explicit OpenedModel(const RibOptions& o) {
        std::optional<ribs::RibBuildData> given;
        if (!o.build.empty()) given = buildFile(o.build);
        w.f.handle([&] { w.f.openModelFile(o.model); });
        if (!w.form.messages.empty()) throw KalmoraError(w.form.messages.front());
        if (given) w.f.setBuildData(*given);
    }
};

template <class Work> int reportFailures(Work work, std::ostream& err) {
    try {
        work();
        return 0;
    } catch (const std::bad_alloc&) {
        err << "kalmora: " << tr("Zu wenig Arbeitsspeicher") << "\n";
    } catch (const std::exception& e) {
        err << "kalmora: " << VisibleText(RibErrorText(e)) << "\n";
    }
    return 1;
}

} // namespace

int runRibs(const RibOptions& o, std::ostream& out, std::ostream& err, const RibPdfSheets& pdf) {
    return reportFailures(
        [&] {
            const auto sheet = RibSheetFor(o.sheet, o.output);
            if (!sheet) throw ribs::RibError(kBadRibSheet, {o.sheet});
            OpenedModel m(o);
            const std::vector<double> used =
                WriteRibFile(o.output, m.w.f.Ribs(), *sheet,
                             o.dxf == "r12" ? DxfVersion::R12 : DxfVersion::R2000, pdf);
            out << MaterialUseText(used) << "\n";
        },
        err);
}

int runCores(const RibOptions& o, std::ostream&, std::ostream& err) {
    return reportFailures(
        [&] {
            OpenedModel m(o);
            const ribs::RibBuildData d = m.w.f.ribBuildData();
            ribs::CheckBuildData(d);
            struct stat st {};
            if (::stat(o.output.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
                throw ribs::RibError(kNoCoreFolder, {o.output});
            std::vector<std::string> inputs{o.model, o.build};
            for (const ribs::SurfaceBuild* b : {&d.wing, &d.tail})
                inputs.insert(inputs.end(), b->airfoils.begin(), b->airfoils.end());
            WriteCoreFiles(o.output, m.w.f.CoreSections(), inputs);
        },
        err);
}

} // namespace kalmora::cli
