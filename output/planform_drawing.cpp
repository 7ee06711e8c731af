#include "output/planform_drawing.h"

#include "calc/checked.h"
#include "calc/errors.h"
#include "calc/number_text.h"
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

float cellValue(const std::string& text) {
    return f32(ParseDecimal(text));
}

// Pixels per millimetre: the half span takes 700 pixels, unless the tail reaches
// further back: then its root trailing edge comes to y = 635. A negative
// distance draws no tail, so it does not set the scale either.
double scaleOf(const PlanformDrawingInput& in, float tailDistance) {
    using namespace rib_grid;
    const float span = cellValue(in.wingCells[kTipRow][kSpanColumn]);
    const float tailRootChord = cellValue(in.tailCells[kRootRow][kChordColumn]);
    const double depth = tailDistance < 0 ? 0.0 : static_cast<double>(tailDistance);
    const double reach = depth + tailRootChord;
    return static_cast<double>(span) / 2 > reach ? div(1400.0, static_cast<double>(span))
                                                 : div(600.0, reach);
}

// The outline and ribs of a surface with n trapezoids; `depth` is how far the
// surface's root leading edge lies behind the wing's (0 for the wing, d for the tail).
void drawSurface(const Planform& p, int n, double depth, double s, Canvas& canvas) {
    // The ribs in use: the first n-1 kinks, then the tip.
    std::vector<int> slots;
    for (int i = 1; i < n; ++i) slots.push_back(i);
    slots.push_back(kTipSlot);

    // All points first, so a coordinate out of range leaves no half outline.
    const Point rootLe{kRootX, pixel(depth * s, kRootY)};
    const Point rootTe{kRootX, pixel((depth + p.ribChord[kRootSlot]) * s, kRootY)};
    std::vector<Point> le, te;
    for (int i : slots) {
        const auto k = static_cast<std::size_t>(i);
        const int x = pixel(static_cast<double>(p.ribSpan[k]) / 2 * s, kRootX);
        const double sweep = depth + p.ribSweep[k];
        le.push_back({x, pixel(sweep * s, kRootY)});
        te.push_back({x, pixel((sweep + p.ribChord[k]) * s, kRootY)});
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

} // namespace

void DrawPlanform(const PlanformDrawingInput& in, ModelState& model, Canvas& canvas) {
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
    const float d = f32(ParseDecimal(in.tailDistance));
    model.modelData.tailDistance = d;
    const double s = scaleOf(in, d);
    using namespace rib_grid;

    ClearRibs(p);
    model.currentSurface = 1;
    const int wingCount = ParseInteger(in.wingCount);
    p.trapezoidCount = wingCount;
    ReadRibs(in.wingCells, p);
    if (wingCount >= 1 && wingCount <= kWingMaxTrapezoids)
        drawSurface(p, wingCount, 0.0, s, canvas);

    ClearRibs(p);
    model.modelData.tailDistance = d;
    if (d == 0) {
        model.currentSurface = 1;
        return;
    }
    if (d < 0) throw KalmoraError(kNegativeTailDistance);
    model.currentSurface = 0;
    const int tailCount = ParseInteger(in.tailCount);
    p.trapezoidCount = tailCount;
    ReadRibs(in.tailCells, p);
    if (tailCount >= 1 && tailCount <= kTailMaxTrapezoids) drawSurface(p, tailCount, d, s, canvas);
}

std::optional<double> PlanformPixelsPerMm(const PlanformDrawingInput& input) {
    try {
        const double s = scaleOf(input, f32(ParseDecimal(input.tailDistance)));
        if (std::isfinite(s) && s > 0) return s;
    } catch (const KalmoraError&) {
    }
    return std::nullopt;
}

} // namespace kalmora
