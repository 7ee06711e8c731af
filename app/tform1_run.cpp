// "Rechnen": the calculation run on the model in the window, and the results
// shown from what it computed (with the weight of the masses where none is typed).
#include "app/tform1.h"

#include "app/main_controls.h"
#include "app/masses_report.h"
#include "app/messages.h"
#include "calc/checked.h"
#include "calc/number_text.h"
#include "calc/stability.h"
#include "model/calculation.h"
#include "model/model.h"

#include <algorithm>
#include <array>
#include <exception>
#include <optional>
#include <string>

namespace kalmora {

void TForm1::Button1MouseDown() {
    // F9 leaves the focus in a cell editor: compute what it shows.
    form_.commitPendingEdits();
    RunCalculation();
}

void TForm1::RunCalculation() {
    // The inputs are read once; the run computes on this model and the window
    // shows what it computed, as far as it went.
    // A refused run leaves the results on screen as they were.
    if (auto r = CalculateAndShow(form_, currentModel(), model_)) results_ = std::move(r);
    // A model with masses and no weight typed: the trimmed model's weight goes
    // into the field (an input like any typed one), and the trim table is
    // computed with it.
    const std::optional<MassBalance> balance = BalanceForRun(document_.masses, results_);
    if (balance && FillWeightFromMasses(form_, *balance))
        if (auto r = CalculateAndShow(form_, currentModel(), model_)) results_ = std::move(r);
}

void TForm1::Massen1Click() {
    form_.showMassWindow();
}

void TForm1::VForm1Click() {
    form_.showShapeWindow();
}

void TForm1::Click1() {
    model_.modelData.liftRange = kRange01To12;
}
void TForm1::Click2() {
    model_.modelData.liftRange = kRange05To16;
}
void TForm1::Click3() {
    model_.modelData.liftRange = kRange12To23;
}

} // namespace kalmora
