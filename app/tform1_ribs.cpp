// Rib templates and hot-wire sections of the model in the window ("Rippen").
#include "app/document_services.h"
#include "app/rib_templates.h"
#include "app/tform1.h"
#include "output/output_files.h"

#include <exception>

namespace kalmora {

ribs::RibBuildData TForm1::ribBuildData() const {
    return BuildDataOf(document_);
}

// Keeps no result between calls: the ribs come from document_ and files_ each time, and a
// KalmoraError is left to the caller, as RippenSpeichernClick expects.
std::vector<ribs::Rib> TForm1::Ribs() const {
    return RibsOf(document_, *files_);
}

std::vector<ribs::CoreSection> TForm1::CoreSections() const {
    return CoreSectionsOf(document_, *files_);
}

std::vector<std::string> TForm1::inputFiles() const {
    return InputFilesOf(document_);
}

RibView TForm1::ribView() const {
    return RibViewOf(document_, *files_);
}

// Counts on currentModel(), not on document_ directly. 0 stands both for a model without a tail
// and for one whose geometry cannot be made, so a caller cannot tell them apart.
int TForm1::ribTrapezoids(bool wing) const {
    try {
        const ModelGeometry g = GeometryOf(currentModel());
        if (wing) return g.wing.trapezoids();
        return g.tail ? g.tail->trapezoids() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

void TForm1::Rippen1Click() {
    form_.showRibWindow();
}

void TForm1::RippenSpeichernClick() {
    // Refused before any question: a sheet that does not read, ribs that cannot be made.
    if (!RibSheetFor(ribSheet, "")) throw ribs::RibError(kBadRibSheet, {ribSheet});
    // Made before the dialog opens and kept, so the file holds the ribs of this moment.
    std::vector<ribs::Rib> ribs;
    try {
        ribs = Ribs();
    } catch (const KalmoraError&) {
        RethrowInWindowWords();
    }
    FileDialogRequest req;
    req.filter = OutputDialogFilter(output_use::RibSheet);
    req.defaultExt = "dxf";
    const auto path = askSaveName(DialogId::RibFileDialog, req);
    if (!path) return;
    if (!TakesOutputName(output_use::RibSheet, *path)) {
        form_.showMessage("Die Rippen werden als DXF (.dxf), SVG (.svg) oder PDF (.pdf) "
                          "gespeichert; bitte einen Dateinamen mit einer dieser Endungen wählen.");
        return;
    }
    // Must come before WriteRibFile, while the files the ribs are made from are still intact.
    RefuseOutputOverInputs(*path, inputFiles());
    // Looked up again because the first check had no file name: a sheet accepted for "" can still
    // give none for this path.
    const auto chosen = RibSheetFor(ribSheet, *path);
    if (!chosen) throw ribs::RibError(kBadRibSheet, {ribSheet});
    WriteRibFile(
        *path, ribs, *chosen, ribDxf,
        [this](const std::string& p) -> PlanSheets& { return printer_.planPdf(p); }, *files_);
}

void TForm1::KerneSpeichernClick() {
    std::vector<ribs::CoreSection> cores;
    try {
        cores = CoreSections();
    } catch (const KalmoraError&) {
        RethrowInWindowWords();
    }
    const auto folder = dialogs_.chooseFolder(DialogId::CoreFolderDialog, "");
    if (!folder) return;
    // Only the folder is known here, so the input files are handed on instead of being compared
    // with one path as for the ribs.
    WriteCoreFiles(*folder, cores, inputFiles(), *files_);
}

} // namespace kalmora
