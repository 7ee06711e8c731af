#include "app/qt/cli_output.h"

#include "app/form_table.h"
#include "app/qt/painter_canvas.h"

#include <QFileInfo>

#include <cstdio>
#include <string>

namespace kalmora::qt {

namespace {

// Shows what the handlers left in the message box, on stderr; true if there was
// anything.
bool reportMessages(MemoryForm& form) {
    for (const std::string& m : form.messages) std::fprintf(stderr, "kalmora: %s\n", m.c_str());
    const bool any = !form.messages.empty();
    form.messages.clear();
    return any;
}

// Loads a model file into the form as "Öffnen" does.
bool openModel(OutputSession& s, const QString& path) {
    s.f.handle([&] { s.f.openModelFile(path.toStdString()); });
    return !reportMessages(s.form);
}

} // namespace

int writeDrawing(OutputSession& s, const QString& output) {
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QStringLiteral("png") && suffix != QStringLiteral("svg")) {
        std::fprintf(stderr, "kalmora: die Ausgabedatei muss auf .png oder .svg enden (siehe "
                             "kalmora --help)\n");
        return 2;
    }
    s.form.canvas.ops.clear();
    s.run(&TForm1::Zeichnen_FL);
    if (reportMessages(s.form)) return 1;
    const Rgb bg = findWindow(WindowId::Form3).background;
    const QColor background(bg.r, bg.g, bg.b);
    const bool ok = suffix == QStringLiteral("svg")
                        ? saveDrawingSvg(s.form.canvas.ops, background, output)
                        : renderDrawing(s.form.canvas.ops, background).save(output, "PNG");
    if (!ok) {
        std::fprintf(stderr, "kalmora: Die Datei %s konnte nicht geschrieben werden.\n",
                     qPrintable(output));
        return 1;
    }
    return 0;
}

int writeResultsPdf(OutputSession& s, const QString& output) {
    s.run(&TForm1::Button1MouseDown);
    if (reportMessages(s.form)) return 1;
    // The page goes out as "Als PDF speichern…" would write it.
    s.dialogs.answers.push_back(output.toStdString());
    s.run(&TForm1::AlsPDF1Click);
    if (reportMessages(s.form)) return 1;
    return 0;
}

int runDrawing(const QString& modelFile, const QString& output) {
    OutputSession s;
    if (!openModel(s, modelFile)) return 1;
    return writeDrawing(s, output);
}

int runPdf(const QString& output, const QString& modelFile) {
    OutputSession s;
    if (!openModel(s, modelFile)) return 1;
    return writeResultsPdf(s, output);
}

} // namespace kalmora::qt
