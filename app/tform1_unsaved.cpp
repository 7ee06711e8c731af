// The question before typed inputs would be discarded ("Ende", closing the main
// window, "Neu", "Öffnen"), and the title bar's mark of unsaved changes.
#include "app/tform1.h"
#include "platform/path_text.h"

#include <filesystem>

namespace kalmora {

namespace {

// The model as the user knows it: the file's name, else the model name typed.
std::string documentName(const std::string& fileName, const std::string& modelName) {
    if (!fileName.empty()) return BytesFromPath(PathFromBytes(fileName).filename());
    if (modelName.find_first_not_of(' ') != std::string::npos) return modelName;
    return "Unbenannt";
}

} // namespace

bool TForm1::modelChanged() const {
    return document_ != savedDocument_;
}

std::string TForm1::windowTitle(const std::string& base) const {
    std::string title =
        document_.fileName.empty()
            ? base
            : BytesFromPath(PathFromBytes(document_.fileName).filename()) + " \u2013 " + base;
    return modelChanged() ? "*" + title : title;
}

void TForm1::markModelSaved() {
    savedDocument_ = document_;
}

bool TForm1::confirmDiscardChanges() {
    // A number still in a cell editor is a change like any other.
    form_.commitPendingEdits();
    if (!modelChanged()) return true;
    const std::string name = documentName(document_.fileName, document_.model.name);
    switch (dialogs_.askSaveChanges("Die Änderungen an „" + name +
                                    "“ sind nicht gespeichert. Jetzt speichern?")) {
    case SaveChangesAnswer::No:
        return true;
    case SaveChangesAnswer::Cancel:
        return false;
    case SaveChangesAnswer::Yes:
        break;
    }
    // A failed save raises its error, which ends the command; a cancelled
    // "Speichern unter" leaves the texts unsaved, which ends it too.
    Speichern1Click();
    return !modelChanged();
}

bool TForm1::FormCloseQuery() {
    return confirmDiscardChanges();
}

} // namespace kalmora
