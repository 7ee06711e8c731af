#include "output/planform_drawing.h"

#include "calc/checked.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "model/geometry.h"
#include "model/rib_grid.h"

#include <climits>
#include <cmath>
#include <vector>

namespace kalmora {

double RoundHalfEven(double v) {
    if (!std::isfinite(v)) return v;
    const double lower = std::floor(v);
    const double rest = v - lower; // exact for every double
    if (rest > 0.5) return lower + 1.0;
    if (rest < 0.5) return lower;
    return std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1.0;
}

namespace {

constexpr int kRootX = 5;
constexpr int kRootY = 35;

struct Point {
    int x, y;
};

// One coordinate: the scaled length rounded once, then the offset added. A value
// that would not fit a pixel coordinate ends the drawing with a message instead of
// wrapping around.
int pixel(double scaled, int offset) {
    const double v = RoundHalfEven(scaled) + offset;
    if (!(v >= INT_MIN && v <= INT_MAX)) throw KalmoraError(kDrawingTooLarge);
    return static_cast<int>(v);
}

// Pixels per millimetre: the half span takes 700 pixels, unless the tail reaches
// further back: then its root trailing edge comes to y = 635. A negative
// distance draws no tail, so it does not set the scale either.
const ModelSection& section(const ModelSurface& surface, SectionRole role) {
    for (const ModelSection& s : surface.sections)
        if (s.role == role) return s;
    static const ModelSection kNone;
    return kNone;
}

double scaleOf(const AircraftModel& in, float tailDistance) {
    const float span = section(in.wing, SectionRole::Tip).span.value();
    const float tailRootChord = section(in.tail, SectionRole::Root).chord.value();
    const double depth = tailDistance < 0 ? 0.0 : static_cast<double>(tailDistance);
    const double reach = depth + tailRootChord;
    return static_cast<double>(span) / 2 > reach ? div(1400.0, static_cast<double>(span))
                                                 : div(600.0, reach);
}

// The outline and ribs of a surface; `depth` is how far the surface's root
// leading edge lies behind the wing's (0 for the wing, d for the tail).
void drawSurface(const SurfacePlanform& g, double depth, double s, Canvas& canvas) {
    // All points first, so a coordinate out of range leaves no half outline.
    const Point rootLe{kRootX, pixel(depth * s, kRootY)};
    const Point rootTe{kRootX, pixel((depth + g.root().chord) * s, kRootY)};
    std::vector<Point> le, te;
    for (std::size_t k = 1; k < g.stations.size(); ++k) {
        const Station& st = g.stations[k];
        const int x = pixel(st.halfSpan * s, kRootX);
        const double sweep = depth + st.sweep;
        le.push_back({x, pixel(sweep * s, kRootY)});
        te.push_back({x, pixel((sweep + st.chord) * s, kRootY)});
    }

    canvas.moveTo(rootLe.x, rootLe.y);
    for (const Point& pt : le) canvas.lineTo(pt.x, pt.y);
    for (auto it = te.rbegin(); it != te.rend(); ++it) canvas.lineTo(it->x, it->y);
    canvas.lineTo(rootTe.x, rootTe.y);
    canvas.lineTo(rootLe.x, rootLe.y);
    for (std::size_t j = 0; j < le.size(); ++j) {
        canvas.moveTo(le[j].x, le[j].y);
        canvas.lineTo(te[j].x, te[j].y);
    }
}

// Loads the surface's ribs into the working table as the drawing has always
// left them there, and draws the surface when its count is in range.
void loadAndDraw(const ModelSurface& surface, double depth, double s, ModelState& model,
                 Canvas& canvas) {
    Planform& p = model.planform;
    const int count = ParseInteger(surface.trapezoids.text);
    p.trapezoidCount = count;
    LoadRibs(surface, p);
    if (!TrapezoidCountRefusal(count, surface.maxTrapezoids))
        drawSurface(GeometryOf(surface), depth, s, canvas);
}

} // namespace

void DrawPlanform(const AircraftModel& in, ModelState& model, Canvas& canvas) {
    canvas.beginPicture();
    canvas.setFillColor(kWhite);
    canvas.fillRect(1, 1, 1057, 689);
    canvas.setPenColor(kBlack);
    canvas.setPenSolid();
    canvas.moveTo(5, 0);
    canvas.lineTo(5, 1000);
    canvas.moveTo(0, 35);
    canvas.lineTo(680, 35);
    canvas.setPenColor(kRed);
    canvas.setPenSolid();

    Planform& p = model.planform;
    const float d = in.tailDistance.value();
    model.modelData.tailDistance = d;
    const double s = scaleOf(in, d);

    ClearRibs(p);
    model.currentSurface = 1;
    loadAndDraw(in.wing, 0.0, s, model, canvas);

    ClearRibs(p);
    model.modelData.tailDistance = d;
    if (d == 0) {
        model.currentSurface = 1;
        return;
    }
    if (d < 0) throw KalmoraError(kNegativeTailDistance);
    model.currentSurface = 0;
    loadAndDraw(in.tail, d, s, model, canvas);
}

std::optional<double> PlanformPixelsPerMm(const AircraftModel& input) {
    try {
        const double s = scaleOf(input, input.tailDistance.value());
        if (std::isfinite(s) && s > 0) return s;
    } catch (const KalmoraError&) {
    }
    return std::nullopt;
}

} // namespace kalmora
