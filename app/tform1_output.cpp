#include "app/tform1.h"

#include "app/results_page.h"
#include "output/output_files.h"
#include "output/planform_drawing.h"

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
    const auto path = dialogs_.saveFile(DialogId::SaveDialog2, req);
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
    const auto path = dialogs_.saveFile(DialogId::SaveDialog3, req);
    if (!path) return;
    RefuseOutputOverInputs(*path, inputFiles());
    form_.saveGeometryPicture(*path);
}

} // namespace kalmora
