/*
 * Builds the main window's logic, routes its edit changes and errors, and carries out small
 * commands such as closing, help and the geometry window. Handlers run inside handle(), which
 * turns an exception into a message. A changed edit goes either to its calculator handler or into
 * the document, after which outdated results are dealt with. FormCreate() has to bring form and
 * document into step before the saved state is recorded.
 */
#include "app/tform1.h"

#include "app/main_controls.h"

#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "app/help.h"
#include "app/i18n.h"
#include "app/messages.h"
#include "calc/errors.h"
#include "calc/number_text.h"
#include "platform/grid_layout.h"

#include <exception>
#include <new>

namespace kalmora {

// The default displays capture the form by reference, so it must outlive this object.
TForm1::TForm1(FormView& form, Dialogs& dialogs, Printer& printer)
    : errorDisplay([&form](const std::string& text) { form.showMessage(text); }),
      noteDisplay([&form](const std::string& text) { form.showMessage(text); }), form_(form),
      dialogs_(dialogs), printer_(printer) {}

// Defined here because the header only forward-declares the airfoil types, and unique_ptr needs
// them complete to delete them.
TForm1::~TForm1() = default;

// bad_alloc is caught first because it is itself a std::exception; it gets a fixed text. Anything
// not derived from std::exception still escapes.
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
    SetUpGridCells(form_);
    form_.setRadioChecked(RadioId::RadioButton1);
    Click1();
    // The document of the texts the window starts with.
    readDocumentModel();
    // Comes last, so that the starting texts do not count as unsaved changes.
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
    const auto guide = FindGuide(currentLanguage(), guideFolders, [this](const std::string& p) {
        // A guide counts as found only if it really opens; the descriptor is closed at once.
        const int fd = files_->openForReading(p);
        if (fd < 0) return false;
        files_->close(fd);
        return true;
    });
    if (!guide) {
        form_.showMessage(kHelpText);
        return;
    }
    if (openDocument && openDocument(*guide)) return;
    form_.showMessage("Hilfe: Siehe " + *guide);
}

void TForm1::Button3Click() {
    form_.showGeometryWindow();
    Zeichnen_FL();
}

void TForm1::Form3Button1Click() {
    form_.hideGeometryWindow();
}

} // namespace kalmora
