#include "app/tform1.h"

#include "app/results_page.h"
#include "output/output_files.h"
#include "output/planform_drawing.h"
#include "platform/path_text.h"

#include <filesystem>

namespace kalmora {

void TForm1::Zeichnen_FL() {
    DrawPlanform(currentModel(), model_, form_.geometryCanvas());
}

PlanformPictureNote TForm1::planformPictureNote() const {
    return {form_.text(EditId::Edit7), PlanformPixelsPerMm(currentModel())};
}

void TForm1::printResults(PageCanvas& page) {
    PrintResults(form_, model_, results(), page);
}

void TForm1::ErgebnisDrucken1Click() {
    printResults(printer_.page());
    // A printer that prints into a file writes it without a word of its own.
    if (const std::string file = printer_.outputFile(); !file.empty())
        form_.showMessage("Das Ergebnis wurde in die Datei " + file + " gedruckt.");
}

void TForm1::AlsPDF1Click() {
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::ResultsPage);
    req.defaultExt = "pdf";
    const auto path = askSaveName(DialogId::SaveDialog2, req);
    if (!path) return;
    saveResultsPdf(*path);
}

void TForm1::saveResultsPdf(const std::string& path) {
    RefuseOutputOverInputs(path, inputFiles());
    printResults(printer_.pdfPage(path));
}

void TForm1::Form3Button2Click() {
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::Picture);
    req.filterIndex = 0; // the kind chosen last time
    req.defaultExt = "png";
    // The model's name proposed; the ending follows the kind chosen.
    const auto path = askSaveName(DialogId::SaveDialog3, req, modelStem());
    if (!path) return;
    RefuseOutputOverInputs(*path, inputFiles());
    form_.saveGeometryPicture(*path);
}

std::string TForm1::modelStem() const {
    std::string stem = document_.fileName.empty()
                           ? form_.text(model_edit::kName)
                           : BytesFromPath(PathFromBytes(document_.fileName).stem());
    // A name typed into the window may hold what no file name takes.
    for (char& c : stem)
        if (std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    const auto b = stem.find_first_not_of(' ');
    return b == std::string::npos ? std::string()
                                  : stem.substr(b, stem.find_last_not_of(' ') - b + 1);
}

std::optional<std::string> TForm1::askSaveName(DialogId id, FileDialogRequest req,
                                               const std::string& name) {
    if (req.fileName.empty()) {
        std::string folder = lastSaveFolder_;
        if (folder.empty() && !document_.fileName.empty())
            folder = BytesFromPath(PathFromBytes(document_.fileName).parent_path());
        // "folder/" when there is no name to propose: the dialog starts there.
        req.fileName =
            folder.empty() ? name : BytesFromPath(PathFromBytes(folder) / PathFromBytes(name));
    }
    auto path = dialogs_.saveFile(id, req);
    if (path) lastSaveFolder_ = BytesFromPath(PathFromBytes(*path).parent_path());
    return path;
}

} // namespace kalmora
