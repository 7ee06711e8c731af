#pragma once
// A started main window without any window system: the in-memory form, dialogs
// answered from a queue, a printer, and TForm1 after FormCreate. The tests, the
// benchmarks, the fuzz targets and the outputs kalmora-gui prints for the command
// line drive the program so; the report, the ribs and the cores need no window.
#include "app/memory_form.h"
#include "app/tform1.h"

#include <string>

namespace kalmora {

struct HeadlessWindow {
    // The printed pages, unless the window was given another printer.
    RecordingPrinter printer;
    MemoryForm form;
    ScriptedDialogs dialogs;
    TForm1 f;

    HeadlessWindow() : HeadlessWindow(printer) {}
    // "Drucken" and "Als PDF speichern…" go to `pages` (e.g. real PDF files).
    explicit HeadlessWindow(Printer& pages) : f{form, dialogs, pages} {
        form.setChangeSink(&f);
        f.FormCreate();
    }
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    // Runs a handler as the event loop would: an error lands in form.messages.
    void run(void (TForm1::*handler)()) {
        f.handle([&] { (f.*handler)(); });
    }
    // "Öffnen" with the dialog answering `path`.
    void open(const std::string& path) {
        dialogs.answers.push_back(path);
        run(&TForm1::ffnen1Click);
    }
};

} // namespace kalmora
