#pragma once
// "Profildatei": a coordinate file loaded, evaluated and taken into the model's
// airfoil fields, as the main window's button and `kalmora --report --airfoil`
// both do it.
#include "platform/form_view.h"

#include <memory>
#include <string>

namespace kalmora {

class TProfil2;
namespace airfoil {
struct ThinAirfoil;
}

// The quick and exact values as the fields and the airfoil window show them.
std::string A0Text(long double a0);
std::string Cm0Text(long double cm0);

// Loads the coordinate file at `path` into `airfoil` and evaluates it. Returns
// the exact thin-airfoil values, or nothing with `note` saying why they could
// not be computed. Raises when the file does not read or its values are no real
// airfoil's; `note` then holds that message.
std::unique_ptr<airfoil::ThinAirfoil> LoadAirfoilFile(const std::string& path, TProfil2& airfoil,
                                                      std::string& note);

// The loaded airfoil's name, cm0 and a0 into the model's fields.
void ShowAirfoilValues(FormView& form, const TProfil2& airfoil);

} // namespace kalmora
