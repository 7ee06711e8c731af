#pragma once
// The planform picture of the model-geometry window: one half of the wing and,
// behind it at the tail distance, one half of the tail, drawn to scale as red
// outlines with their kink and tip ribs, over a white area with the black centre
// line and the wing root's leading-edge line.
#include "calc/model_state.h"
#include "platform/canvas.h"
#include "platform/grid_layout.h"

#include <array>
#include <optional>
#include <string>

namespace kalmora {

// The tail distance is measured rearwards from the wing; a negative one is a typing
// error, not a model.
inline constexpr const char* kNegativeTailDistance =
    "Der Abstand Flügel–Höhenleitwerk darf nicht negativ sein.";
// Inputs so large that a point of the picture leaves the integer pixel range.
inline constexpr const char* kDrawingTooLarge = "Die Eingabewerte sind zu groß für die Zeichnung.";

// The texts of the main window that the picture is made from, as typed.
struct PlanformDrawingInput {
    std::string wingCount;    // Edit1
    std::string tailCount;    // Edit2
    std::string tailDistance; // Edit3, mm
    WingRibCells wingCells;   // StringGrid1
    TailRibCells tailCells;   // StringGrid2
    bool operator==(const PlanformDrawingInput&) const = default;
};

// Size of the drawing area in pixels.
inline constexpr int kDrawingWidth = 735;
inline constexpr int kDrawingHeight = 689;

// Draws the planform onto the canvas. Stores the tail distance in
// model.modelData.tailDistance and uses model.planform / model.currentSurface as
// its working table. Raises on a count that is not an integer, a zero scale
// divisor, a negative tail distance (after the wing is drawn) and on coordinates
// beyond the integer range; what was drawn before stays.
void DrawPlanform(const PlanformDrawingInput& input, ModelState& model, Canvas& canvas);

// The drawing's scale in pixels per millimetre of the model, as DrawPlanform
// takes it; nothing when the inputs give none.
std::optional<double> PlanformPixelsPerMm(const PlanformDrawingInput& input);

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
