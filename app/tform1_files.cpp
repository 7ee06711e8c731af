#include "app/tform1.h"

namespace kalmora {

void TForm1::Neu1Click() {}
void TForm1::ffnen1Click() {}
void TForm1::Speichern1Click() {}
void TForm1::Speichernunter1Click() {}

} // namespace kalmora
