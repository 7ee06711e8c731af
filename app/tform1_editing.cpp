#include "app/tform1.h"

namespace kalmora {

void TForm1::Edit1MouseDown() {
    form_.setText(EditId::Edit1, "");
}
void TForm1::Edit2MouseDown() {
    form_.setText(EditId::Edit2, "");
}
void TForm1::Edit3MouseDown() {
    form_.setText(EditId::Edit3, "");
}

void TForm1::Edit1KeyUp() {}
void TForm1::Edit2KeyUp() {}

std::optional<char> TForm1::EditKeyPress(char key) {
    return key;
}
std::optional<char> TForm1::StringGrid1KeyPress(char key) {
    return key;
}
std::optional<char> TForm1::StringGrid2KeyPress(char key) {
    return key;
}

void TForm1::StringGrid1Exit() {}
void TForm1::StringGrid2Exit() {}
void TForm1::StringGrid3Exit() {}
void TForm1::StringGrid4Exit() {}

} // namespace kalmora
