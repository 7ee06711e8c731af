#include "app/qt/cli_output.h"

#include "app/form_table.h"
#include "app/i18n.h"
#include "app/qt/painter_canvas.h"
#include "app/qt/safe_file.h"
#include "calc/errors.h"
#include "calc/visible_text.h"
#include "output/output_files.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace kalmora::qt {

namespace {

// Shows what the handlers left in the message box, on stderr; true if there was
// anything.
bool reportMessages(MemoryForm& form) {
    for (const std::string& m : form.messages)
        std::fprintf(stderr, "kalmora: %s\n", VisibleText(tr(m)).c_str());
    const bool any = !form.messages.empty();
    form.messages.clear();
    return any;
}

// Loads a model file into the form as "Öffnen" does.
// What opening said without failing (parts of a later version's file left
// out) is a note on stderr, and the command goes on.
bool openModel(OutputSession& s, const std::string& path) {
    s.f.handle([&] { s.f.openModelFile(path); });
    const bool onlyNotes = s.form.messages == s.f.openingNotes();
    return !reportMessages(s.form) || onlyNotes;
}

} // namespace

namespace {

// The drawing into a file named by its bytes.
int writeDrawingFile(OutputSession& s, const std::string& output) {
    if (!TakesOutputName(output_use::Picture, output)) {
        std::fprintf(
            stderr, "kalmora: %s %s\n",
            tr("die Ausgabedatei muss auf " + OutputEndingsText(output_use::Picture) + " enden")
                .c_str(),
            tr("(siehe kalmora --help)").c_str());
        return 2;
    }
    s.form.canvas.ops.clear();
    s.run(&TForm1::Zeichnen_FL);
    if (reportMessages(s.form)) return 1;
    const Rgb bg = findWindow(WindowId::Form3).background;
    const QColor background(bg.r, bg.g, bg.b);
    try {
        const PlanformPictureNote note = s.f.planformPictureNote();
        if (FileEnding(output) == "svg")
            saveDrawingSvg(s.form.canvas.ops, background, output, *s.files, &note);
        else
            saveDrawingPng(withNote(renderDrawing(s.form.canvas.ops, background), note, background),
                           output, *s.files);
    } catch (const FileError& e) {
        std::fprintf(stderr, "kalmora: %s\n", VisibleText(trError(e)).c_str());
        return 1;
    }
    return 0;
}

} // namespace

int writeDrawing(OutputSession& s, const QString& output) {
    return writeDrawingFile(s, fileNameBytes(output));
}

namespace {

// "Rechnen", then "Als PDF speichern…" with the name queued in the dialogs.
int writeResultsPdfAs(OutputSession& s) {
    s.run(&TForm1::Button1MouseDown);
    if (reportMessages(s.form)) return 1;
    s.run(&TForm1::AlsPDF1Click);
    if (reportMessages(s.form)) return 1;
    return 0;
}

} // namespace

int writeResultsPdf(OutputSession& s, const QString& output) {
    s.dialogs.answers.push_back(fileNameBytes(output));
    return writeResultsPdfAs(s);
}

int writePlan(OutputSession& s, const std::string& output, PaperSize paper,
              bool tailAtTrueDistance) {
    if (!TakesOutputName(output_use::Plan, output)) {
        std::fprintf(
            stderr, "kalmora: %s %s\n",
            tr("die Ausgabedatei muss auf " + OutputEndingsText(output_use::Plan) + " enden")
                .c_str(),
            tr("(siehe kalmora --help)").c_str());
        return 2;
    }
    const bool pdf = TakesOutputName(output_use::PlanSheets, output);
    s.f.planTailAtTrueDistance = tailAtTrueDistance;
    // What the plan lacks is a warning: the plan is written all the same.
    s.f.noteDisplay = [](const std::string& note) {
        std::fprintf(stderr, "kalmora: %s\n", VisibleText(tr(note)).c_str());
    };
    s.run(&TForm1::Button1MouseDown);
    const std::vector<std::string> runMessages = std::move(s.form.messages);
    s.form.messages.clear();
    s.dialogs.answers.push_back(output);
    if (pdf) {
        s.dialogs.paperAnswers.push_back(PaperChoice{paper, tailAtTrueDistance});
        s.run(&TForm1::BauplanPDF1Click);
    } else {
        s.run(&TForm1::BauplanExportieren1Click);
    }
    const bool planFailed = !s.form.messages.empty();
    // A run that failed still leaves a plan of outlines and ribs; say so.
    for (const std::string& m : runMessages) {
        std::string note = VisibleText(tr(m));
        if (!planFailed) note += " (" + tr("der Bauplan zeigt nur Umrisse und Rippen") + ")";
        std::fprintf(stderr, "kalmora: %s\n", note.c_str());
    }
    return reportMessages(s.form) ? 1 : 0;
}

int runPlan(const std::string& output, const std::string& modelFile, PaperSize paper,
            bool tailAtTrueDistance) {
    OutputSession s;
    if (!openModel(s, modelFile)) return 1;
    return writePlan(s, output, paper, tailAtTrueDistance);
}

int runDrawing(const std::string& modelFile, const std::string& output) {
    OutputSession s;
    if (!openModel(s, modelFile)) return 1;
    return writeDrawingFile(s, output);
}

int runPdf(const std::string& output, const std::string& modelFile) {
    OutputSession s;
    if (!openModel(s, modelFile)) return 1;
    // The page goes out as "Als PDF speichern…" would write it.
    s.dialogs.answers.push_back(output);
    return writeResultsPdfAs(s);
}

} // namespace kalmora::qt
