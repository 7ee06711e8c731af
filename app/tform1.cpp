#include "app/tform1.h"

#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "app/i18n.h"
#include "app/messages.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "platform/grid_layout.h"

#include <exception>
#include <new>

namespace kalmora {

TForm1::TForm1(FormView& form, Dialogs& dialogs, Printer& printer)
    : errorDisplay([&form](const std::string& text) { form.showMessage(text); }),
      noteDisplay([&form](const std::string& text) { form.showMessage(text); }), form_(form),
      dialogs_(dialogs), printer_(printer) {}

TForm1::~TForm1() = default;

void TForm1::handle(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::bad_alloc&) {
        errorDisplay(kOutOfMemory);
    } catch (const std::exception& e) {
        NoteShownError(e); // translated where shown by its pattern and parts
        errorDisplay(e.what());
    }
}

void TForm1::editChanged(EditId id) {
    switch (id) {
    case single_value_edit::kCg:
        Edit8change();
        break;
    case single_value_edit::kDecalage:
        Edit9change();
        break;
    case single_value_edit::kMargin:
        Edit10change();
        break;
    default:
        // Every other edit is part of the document, and names aside an input.
        readDocumentModel();
        inputsChanged();
        break;
    }
}

void TForm1::FormCreate() {
    const auto setupRibGrid = [this](GridId g, int rows) {
        using namespace rib_grid;
        for (int c = 0; c < kColumns; ++c) form_.setColumnWidth(g, c, 100);
        form_.setCell(g, kSpanColumn, 0, "Spannweite");
        form_.setCell(g, kChordColumn, 0, "Profiltiefe");
        form_.setCell(g, kSweepColumn, 0, "Pfeilung");
        for (int r = kRootRow; r < rows; ++r) form_.setCell(g, kNameColumn, r, RibRowName(r));
        form_.setCell(g, kSpanColumn, kRootRow, "-----");
        form_.setCell(g, kSweepColumn, kRootRow, "0");
        form_.setSelection(g, kNoSelection);
    };
    setupRibGrid(grid_role::kWingRibs, rib_grid::kWingRows);
    setupRibGrid(grid_role::kTailRibs, rib_grid::kTailRows);

    {
        using namespace geometry_grid;
        const GridId g3 = grid_role::kGeometry;
        const int widths3[] = {120, 30, 110, 110};
        for (int c = 0; c < kColumns; ++c) form_.setColumnWidth(g3, c, widths3[c]);
        form_.setCell(g3, kWingColumn, 0, "Flügel");
        form_.setCell(g3, kTailColumn, 0, "Höhenleitwerk");
        form_.setCell(g3, 0, kAreaRow, "Fläche");
        form_.setCell(g3, 0, kMeanChordRow, "Mittl. Flächentiefe");
        form_.setCell(g3, 0, kAspectRatioRow, "Streckung");
        form_.setCell(g3, 0, kNeutralPointRow, "Neutralpunkt");
        form_.setCell(g3, kUnitColumn, kAreaRow, "dm²");
        form_.setCell(g3, kUnitColumn, kMeanChordRow, "mm");
        form_.setCell(g3, kUnitColumn, kAspectRatioRow, "");
        form_.setCell(g3, kUnitColumn, kNeutralPointRow, "mm");
        form_.setSelection(g3, kNoSelection);
    }

    {
        using namespace trim_grid;
        const GridId g4 = grid_role::kTrim;
        for (int c = kFirstColumn; c <= kLastColumn; ++c)
            form_.setCell(g4, c, kLiftRow, FormatFixed(c * 0.1L, 2, 1).substr(0, 3));
        for (int r = 0; r < kRows; ++r) form_.setCell(g4, 0, r, kTrimRowNames[r]);
        form_.setSelection(g4, kNoSelection);
    }

    form_.setRadioChecked(RadioId::RadioButton1);
    Click1();
    // The document of the texts the window starts with.
    readDocumentModel();
    markModelSaved();
}

void TForm1::Ende2Click() {
    if (!FormCloseQuery()) return;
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
    form_.showMessage(kHelpText);
}

void TForm1::Button3Click() {
    form_.showGeometryWindow();
    Zeichnen_FL();
}

void TForm1::Form3Button1Click() {
    form_.hideGeometryWindow();
}

} // namespace kalmora
