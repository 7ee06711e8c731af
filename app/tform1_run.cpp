#include "app/tform1.h"

namespace kalmora {

void TForm1::Button1MouseDown() {
    RunCalculation();
}

void TForm1::RunCalculation() {}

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
