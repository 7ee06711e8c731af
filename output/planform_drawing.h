#pragma once
// The planform picture of the model-geometry window: one half of the wing and,
// behind it at the tail distance, one half of the tail, drawn to scale as red
// outlines with their kink and tip ribs, over a white area with the black centre
// line and the wing root's leading-edge line; each surface from its geometry.
#include "calc/model_state.h"
#include "model/model.h"
#include "platform/canvas.h"

#include <optional>
#include <string>

namespace kalmora {

// Inputs so large that a point of the picture leaves the integer pixel range.
inline constexpr const char* kDrawingTooLarge = "Die Eingabewerte sind zu groß für die Zeichnung.";

// Size of the drawing area in pixels.
inline constexpr int kDrawingWidth = 735;
inline constexpr int kDrawingHeight = 689;

// Draws the planform of the model onto the canvas. Stores the tail distance in
// model.modelData.tailDistance and loads each surface's ribs into
// model.planform / model.currentSurface in turn. Raises on a count that is not
// an integer, a zero scale divisor, a negative tail distance (after the wing is
// drawn) and on coordinates beyond the integer range; what was drawn before
// stays. A surface whose count is out of range is left out.
void DrawPlanform(const AircraftModel& input, ModelState& model, Canvas& canvas);

// The drawing's scale in pixels per millimetre of the model, as DrawPlanform
// takes it; nothing when the inputs give none.
std::optional<double> PlanformPixelsPerMm(const AircraftModel& input);

// What a saved planform picture says below the drawing: whose it is and its
// scale (with a bar of 100 mm).
struct PlanformPictureNote {
    std::string modelName;
    std::optional<double> pixelsPerMm;
};

// Rounds to the nearest integer, a half to the even neighbour, independent of the
// floating-point environment's rounding mode.
double RoundHalfEven(double v);

} // namespace kalmora
