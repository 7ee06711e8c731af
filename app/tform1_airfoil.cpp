#include "airfoil/t_prof.h"
#include "app/tform1.h"
#include "calc/number_text.h"

namespace kalmora {

// "Profildatei": load a coordinate file, evaluate it and show its name, cm0 and
// a0. The three edits change only when everything went through; any error ends
// the command with them as they were.
void TForm1::Button2MouseDown() {
    const auto path = dialogs_.openFile(
        DialogId::OpenDialog2,
        FileDialogRequest{
            "Profildatei(*.dat)|*.dat|Profildatei(*.koo)|*.koo|Profildatei(*.pro)|*.pro", 1, "",
            ""});
    if (!path) return;

    currentAirfoil_.reset();
    currentAirfoil_ = std::make_unique<TProfil2>();
    TProfil2& airfoil = *currentAirfoil_;
    if (airfoil.LoadCoordinates(*path) == LoadOutcome::TooManyNumbers) form_.beep();
    airfoil.Evaluate();

    const std::string cm0 = FormatFixed(airfoil.zeroMomentCoefficient, 6, 4);
    const std::string a0 = FormatFixed(airfoil.zeroLiftAngle, 5, 3);
    form_.setText(EditId::Edit4, airfoil.fileName);
    form_.setText(EditId::Edit5, cm0);
    form_.setText(EditId::Edit6, a0);
}

} // namespace kalmora
