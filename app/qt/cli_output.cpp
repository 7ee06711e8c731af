#include "app/qt/cli_output.h"

#include "app/form_table.h"
#include "app/qt/painter_canvas.h"

#include <QFileInfo>

#include <cstdio>
#include <string>
#include <vector>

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

// Loads a model file into the form as "Öffnen" does, once TForm1 can read model
// files.
template <typename Form1> bool openModel(Form1& form1, MemoryForm& form, const QString& path) {
    if constexpr (requires { form1.openModelFile(std::string()); }) {
        form1.handle([&] { form1.openModelFile(path.toStdString()); });
        return !reportMessages(form);
    } else {
        (void)form1;
        (void)form;
        (void)path;
        std::fprintf(stderr, "kalmora: Modelldateien können in dieser Version noch nicht "
                             "gelesen werden.\n");
        return false;
    }
}

} // namespace

OutputSession::OutputSession() {
    form.setChangeSink(&form1);
    form1.FormCreate();
}

int writeDrawing(OutputSession& s, const QString& output) {
    const QString suffix = QFileInfo(output).suffix().toLower();
    if (suffix != QStringLiteral("png") && suffix != QStringLiteral("svg")) {
        std::fprintf(stderr, "kalmora: die Ausgabedatei muss auf .png oder .svg enden (siehe "
                             "kalmora --help)\n");
        return 2;
    }
    s.form.canvas.ops.clear();
    s.form1.handle([&] { s.form1.Zeichnen_FL(); });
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
    s.form1.handle([&] { s.form1.Button1MouseDown(); });
    if (reportMessages(s.form)) return 1;
    // The page goes out as "Als PDF speichern…" would write it.
    s.dialogs.answers.push_back(output.toStdString());
    s.form1.handle([&] { s.form1.AlsPDF1Click(); });
    if (reportMessages(s.form)) return 1;
    return 0;
}

int writePlan(OutputSession& s, const QString& output, PaperSize paper) {
    const QString suffix = QFileInfo(output).suffix().toLower();
    const bool pdf = suffix == QStringLiteral("pdf");
    if (!pdf && suffix != QStringLiteral("svg") && suffix != QStringLiteral("dxf")) {
        std::fprintf(stderr, "kalmora: die Ausgabedatei muss auf .pdf, .svg oder .dxf enden "
                             "(siehe kalmora --help)\n");
        return 2;
    }
    s.form1.handle([&] { s.form1.Button1MouseDown(); });
    const std::vector<std::string> runMessages = std::move(s.form.messages);
    s.form.messages.clear();
    s.dialogs.answers.push_back(output.toStdString());
    if (pdf) {
        s.dialogs.paperAnswers.push_back(paper);
        s.form1.handle([&] { s.form1.BauplanPDF1Click(); });
    } else {
        s.form1.handle([&] { s.form1.BauplanExportieren1Click(); });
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

int runPlan(const QString& output, const QString& modelFile, PaperSize paper) {
    OutputSession s;
    if (!openModel(s.form1, s.form, modelFile)) return 1;
    return writePlan(s, output, paper);
}

int runDrawing(const QString& modelFile, const QString& output) {
    OutputSession s;
    if (!openModel(s.form1, s.form, modelFile)) return 1;
    return writeDrawing(s, output);
}

int runPdf(const QString& output, const QString& modelFile) {
    OutputSession s;
    if (!openModel(s.form1, s.form, modelFile)) return 1;
    return writeResultsPdf(s, output);
}

} // namespace kalmora::qt
