// Rib templates, hot-wire sections and the files of the analysis programs
// (AVL, XFLR5) from the command line: the model's planform from its file,
// everything else from the build data (--build, else the project file's).
#include "app/cli.h"
#include "app/document_services.h"
#include "app/i18n.h"
#include "app/main_controls.h"
#include "app/memory_form.h"
#include "app/rib_templates.h"
#include "calc/visible_text.h"
#include "model/calculation.h"
#include "output/output_files.h"
#include "platform/file_access.h"
#include "platform/path_text.h"

#include <nlohmann/json.hpp>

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
    std::string bytes;
    if (const int error = ReadWholeFile(path, kMaxBuildBytes, bytes))
        throw ribs::RibError(kBuildFileUnreadable, {path, FileErrorText(error)});
    return bytes;
}

inline constexpr const char* kBuildFileTooDeep =
    "Die Baudaten „%s“ sind fehlerhaft: zu tief verschachtelt.";
inline constexpr const char* kBuildFileWrongType =
    "Die Baudaten „%s“ sind fehlerhaft: falscher Typ bei %s";
inline constexpr const char* kBuildFileUnknownKeys = "Baudaten „%s“: nicht übernommen: %s";
inline constexpr const char* kModelNotOpened = "%s: %s";

std::string keyList(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += (out.empty() ? "" : ", ") + k;
    return out;
}

// The build file, every value checked for its type: a value of the wrong type
// refuses the file with its key named; a key this version does not know is
// named on stderr and left out.
ribs::RibBuildData buildFile(const std::string& path, std::ostream& err) {
    const std::string bytes = readBuildFile(path);
    if (ribs::JsonNestedDeeperThan(bytes)) throw ribs::RibError(kBuildFileTooDeep, {path});
    const nlohmann::json j = nlohmann::json::parse(bytes, nullptr, false);
    // The parser's own (English) text would stand in a German line.
    if (j.is_discarded()) throw ribs::RibError(kBuildFileMalformed, {path, "kein gültiges JSON"});
    if (!j.is_object()) throw ribs::RibError(kBuildFileMalformed, {path, "kein JSON-Objekt"});
    std::vector<std::string> unknown, wrong;
    bool known = false;
    ribs::RibBuildData d = ribs::BuildDataFromJson(j, "", unknown, wrong, known);
    // Paths below the top level, without the leading dot.
    for (std::vector<std::string>* keys : {&unknown, &wrong})
        for (std::string& k : *keys)
            if (!k.empty() && k[0] == '.') k.erase(0, 1);
    if (!wrong.empty()) throw ribs::RibError(kBuildFileWrongType, {path, keyList(wrong)});
    if (!unknown.empty())
        err << "kalmora: "
            << VisibleText(ribs::FillPattern(tr(kBuildFileUnknownKeys), {path, keyList(unknown)}))
            << "\n";
    ribs::ResolveAirfoilPaths(d, BytesFromPath(PathFromBytes(path).parent_path()));
    return d;
}

// The model file opened as "Öffnen" does, with the build data of --build when
// given (the build file is read first: its faults come before the model's).
// What opening says without failing (parts of a newer version's file left
// out) is a note on stderr, as in the window, and the command goes on.
struct OpenedModel {
    Document document;
    OpenedModel(const RibOptions& o, std::ostream& err) {
        std::optional<ribs::RibBuildData> given;
        if (!o.build.empty()) given = buildFile(o.build, err);
        // The controls the model is opened into, as the window shows them.
        MemoryForm form;
        SetUpGridCells(form);
        OpenedIntoControls opened;
        try {
            opened = OpenIntoControls(form, o.model);
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& e) {
            // "Datei nicht gefunden" and the like say which file.
            const std::string text = e.what();
            if (text.find(o.model) != std::string::npos) throw;
            throw ribs::RibError(kModelNotOpened, {o.model, text});
        }
        for (const std::string& note : opened.notes)
            err << "kalmora: " << VisibleText(tr(note)) << "\n";
        document = Document{ModelOfControls(form), given ? given : std::move(opened.build), o.model,
                            std::move(opened.masses)};
    }
    // Every file of the call an output must not replace.
    std::vector<std::string> inputs(const RibOptions& o) const {
        std::vector<std::string> in = InputFilesOf(document);
        in.push_back(o.build);
        return in;
    }
};

template <class Work> int reportFailures(Work work, std::ostream& err) {
    try {
        work();
        return 0;
    } catch (const std::bad_alloc&) {
        err << "kalmora: " << tr("Zu wenig Arbeitsspeicher") << "\n";
    } catch (const OutputIsInputError& e) {
        // A wrong call, as the same refusal of the model file is.
        err << "kalmora: " << VisibleText(RibErrorText(e)) << "\n";
        return 2;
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
            OpenedModel m(o, err);
            RefuseOutputOverInputs(o.output, m.inputs(o));
            const std::vector<double> used =
                WriteRibFile(o.output, RibsOf(m.document), *sheet,
                             o.dxf == "r12" ? DxfVersion::R12 : DxfVersion::R2000, pdf);
            out << MaterialUseText(used) << "\n";
        },
        err);
}

int runCores(const RibOptions& o, std::ostream&, std::ostream& err) {
    return reportFailures(
        [&] {
            OpenedModel m(o, err);
            if (!IsFolder(o.output)) throw ribs::RibError(kNoCoreFolder, {o.output});
            WriteCoreFiles(o.output, CoreSectionsOf(m.document), m.inputs(o));
        },
        err);
}

int runAnalysisExport(const RibOptions& o, unsigned use, std::ostream&, std::ostream& err) {
    return reportFailures(
        [&] {
            OpenedModel m(o, err);
            RefuseOutputOverInputs(o.output, m.inputs(o));
            ModelState state;
            const CalculationResults r = Calculate(m.document.model, kRange01To12, state);
            if (!r.complete) throw KalmoraError(r.failure.value_or(kInputError));
            WriteAnalysisFiles(o.output, use, m.document, r, m.inputs(o));
        },
        err);
}

} // namespace kalmora::cli
