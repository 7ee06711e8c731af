// `kalmora`: the command a user types. The report and the airfoil list run here,
// in a process that loads nothing but the C++ library, so scripts can call them
// many times; every other mode (the window, --drawing, --pdf, --plan) is handed
// to the `kalmora-gui` executable with the arguments exactly as given.
#include "app/cli/command_line.h"
#include "calc/visible_text.h"
#include "platform/file_access.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

int runGui(char** argv) {
    const kalmora::cmdline::GuiProgram gui =
        kalmora::cmdline::FindGuiProgram("/proc/self/exe", KALMORA_GUI_FROM_BINDIR);
    if (gui.path.empty()) {
        std::fprintf(stderr, "kalmora: %s\n", gui.error.c_str());
        return 2;
    }
    execv(gui.path.c_str(), argv);
    const std::string message =
        kalmora::tr(gui.path + " kann nicht gestartet werden: " + kalmora::FileErrorText(errno));
    std::fprintf(stderr, "kalmora: %s\n", kalmora::visibleText(message).c_str());
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    kalmora::cmdline::CommandLine line;
    int status = kalmora::cmdline::parseOrReport(argc, argv, line, std::cout, std::cerr);
    if (status < 0) status = kalmora::cmdline::runHeadless(line, std::cout, std::cerr);
    return status >= 0 ? status : runGui(argv);
}
