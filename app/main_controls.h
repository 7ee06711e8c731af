#pragma once
// The main window's controls as the program fills them, written once over any
// FormView: the grids' start-up cells, a model's texts and rib rows as opening
// shows them, and the results of a run. TForm1's handlers show through these,
// and the command line's report fills an in-memory form with the same ones from
// the document and the calculation's results, without a window or its handlers.
#include "calc/errors.h"
#include "model/masses.h"
#include "model/model.h"
#include "model/results.h"
#include "modelfile/model_file.h"
#include "platform/file_access.h"
#include "platform/form_view.h"
#include "ribs/build_data.h"

#include <optional>
#include <string>
#include <vector>

namespace kalmora {

// The thirty texts of the controls that a model file holds, in the file's order.
ModelTexts CollectModelTexts(const FormView& form);

// The model of the inputs now in the form: its thirty texts and the tail height.
AircraftModel ModelOfControls(const FormView& form);

// The cells the grids start with: headings, row names, the root rib's "-----".
void SetUpGridCells(FormView& form);

// A document's model into the input controls (thirty texts and the tail height).
void ShowModelTexts(FormView& form, const AircraftModel& model);

// The rib rows after a model was read, for the trapezoid counts now shown: the
// unused rows emptied and hidden, the grids as tall as the rows shown. A count
// that is no integer raises its conversion error with the texts left as read.
void RestoreRibRows(FormView& form);

// A model file opened as "Öffnen" opens it into `form`, which shows the texts
// of the model before: the texts read (a .dam file without any text keeps
// those shown), the rib rows restored. Raises as opening does, the texts read
// then left in the form. The model opened is then ModelOfControls(form).
struct OpenedIntoControls {
    std::optional<ribs::RibBuildData> build;
    // The notes of what a later version's project file held that was left out.
    std::vector<std::string> notes;
    // The model opened, for the inputs the controls do not hold (CopyOutOfPlaneInputs).
    AircraftModel model;
    std::optional<Masses> masses;
};
OpenedIntoControls OpenIntoControls(FormView& form, const std::string& path,
                                    FileSystem& fs = SystemFileSystem());

// The note of an opening that left out parts of a later version's project file
// (`ignored`, its keys), shown and gone on from.
std::string OpeningNote(const std::vector<std::string>& ignored);

// The results of a run on screen, as far as the run went. Raises where a value
// cannot be shown (the relative tail area of a wing without area).
void ShowRun(FormView& form, const CalculationResults& r);

// "Rechnen" on `model`: calculates in `state` and shows on `form` what the run
// computed, as far as it went, with its message; nothing (and the refusal's
// message) when the inputs are refused as a whole.
std::optional<CalculationResults> CalculateAndShow(FormView& form, const AircraftModel& model,
                                                   ModelState& state);

// The refusal of a number that is not well formed, its field named in the
// language shown; nothing when there is none.
std::optional<std::string> MalformedText(const std::optional<MalformedNumber>& malformed);

} // namespace kalmora
