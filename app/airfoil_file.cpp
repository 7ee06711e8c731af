// "Profildatei": loading and evaluating a coordinate file, and its values in
// the model's airfoil fields.
#include "app/airfoil_file.h"

#include "airfoil/plausibility.h"
#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "platform/controls.h"

#include <exception>

namespace kalmora {

std::string A0Text(long double a0) {
    return FormatFixed(a0, 5, 3);
}

std::string Cm0Text(long double cm0) {
    return FormatFixed(cm0, 6, 4);
}

std::unique_ptr<airfoil::ThinAirfoil> LoadAirfoilFile(const std::string& path, TProfil2& airfoil,
                                                      std::string& note) {
    std::unique_ptr<airfoil::ThinAirfoil> exact;
    try {
        (void)airfoil.LoadCoordinates(path);
        airfoil.Evaluate();
        // The exact values are an addition: a contour they cannot be computed for
        // still has its quick values.
        try {
            exact = std::make_unique<airfoil::ThinAirfoil>(
                airfoil::EvaluateThinAirfoil(airfoil.Points()));
        } catch (const KalmoraError& e) {
            note = std::string("Die exakten Werte lassen sich nicht berechnen: ") + e.what();
        }
        airfoil::CheckPlausible(airfoil, exact.get());
    } catch (const std::exception& e) {
        // The airfoil window, opened later, says why nothing was taken.
        note = e.what();
        throw;
    }
    return exact;
}

void ShowAirfoilValues(FormView& form, const TProfil2& airfoil) {
    form.setText(model_edit::kAirfoilName, airfoil.fileName);
    form.setText(model_edit::kCm0, Cm0Text(airfoil.zeroMomentCoefficient));
    form.setText(model_edit::kA0, A0Text(airfoil.zeroLiftAngle));
}

} // namespace kalmora
