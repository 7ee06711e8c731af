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

int runDrawing(const std::string& modelFile, const std::string& output) {
    OutputSession s;
    if (!openModel(s, modelFile)) return 1;
    return writeDrawingFile(s, output);
}

} // namespace kalmora::qt
