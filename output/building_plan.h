#pragma once
// The full-size building plan: the half wing and, at the tail distance, the half
// tail in millimetres, with their ribs and chords, the mean aerodynamic chord,
// the neutral points and the recommended centre-of-gravity band on the root rib,
// and a title block with a 100 mm check bar, from the model's geometry and the
// typed results of the run. Drawn once onto a PlanCanvas; the
// printed sheets, the PDF, the SVG and the DXF file all replay that drawing.
#include "model/geometry.h"
#include "model/results.h"
#include "platform/plan_canvas.h"
#include "platform/plan_recording.h"

#include <optional>
#include <string>
#include <vector>

namespace kalmora {

// Coordinates this far out are typing errors, and no file or printer wants them.
inline constexpr const char* kPlanTooLarge =
    "Der Bauplan wäre größer als 100 m. Bitte die Eingabewerte prüfen.";

// Where the tail is drawn: at its true distance behind the wing, or, to save
// paper, just behind the wing's trailing edge or beside the wing's tip (then
// the plan names the true distance).
enum class TailPlacement { TrueDistance, BelowWing, BesideWing };

// What the build data adds to a surface in plan view, in mm from the surface's
// root leading edge (x along the half span, y rearwards): every rib from where
// it starts to where it ends, each spar's outline and the edges of the sheeting.
struct PlanSurfaceBuild {
    std::vector<std::pair<PlanPoint, PlanPoint>> ribs;
    std::vector<std::vector<PlanPoint>> spars;    // closed
    std::vector<std::vector<PlanPoint>> sheeting; // root to tip
};

struct PlanBuild {
    PlanSurfaceBuild wing, tail;
};

struct BuildingPlanInput {
    std::string modelName;
    std::string date;       // as printed, "16.12.2026"
    ModelGeometry geometry; // the wing, and the tail drawn when there is one
    TailPlacement tailPlacement = TailPlacement::TrueDistance;
    // What the last "Rechnen" computed for the inputs the plan is drawn from:
    // the MAC, the neutral points and the centre-of-gravity band are marked.
    std::optional<CalculationResults> results;
    // The ribs of the build data, when the model has build data.
    std::optional<PlanBuild> build;
};

// Draws the plan with the wing root's leading edge at (0, 0). Raises when the
// plan would reach further than kPlanMaxExtentMm from it.
void DrawBuildingPlan(const BuildingPlanInput& in, PlanCanvas& canvas);

inline constexpr double kPlanMaxExtentMm = 100000.0; // 100 m

// The 100 mm check bar with its ticks and caption; `at` is its left end.
void DrawCheckBar(PlanCanvas& canvas, PlanPoint at);

struct PlanExtent {
    double left = 0, top = 0, right = 0, bottom = 0; // mm
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

// The rectangle that holds every item, texts by an estimate of their width.
PlanExtent MeasurePlan(const std::vector<PlanItem>& items);
// Width of a text in mm as the outputs set it (a generous estimate).
double EstimateTextWidth(std::string_view text, double heightMm);

// Replays recorded items onto a canvas, shifted by (dx, dy).
void ReplayPlan(const std::vector<PlanItem>& items, PlanCanvas& canvas, double dx = 0,
                double dy = 0);

} // namespace kalmora
