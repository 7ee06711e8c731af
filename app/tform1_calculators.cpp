#include "app/tform1.h"

namespace kalmora {

void TForm1::Edit8MouseDown() {}
void TForm1::Edit9MouseDown() {}
void TForm1::Edit10MouseDown() {}
void TForm1::Edit8change() {}
void TForm1::Edit9change() {}
void TForm1::Edit10change() {}

} // namespace kalmora
