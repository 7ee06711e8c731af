#pragma once
// The catalogue of the texts the user reads that the handlers show (German, the
// source language; app/i18n.h translates them where they are shown). Texts
// raised elsewhere stay at their origin: the model's limits with its geometry
// (model/geometry.h), the drawing's, the plan's and the printout's with their
// headers in output/ (all included here, so that the handlers find every text in
// one place), the file errors with their readers.
#include "model/geometry.h"
#include "model/model.h"
// The calculation's own messages (kInputError, kNotANumber) come with it.
#include "model/calculation.h"
#include "output/building_plan.h"
#include "output/planform_drawing.h"
#include "output/results_printout.h"

namespace kalmora {

// A count field emptied by a click and left empty.
inline constexpr const char* kClickToChange = "Zum Ändern mit Mouse anklicken";

// The single-value calculators work only on results of the inputs on screen.
inline constexpr const char* kCalculatorNeedsRun =
    "Erst „Rechnen“: Die Einzelwerte brauchen den Neutralpunkt der aktuellen Eingaben.";
inline constexpr const char* kFlyingWingNoDecalage =
    "Ein Nurflügel hat kein Höhenleitwerk und damit keine Einstellwinkeldifferenz.";

// The files for AVL and XFLR5 carry the CG of the results of the inputs on screen.
inline constexpr const char* kAnalysisExportNeedsRun =
    "Erst „Rechnen“: Die Dateien für AVL und XFLR5 brauchen die Ergebnisse der aktuellen "
    "Eingaben.";
inline constexpr const char* kAvlEndingRefused =
    "Die Eingabedatei für AVL wird als .avl gespeichert; bitte einen Dateinamen mit dieser "
    "Endung wählen.";
inline constexpr const char* kXflr5EndingRefused =
    "Die Flugzeugdatei für XFLR5 wird als .xml gespeichert; bitte einen Dateinamen mit dieser "
    "Endung wählen.";

// The line under the trim table: what the highlight means, or that the model is
// unstable where the margin is negative.
inline constexpr const char* kBandNoteText =
    "Im unterlegten Bereich sollte der bevorzugte Einsatzbereich des Modells liegen";
inline constexpr const char* kUnstableEverywhere =
    "Achtung: Stabi überall negativ – das Modell ist instabil (SP hinter dem NP).";

inline constexpr const char* kOutOfMemory = "Zu wenig Arbeitsspeicher";
inline constexpr const char* kHelpText = "Hilfe: Siehe ReadMe-Dokument";

} // namespace kalmora
