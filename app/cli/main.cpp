// `kalmora`: the command a user types. The report, the airfoil list, the PDF
// files (--pdf, --plan, --ribs) and the cores run here, in a process that loads
// nothing but the C++ library, so scripts can call them many times; the window
// and --drawing are handed to the `kalmora-gui` executable with the arguments
// exactly as given.
//
// On Windows the arguments arrive as UTF-16 and are turned into UTF-8 once,
// here; stdout and stderr are binary, so the output is byte for byte the one
// on Linux (LF line ends, UTF-8), whatever the console's code page.
#include "app/cli/command_line.h"
#include "calc/visible_text.h"
#include "platform/file_access.h"

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/win_text.h"

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace {

void cannotStart(const std::string& gui, int error) {
    const std::string message =
        kalmora::tr(gui + " kann nicht gestartet werden: " + kalmora::FileErrorText(error));
    std::fprintf(stderr, "kalmora: %s\n", kalmora::VisibleText(message).c_str());
}

#ifdef _WIN32

std::string ownPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return kalmora::Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

// The window program runs with the same arguments; its exit status is ours.
int runGui(int argc, char** argv) {
    const kalmora::cmdline::GuiProgram gui =
        kalmora::cmdline::FindGuiProgram(ownPath(), KALMORA_GUI_FROM_BINDIR);
    if (gui.path.empty()) {
        std::fprintf(stderr, "kalmora: %s\n", gui.error.c_str());
        return 2;
    }
    std::string line = kalmora::cmdline::QuoteWindowsArgument(gui.path);
    for (int i = 1; i < argc; ++i) {
        line += ' ';
        line += kalmora::cmdline::QuoteWindowsArgument(argv[i]);
    }
    const std::wstring program = kalmora::WideFromUtf8(gui.path);
    std::wstring commandLine = kalmora::WideFromUtf8(line);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          nullptr, &startup, &process)) {
        cannotStart(gui.path, kalmora::LastFileError());
        return 2;
    }
    ::CloseHandle(process.hThread);
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

int run(int argc, char** argv) {
#else
int runGui(int, char** argv) {
    const kalmora::cmdline::GuiProgram gui =
        kalmora::cmdline::FindGuiProgram("/proc/self/exe", KALMORA_GUI_FROM_BINDIR);
    if (gui.path.empty()) {
        std::fprintf(stderr, "kalmora: %s\n", gui.error.c_str());
        return 2;
    }
    execv(gui.path.c_str(), argv);
    cannotStart(gui.path, errno);
    return 2;
}

int run(int argc, char** argv) {
#endif
    kalmora::cmdline::CommandLine line;
    int status = kalmora::cmdline::parseOrReport(argc, argv, line, std::cout, std::cerr);
    if (status < 0) status = kalmora::cmdline::runHeadless(line, std::cout, std::cerr);
    return status >= 0 ? status : runGui(argc, argv);
}

} // namespace

#ifdef _WIN32
int main() {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(kalmora::Utf8FromWide(wide[i]));
    ::LocalFree(wide);
    std::vector<char*> argv;
    for (std::string& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
    return run(count, argv.data());
}
#else
int main(int argc, char** argv) {
    return run(argc, argv);
}
#endif
