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

namespace kalmora {

// The building plan needs at least the wing.
inline constexpr const char* kPlanWingCount =
    "Für den Bauplan muss der Flügel 1 bis 4 Trapeze haben.";
inline constexpr const char* kPlanEmpty =
    "Der Bauplan wäre leer: Spannweite und Profiltiefen des Flügels fehlen.";
// Coordinates this far out are typing errors, and no file or printer wants them.
inline constexpr const char* kPlanTooLarge =
    "Der Bauplan wäre größer als 100 m. Bitte die Eingabewerte prüfen.";

} // namespace kalmora
