#include "app/tform1.h"

#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "calc/errors.h"
#include "calc/number_text.h"

#include <exception>
#include <new>

namespace kalmora {

TForm1::TForm1(FormView& form, Dialogs& dialogs, Printer& printer)
    : errorDisplay([&form](const std::string& text) { form.showMessage(text); }), form_(form),
      dialogs_(dialogs), printer_(printer) {}

TForm1::~TForm1() = default;

void TForm1::handle(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        errorDisplay("Zu wenig Arbeitsspeicher");
    } catch (const std::exception& e) {
        errorDisplay(e.what());
    }
}

void TForm1::editChanged(EditId id) {
    switch (id) {
    case EditId::Edit8:
        Edit8change();
        break;
    case EditId::Edit9:
        Edit9change();
        break;
    case EditId::Edit10:
        Edit10change();
        break;
    default:
        break;
    }
}

void TForm1::FormCreate() {
    const auto setupRibGrid = [this](GridId g, int rows) {
        for (int c = 0; c < 4; ++c) form_.setColumnWidth(g, c, 100);
        form_.setCell(g, 1, 0, "Spannweite");
        form_.setCell(g, 2, 0, "Profiltiefe");
        form_.setCell(g, 3, 0, "Pfeilung");
        static constexpr const char* names[] = {"Wurzel", "Endrippe", "Knick1", "Knick2", "Knick3"};
        for (int r = 1; r < rows; ++r) form_.setCell(g, 0, r, names[r - 1]);
        form_.setCell(g, 1, 1, "-----");
        form_.setCell(g, 3, 1, "0");
        form_.setSelection(g, kNoSelection);
    };
    setupRibGrid(GridId::StringGrid1, 6);
    setupRibGrid(GridId::StringGrid2, 4);

    const GridId g3 = GridId::StringGrid3;
    const int widths3[] = {120, 30, 110, 110};
    for (int c = 0; c < 4; ++c) form_.setColumnWidth(g3, c, widths3[c]);
    form_.setCell(g3, 2, 0, "Flügel");
    form_.setCell(g3, 3, 0, "Höhenleitwerk");
    form_.setCell(g3, 0, 1, "Fläche");
    form_.setCell(g3, 0, 2, "Mittl. Flächentiefe");
    form_.setCell(g3, 0, 3, "Streckung");
    form_.setCell(g3, 0, 4, "Neutralpunkt");
    form_.setCell(g3, 1, 1, "dm²");
    form_.setCell(g3, 1, 2, "mm");
    form_.setCell(g3, 1, 3, "");
    form_.setCell(g3, 1, 4, "mm");
    form_.setSelection(g3, kNoSelection);

    const GridId g4 = GridId::StringGrid4;
    for (int c = 1; c <= 12; ++c) form_.setCell(g4, c, 0, FormatFixed(c * 0.1L, 2, 1).substr(0, 3));
    static constexpr const char* rows4[] = {"ca", "SP", "EWD", "Stabi", "Vx", "ReZahl"};
    for (int r = 0; r < 6; ++r) form_.setCell(g4, 0, r, rows4[r]);
    form_.setSelection(g4, kNoSelection);

    form_.setRadioChecked(RadioId::RadioButton1);
    Click1();
}

void TForm1::Ende2Click() {
    form_.closeMainWindow();
}

void TForm1::N1Click() {
    dialogs_.printerSetup();
}

void TForm1::Info1Click() {
    form_.showAboutBox();
}

void TForm1::OKButtonClick() {
    form_.hideAboutBox();
}

void TForm1::Hilfe1Click() {
    form_.showMessage("Hilfe: Siehe ReadMe-Dokument");
}

void TForm1::Button3Click() {
    form_.showGeometryWindow();
    Zeichnen_FL();
}

void TForm1::Form3Button1Click() {
    form_.hideGeometryWindow();
}

} // namespace kalmora
