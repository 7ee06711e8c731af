// The results page and the building plan from the command line, without a
// window system: the model opened as "Öffnen" opens it, "Rechnen", then what
// "Als PDF speichern…", "Bauplan als PDF speichern…" and "Bauplan
// exportieren…" write once their dialogs are answered. PDF files through the
// Qt-free writer (output/pdf_file.h).
#include "app/cli.h"
#include "app/headless_window.h"
#include "app/i18n.h"
#include "calc/visible_text.h"
#include "output/output_files.h"
#include "output/pdf_file.h"

#include <ostream>

namespace kalmora::cli {

namespace {

struct PdfFiles {
    explicit PdfFiles(FileSystem& fs) : pdf(fs) {}
    PdfFilePrinter pdf;
};

// The main window's behaviour on an in-memory form, its pages written as PDF files.
struct PageSession : PdfFiles, HeadlessWindow {
    explicit PageSession(FileSystem& fs) : PdfFiles(fs), HeadlessWindow(pdf) {
        f.setFileSystem(fs);
    }
};

// Shows what the handlers left in the message box; true if there was anything.
bool reportMessages(MemoryForm& form, std::ostream& err) {
    for (const std::string& m : form.messages) err << "kalmora: " << VisibleText(tr(m)) << "\n";
    const bool any = !form.messages.empty();
    form.messages.clear();
    return any;
}

// Loads the model as "Öffnen" does; what opening said without failing (parts
// of a later version's file left out) is a note, and the command goes on.
bool openModel(PageSession& s, const std::string& path, std::ostream& err) {
    s.f.handle([&] { s.f.openModelFile(path); });
    const bool onlyNotes = s.form.messages == s.f.openingNotes();
    return !reportMessages(s.form, err) || onlyNotes;
}

int wrongEnding(unsigned uses, std::ostream& err) {
    err << "kalmora: " << tr("die Ausgabedatei muss auf " + OutputEndingsText(uses) + " enden")
        << " " << tr("(siehe kalmora --help)") << "\n";
    return 2;
}

} // namespace

int runPdf(const PageOptions& o, std::ostream& err, FileSystem& fs) {
    PageSession s(fs);
    if (!openModel(s, o.model, err)) return 1;
    s.run(&TForm1::Button1MouseDown);
    if (reportMessages(s.form, err)) return 1;
    s.f.handle([&] { s.f.saveResultsPdf(o.output); });
    return reportMessages(s.form, err) ? 1 : 0;
}

int runPlan(const PageOptions& o, std::ostream& err, FileSystem& fs) {
    if (!TakesOutputName(output_use::Plan, o.output)) return wrongEnding(output_use::Plan, err);
    PageSession s(fs);
    if (!openModel(s, o.model, err)) return 1;
    s.f.planTailAtTrueDistance = o.tailAtTrueDistance;
    // What the plan lacks is a warning: the plan is written all the same.
    s.f.noteDisplay = [&err](const std::string& note) {
        err << "kalmora: " << VisibleText(tr(note)) << "\n";
    };
    s.run(&TForm1::Button1MouseDown);
    const std::vector<std::string> runMessages = std::move(s.form.messages);
    s.form.messages.clear();
    if (TakesOutputName(output_use::PlanSheets, o.output))
        s.f.handle([&] { s.f.savePlanPdf(o.output, o.paper); });
    else
        s.f.handle([&] { s.f.exportPlan(o.output); });
    const bool planFailed = !s.form.messages.empty();
    // A run that failed still leaves a plan of outlines and ribs; say so.
    for (const std::string& m : runMessages) {
        std::string note = VisibleText(tr(m));
        if (!planFailed) note += " (" + tr("der Bauplan zeigt nur Umrisse und Rippen") + ")";
        err << "kalmora: " << note << "\n";
    }
    return reportMessages(s.form, err) ? 1 : 0;
}

} // namespace kalmora::cli
