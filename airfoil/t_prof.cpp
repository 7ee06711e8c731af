#include "airfoil/t_prof.h"

namespace kalmora {

void TProfil2::LoadCoordinates(const std::string&) {}
void TProfil2::Evaluate() {}

} // namespace kalmora
