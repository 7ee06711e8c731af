// `kalmora`: the command a user types. The report and the airfoil list run here,
// in a process that loads nothing but the C++ library, so scripts can call them
// many times; every other mode (the window, --drawing, --pdf, --plan) is handed
// to the `kalmora-gui` executable with the arguments exactly as given.
#include "app/cli/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

// The folder of this executable.
std::string ownFolder() {
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string path(buf, static_cast<std::size_t>(n));
    return path.substr(0, path.rfind('/'));
}

int runGui(char** argv) {
    const std::string folder = ownFolder();
    // Beside this executable in a build folder; where the installation puts it otherwise.
    for (const std::string& candidate :
         {folder + "/kalmora-gui", folder + "/" KALMORA_GUI_FROM_BINDIR "/kalmora-gui"}) {
        if (access(candidate.c_str(), X_OK) != 0) continue;
        execv(candidate.c_str(), argv);
        std::fprintf(stderr, "kalmora: %s kann nicht gestartet werden: %s\n", candidate.c_str(),
                     std::strerror(errno));
        return 2;
    }
    std::fprintf(stderr, "kalmora: das Programmfenster (kalmora-gui) ist nicht installiert\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    kalmora::cmdline::CommandLine line;
    int status = kalmora::cmdline::parseOrReport(argc, argv, line, std::cout, std::cerr);
    if (status < 0) status = kalmora::cmdline::runHeadless(line, std::cout, std::cerr);
    return status >= 0 ? status : runGui(argv);
}
