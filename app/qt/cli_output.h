#pragma once
// Command-line modes that render with Qt but open no window.
#include "app/headless_window.h"
#include "app/qt/qt_platform.h"

#include <QPrinter>
#include <QString>

#include <string>

namespace kalmora::qt {

// `kalmora --drawing FILE.dam -o OUT.png|OUT.svg`. The names are the bytes given
// on the command line.
int runDrawing(const std::string& modelFile, const std::string& output);
// `kalmora --pdf OUT.pdf FILE.dam`
int runPdf(const std::string& output, const std::string& modelFile);
// `kalmora --plan OUT.pdf|OUT.svg|OUT.dxf FILE.dam [--paper A4|A3|Letter]`
// (with --plan-tail-true the tail at its true distance behind the wing).
int runPlan(const std::string& output, const std::string& modelFile, PaperSize paper,
            bool tailAtTrueDistance = false);

// The pages of an output session: real PDF files.
struct PdfPages {
    QPrinter printerDevice{QPrinter::HighResolution};
    QtPrinter pdfPrinter{printerDevice};
};

// The main window's behaviour on an in-memory form, with PDF pages written as
// real PDF files.
struct OutputSession : PdfPages, HeadlessWindow {
    OutputSession() : HeadlessWindow(pdfPrinter) {}
    // Every file of the session (pictures, pages, plans) is written through `fs`.
    void useFileSystem(FileSystem& fs) {
        files = &fs;
        f.setFileSystem(fs);
        pdfPrinter.setFileSystem(fs);
    }
    FileSystem* files = &SystemFileSystem();
};

// The steps after the model is in the form. Each returns the exit status and
// reports failures on stderr.
int writeDrawing(OutputSession& s, const QString& output);
int writeResultsPdf(OutputSession& s, const QString& output);
// "Rechnen", then the building plan; a run that fails leaves a plan of outlines
// and ribs, with the run's message as a note on stderr.
int writePlan(OutputSession& s, const std::string& output, PaperSize paper,
              bool tailAtTrueDistance = false);

} // namespace kalmora::qt
