#pragma once
// The command line of both executables: `kalmora` (the report, the airfoil
// list, the page, the building plan, ribs and cores as files, without a window
// system) and `kalmora-gui` (the window and the drawing). One parser and one description, so both
// accept exactly the same and --help lists every mode. No Qt: `kalmora` loads
// nothing but the C++ library.
#include "app/cli.h"
#include "app/i18n.h"

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalmora::cmdline {

enum class Mode {
    Window,
    Report,
    Airfoil,
    Drawing,
    Pdf,
    Plan,
    Ribs,
    Cores,
    Avl,
    Xflr5,
    Help,
    Version
};

// What the command line asks for. File names are the argument bytes exactly as
// given (they need not be valid UTF-8).
struct CommandLine {
    Mode mode = Mode::Window;
    std::vector<std::string> files;    // file arguments without an option
    std::vector<std::string> airfoils; // values of --airfoil
    std::string range;                 // --range 0.1|0.5|1.2; empty: not given
    bool json = false;                 // --json
    std::string drawing;               // --drawing MODELL.dam
    std::string output;                // -o/--output of --drawing
    std::string pdf;                   // --pdf AUSGABE.pdf
    std::string plan;                  // --plan AUSGABE.pdf|.svg|.dxf
    std::string paper = "A4";          // --paper A4|A3|Letter, with --plan
    bool planTailTrue = false;         // --plan-tail-true, with --plan
    std::string ribs;                  // --ribs AUSGABE.dxf|.svg
    std::string cores;                 // --cores ORDNER
    std::string sheet;                 // --sheet A4|A3|BxH, with --ribs; empty: A4
    std::string dxf;                   // --dxf r12|r2000, with a .dxf of --ribs
    std::string build;                 // --build BAUDATEN.json, with --ribs ... --xflr5
    std::string avl;                   // --avl DECK.avl
    std::string xflr5;                 // --xflr5 FLUGZEUG.xml
    std::string lang;                  // --lang de|en; empty: not given
};

// Wrong usage. what() is one German line without the program name.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses and checks the whole command line (argv[0] is the program). Throws
// UsageError for an unknown option, a missing or empty value, a value out of
// its set, modes that exclude each other and files a mode does not take.
CommandLine parse(int argc, const char* const* argv);

// The language --lang names, if it is given and names one.
std::optional<Language> languageOption(int argc, const char* const* argv);

std::string helpText();
std::string versionText();

// Parses; prints the help, the version or the usage error. Returns the exit
// status when the program is done (0 after help and version, 2 for wrong
// usage), or -1 when `line` holds a mode to run.
int parseOrReport(int argc, const char* const* argv, CommandLine& line, std::ostream& out,
                  std::ostream& err);

// Where `kalmora` finds `kalmora-gui`: only beside itself, in the folder of the
// executable the link `self` names (/proc/self/exe; on Windows `self` is the
// executable's own path, from GetModuleFileNameW, and the program is
// kalmora-gui.exe), or in `installedFolder` relative to that folder; never in
// the current folder or on the PATH. `path` is the program found; otherwise
// `error` says why not, in the current language.
struct GuiProgram {
    std::string path;
    std::string error;
};
GuiProgram FindGuiProgram(const std::string& self, const std::string& installedFolder);

// One argument of a Windows command line, quoted so that the C run-time of the
// started program splits it back into the same argument (spaces, quotes and
// backslashes before them).
std::string QuoteWindowsArgument(const std::string& argument);

// The options of --ribs, --cores, --avl or --xflr5.
cli::RibOptions RibOptionsOf(const CommandLine& line);

// Runs --report, the airfoil list, --pdf, --plan, --ribs, --cores, --avl and
// --xflr5, the modes without a window system. Returns the exit status, or -1 for
// the other modes.
int runHeadless(const CommandLine& line, std::ostream& out, std::ostream& err);

} // namespace kalmora::cmdline
