#pragma once
// A started main window without any window system: the in-memory form, dialogs
// answered from a queue, a recording printer, and TForm1 after FormCreate. The
// command-line modes, the tests and the benchmarks all drive the program so.
#include "app/memory_form.h"
#include "app/tform1.h"

namespace kalmora {

struct HeadlessWindow {
    MemoryForm form;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    TForm1 f{form, dialogs, printer};

    HeadlessWindow() {
        form.setChangeSink(&f);
        f.FormCreate();
    }
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;
};

} // namespace kalmora
