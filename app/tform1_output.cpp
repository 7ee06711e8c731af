#include "app/tform1.h"

namespace kalmora {

void TForm1::Zeichnen_FL() {}
void TForm1::ErgebnisDrucken1Click() {}

} // namespace kalmora
