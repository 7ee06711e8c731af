#pragma once
// The texts the user reads, where more than one part of the program shows them:
// the messages of the handlers, the drawing and the printout, and the names of
// the rib rows (with the model's field names). The texts of file errors stay with
// their readers.
#include "model/model.h"

namespace kalmora {

// "Rechnen" refuses the inputs as a whole.
inline constexpr const char* kInputError = "Fehler bei den Eingabewerten!";

// The trapezoid counts (Edit1 wing, Edit2 tail), on typing and on "Rechnen".
inline constexpr const char* kTooFewTrapezoids = "Anzahl der Trapeze min. 1";
inline constexpr const char* kTooManyWingTrapezoids = "Anzahl der Trapeze max. 4";
inline constexpr const char* kTooManyTailTrapezoids = "Anzahl der Trapeze max. 2";
// A count field emptied by a click and left empty.
inline constexpr const char* kClickToChange = "Zum Ändern mit Mouse anklicken";

// The tail distance is measured rearwards from the wing; a negative one is a typing
// error, not a model.
inline constexpr const char* kNegativeTailDistance =
    "Der Abstand Flügel–Höhenleitwerk darf nicht negativ sein.";

// Inputs so large that a point of the picture leaves the integer pixel range.
inline constexpr const char* kDrawingTooLarge = "Die Eingabewerte sind zu groß für die Zeichnung.";

// The building plan needs at least the wing.
inline constexpr const char* kPlanEmpty =
    "Der Bauplan wäre leer: Spannweite und Profiltiefen des Flügels fehlen.";
// Coordinates this far out are typing errors, and no file or printer wants them.
inline constexpr const char* kPlanTooLarge =
    "Der Bauplan wäre größer als 100 m. Bitte die Eingabewerte prüfen.";

// A number that is not well formed, with the field it stands in ("Flügel,
// Endrippe, Spannweite").
inline constexpr const char* kNotANumber = "%s: „%s“ ist keine Zahl.";

// The single-value calculators work only on results of the inputs on screen.
inline constexpr const char* kCalculatorNeedsRun =
    "Erst „Rechnen“: Die Einzelwerte brauchen den Neutralpunkt der aktuellen Eingaben.";
inline constexpr const char* kFlyingWingNoDecalage =
    "Ein Nurflügel hat kein Höhenleitwerk und damit keine Einstellwinkeldifferenz.";

// The line under the trim table: what the highlight means, or that the model is
// unstable where the margin is negative.
inline constexpr const char* kBandNoteText =
    "Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen";
inline constexpr const char* kUnstableEverywhere =
    "Achtung: Stabi überall negativ – das Modell ist instabil (SP hinter dem NP).";

// The printout of inputs whose results were not computed (or not for them).
inline constexpr const char* kNotComputedPage =
    "Nicht gerechnet: keine Ergebnisse zu diesen Eingaben";

inline constexpr const char* kOutOfMemory = "Zu wenig Arbeitsspeicher";
inline constexpr const char* kHelpText = "Hilfe: Siehe ReadMe-Dokument";

// The vortex-lattice line of the neutral-point panel and the printout: its row
// name, and the words before the reason when the lattice refuses a model.
inline constexpr const char* kLatticeRowName = "nach Wirbelgitter";
inline constexpr const char* kLatticeRefused = "Wirbelgitter nicht möglich: ";
// The spread of the neutral points, in percent of the wing's mean chord.
inline constexpr const char* kSpreadOfFour = "Streuung der vier Neutralpunkte: ";
inline constexpr const char* kSpreadOfTwo = "Unterschied der beiden Neutralpunkte: ";
inline constexpr const char* kSpreadUnit = " % der mittleren Flügeltiefe";

// Names of the trim table's rows (column 0 of StringGrid4), from row 0.
inline constexpr const char* kTrimRowNames[] = {"ca", "SP", "EWD", "Stabi", "Vx", "ReZahl"};

} // namespace kalmora
