#include "app/qt/cli_output.h"

#include "app/form_table.h"
#include "app/qt/painter_canvas.h"
#include "app/qt/safe_file.h"
#include "calc/visible_text.h"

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
        std::fprintf(stderr, "kalmora: %s\n", visibleText(m).c_str());
    const bool any = !form.messages.empty();
    form.messages.clear();
    return any;
}

// Loads a model file into the form as "Öffnen" does.
bool openModel(OutputSession& s, const std::string& path) {
    s.f.handle([&] { s.f.openModelFile(path); });
    return !reportMessages(s.form);
}

} // namespace

namespace {

// The drawing into a file named by its bytes.
int writeDrawingFile(OutputSession& s, const std::string& output) {
    std::string suffix = output.substr(std::min(output.size(), output.rfind('.') + 1));
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (output.rfind('.') == std::string::npos || (suffix != "png" && suffix != "svg")) {
        std::fprintf(stderr, "kalmora: die Ausgabedatei muss auf .png oder .svg enden (siehe "
                             "kalmora --help)\n");
        return 2;
    }
    s.form.canvas.ops.clear();
    s.run(&TForm1::Zeichnen_FL);
    if (reportMessages(s.form)) return 1;
    const Rgb bg = findWindow(WindowId::Form3).background;
    const QColor background(bg.r, bg.g, bg.b);
    const bool ok = suffix == "svg"
                        ? saveDrawingSvg(s.form.canvas.ops, background, output)
                        : saveDrawingPng(renderDrawing(s.form.canvas.ops, background), output);
    if (!ok) {
        std::fprintf(stderr, "kalmora: %s\n", notWrittenMessage(output).c_str());
        return 1;
    }
    return 0;
}

} // namespace

int writeDrawing(OutputSession& s, const QString& output) {
    return writeDrawingFile(s, QFile::encodeName(output).toStdString());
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
    s.dialogs.answers.push_back(QFile::encodeName(output).toStdString());
    return writeResultsPdfAs(s);
}

int writePlan(OutputSession& s, const std::string& output, PaperSize paper) {
    std::string suffix = output.substr(std::min(output.size(), output.rfind('.') + 1));
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool pdf = suffix == "pdf";
    if (!pdf && suffix != "svg" && suffix != "dxf") {
        std::fprintf(stderr, "kalmora: die Ausgabedatei muss auf .pdf, .svg oder .dxf enden "
                             "(siehe kalmora --help)\n");
        return 2;
    }
    s.f.handle([&] { s.f.Button1MouseDown(); });
    const std::vector<std::string> runMessages = std::move(s.form.messages);
    s.form.messages.clear();
    s.dialogs.answers.push_back(output);
    if (pdf) {
        s.dialogs.paperAnswers.push_back(paper);
        s.f.handle([&] { s.f.BauplanPDF1Click(); });
    } else {
        s.f.handle([&] { s.f.BauplanExportieren1Click(); });
    }
    const bool planFailed = !s.form.messages.empty();
    // A run that failed still leaves a plan of outlines and ribs; say so.
    for (const std::string& m : runMessages)
        std::fprintf(stderr,
                     planFailed ? "kalmora: %s\n"
                                : "kalmora: %s (der Bauplan zeigt nur Umrisse und Rippen)\n",
                     m.c_str());
    return reportMessages(s.form) ? 1 : 0;
}

int runPlan(const std::string& output, const std::string& modelFile, PaperSize paper) {
    OutputSession s;
    if (!openModel(s, modelFile)) return 1;
    return writePlan(s, output, paper);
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
