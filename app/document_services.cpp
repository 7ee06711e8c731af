// The building plan, the rib templates, the hot-wire sections and the files of
// the analysis programs of a document.
#include "app/document_services.h"

#include "app/main_controls.h"
#include "app/rib_templates.h"
#include "app/translated_plan.h"
#include "model/geometry.h"
#include "output/avl_export.h"
#include "output/output_files.h"
#include "output/xflr5_export.h"

#include <ctime>
#include <exception>
#include <new>

namespace kalmora {

void RefuseMalformedPlanform(const AircraftModel& model) {
    if (const auto text = MalformedText(FirstMalformedPlanformNumber(model)))
        throw ConversionError(*text);
}

ribs::RibBuildData BuildDataOf(const Document& document) {
    return document.build ? *document.build : ribs::DefaultBuildData();
}

std::vector<ribs::Rib> RibsOf(const Document& document, FileSystem& fs) {
    RefuseMalformedPlanform(document.model);
    const ribs::RibBuildData d = BuildDataOf(document);
    ribs::CheckBuildData(d);
    return AllRibs(LoadRibSurfaces(GeometryOf(document.model), d, fs), d);
}

std::vector<ribs::CoreSection> CoreSectionsOf(const Document& document, FileSystem& fs) {
    RefuseMalformedPlanform(document.model);
    const ribs::RibBuildData d = BuildDataOf(document);
    ribs::CheckBuildData(d);
    return AllCores(LoadRibSurfaces(GeometryOf(document.model), d, fs), d);
}

RibView RibViewOf(const Document& document, FileSystem& fs) {
    RibView v;
    try {
        try {
            v.ribs = RibsOf(document, fs);
        } catch (const KalmoraError&) {
            RethrowInWindowWords();
        }
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        // Half-typed build data is normal while editing: said, not raised.
        v.ribs.clear();
        v.error = RibErrorText(e);
    }
    return v;
}

std::vector<std::string> InputFilesOf(const Document& document) {
    std::vector<std::string> inputs{document.fileName};
    if (document.build)
        for (const ribs::SurfaceBuild* b : {&document.build->wing, &document.build->tail})
            inputs.insert(inputs.end(), b->airfoils.begin(), b->airfoils.end());
    return inputs;
}

DrawnPlan BuildingPlanOf(const Document& document, const CalculationResults* results,
                         const std::string& date, TailPlacement tail, FileSystem& fs) {
    RefuseMalformedPlanform(document.model);
    DrawnPlan plan;
    BuildingPlanInput in;
    in.geometry = GeometryOf(document.model);
    in.tailPlacement = tail;
    in.modelName = document.model.name;
    in.date = date;
    if (document.build) {
        // Build data that does not make ribs yet leaves the plan as it was; the
        // plan's commands say so once it is written.
        try {
            const ribs::RibBuildData& d = *document.build;
            ribs::CheckBuildData(d);
            try {
                const RibSurfaces surfaces = LoadRibSurfaces(in.geometry, d, fs);
                in.build = PlanBuildOf(surfaces, AllRibs(surfaces, d), d);
            } catch (const KalmoraError&) {
                // The plan has no --build: the build data is the project's.
                RethrowInWindowWords();
            }
        } catch (const KalmoraError& e) {
            plan.buildFault = e.what();
        }
    }
    // The marks of the run on exactly this model.
    if (results) in.results = *results;
    RecordingPlanCanvas rec;
    DrawBuildingPlan(in, rec);
    plan.items = std::move(rec.items);
    return plan;
}

PlanOnSheets SheetPlanOf(const Document& document, const CalculationResults* results,
                         const std::string& date, PaperSize paper, bool tailAtTrueDistance,
                         FileSystem& fs) {
    DrawnPlan best = BuildingPlanOf(document, results, date, TailPlacement::TrueDistance, fs);
    Tiling tiling = ComputeTiling(best.items, paper);
    if (!tailAtTrueDistance)
        for (TailPlacement tail : {TailPlacement::BelowWing, TailPlacement::BesideWing}) {
            DrawnPlan plan = BuildingPlanOf(document, results, date, tail, fs);
            const Tiling t = ComputeTiling(plan.items, paper);
            if (t.printedSheets() < tiling.printedSheets()) {
                best = std::move(plan);
                tiling = t;
            }
        }
    return {std::move(best.items), tiling, std::move(best.buildFault)};
}

std::string PlanDateToday() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &now);
#else
    localtime_r(&now, &tm);
#endif
    // In the form of the language shown.
    return PlanDateText(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, currentLanguage());
}

void WriteAnalysisFiles(const std::string& path, unsigned use, const Document& document,
                        const CalculationResults& results, const std::vector<std::string>& inputs,
                        FileSystem& fs) {
    const bool avl = use == output_use::Avl;
    // XFLR5 stops without a foil for every section: the flat plate gets its file too.
    const AeroModel model = AeroModelOf(document, results, path, !avl, fs);
    WriteExportFiles(avl ? AvlFiles(path, model) : Xflr5Files(path, model), inputs, fs);
}

} // namespace kalmora
