#pragma once
// File and printer dialogs of the main window. Each returns the chosen path, or
// nothing when the user cancelled.
#include "calc/errors.h"
#include "platform/plan_canvas.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kalmora {

class PageCanvas;

struct FileDialogRequest {
    std::string filter;     // "Modelldatei(*.dam)|*.dam|Alle Dateien(*.*)|*.*"
    int filterIndex = 1;    // 1-based; 0 keeps the dialog's own choice
    std::string defaultExt; // appended to a name typed without extension
    std::string fileName;   // preset file name
};

// SaveDialog2: the PDF file of the results page; SaveDialog3: the planform
// picture of the model-geometry window; SaveDialog4: the section's picture of
// the airfoil window. PlanPdfDialog and PlanExportDialog: the building plan as
// PDF, and as SVG or DXF. RibFileDialog: the ribs' file; CoreFolderDialog: the
// folder of the hot-wire sections.
enum class DialogId {
    OpenDialog1,
    SaveDialog1,
    OpenDialog2,
    SaveDialog2,
    SaveDialog3,
    SaveDialog4,
    PlanPdfDialog,
    PlanExportDialog,
    RibFileDialog,
    CoreFolderDialog,
    AvlExportDialog,  // the AVL deck
    Xflr5ExportDialog // the XFLR5 plane file
};

// One paper the building plan can be printed on, and what it takes: the sheets
// printed, and the grid of sheets with those printed marked (row by row).
struct PaperOption {
    PaperSize paper = PaperSize::A4;
    int sheets = 0;
    int rows = 0, cols = 0;
    bool landscape = false;
    std::vector<bool> printed;
    bool tailAtTrueDistance = false; // the plan these sheets are for
};

// The answer to the paper question: the paper, and whether the tail is drawn at
// its true distance behind the wing rather than where it saves sheets.
struct PaperChoice {
    PaperChoice() = default;
    PaperChoice(PaperSize p, bool tailTrue = false) : paper(p), tailAtTrueDistance(tailTrue) {}
    bool operator==(const PaperChoice&) const = default;
    PaperSize paper = PaperSize::A4;
    bool tailAtTrueDistance = false;
};

// The answer to the question whether to save unsaved changes first.
enum class SaveChangesAnswer { Yes, No, Cancel };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual std::optional<std::string> openFile(DialogId id, const FileDialogRequest& req) = 0;
    virtual std::optional<std::string> saveFile(DialogId id, const FileDialogRequest& req) = 0;
    // An existing folder, `preset` offered first; nothing when cancelled. No
    // default: a front end without it would make a command do nothing at all.
    virtual std::optional<std::string> chooseFolder(DialogId id, const std::string& preset) = 0;
    // "Drucker einstellen": the choice holds until the program ends.
    virtual void printerSetup() = 0;
    // The question with "Ja", "Nein" and "Abbrechen", caption "Kalmora", modal.
    virtual SaveChangesAnswer askSaveChanges(const std::string& question) = 0;
    // A question with its own answers (button texts), caption "Kalmora", modal:
    // the index of the answer chosen. The first answer is the default, the last
    // one is what closing the box (Escape) gives, so it must be the harmless one.
    virtual std::size_t ask(const std::string& question,
                            const std::vector<std::string>& answers) = 0;
    // The paper of the building plan and the tail's placement, `preset` offered
    // first, each choice shown with the sheets it takes (`options` holds both
    // placements); nothing when cancelled.
    virtual std::optional<PaperChoice> choosePaper(PaperChoice preset,
                                                   const std::vector<PaperOption>& options) {
        (void)options;
        return preset;
    }
};

// The printer: hands out the page canvas of the printer currently chosen.
class Printer {
  public:
    virtual ~Printer() = default;
    virtual PageCanvas& page() = 0;
    // A page canvas that writes one page as a PDF file at `path` instead.
    virtual PageCanvas& pdfPage(const std::string& path) = 0;
    // The file that page() writes to when the chosen printer prints into a
    // file; empty for a real printer.
    virtual std::string outputFile() const { return {}; }
    // The building plan's sheets on the chosen printer, and as a PDF file at `path`.
    virtual PlanSheets& planSheets() { throw KalmoraError("Kein Drucker verfügbar."); }
    // Whether a printer to print on is set up (printing into a file counts).
    virtual bool printerAvailable() const { return true; }
    virtual PlanSheets& planPdf(const std::string& path) {
        throw FileError("Die Datei \"" + path + "\" kann nicht geschrieben werden.");
    }
};

} // namespace kalmora
