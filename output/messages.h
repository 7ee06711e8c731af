#pragma once
// Messages of the output commands (drawing, printout).

namespace kalmora {

// The tail distance is measured rearwards from the wing; a negative one is a typing
// error, not a model.
inline constexpr const char* kNegativeTailDistance =
    "Der Abstand Flügel–Höhenleitwerk darf nicht negativ sein.";

// Inputs so large that a point of the picture leaves the integer pixel range.
inline constexpr const char* kDrawingTooLarge = "Die Eingabewerte sind zu groß für die Zeichnung.";

} // namespace kalmora
