#pragma once
// The command-line mode that renders with Qt but opens no window: --drawing.
#include "app/headless_window.h"
#include "app/qt/qt_platform.h"

#include <QPrinter>
#include <QString>

#include <string>

namespace kalmora::qt {

// `kalmora --drawing FILE.dam -o OUT.png|OUT.svg`. The names are the bytes given
// on the command line.
int runDrawing(const std::string& modelFile, const std::string& output);

// The pages of an output session: the printer (PDF files through the
// program's own writer).
struct PdfPages {
    QPrinter printerDevice{QPrinter::HighResolution};
    QtPrinter pdfPrinter{printerDevice};
};

// The main window's behaviour on an in-memory form, with its pages on a Qt
// printer and PDF files written as real files.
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

} // namespace kalmora::qt
