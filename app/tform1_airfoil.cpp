#include "app/tform1.h"

#include "airfoil/t_prof.h"

namespace kalmora {

void TForm1::Button2MouseDown() {}

} // namespace kalmora
