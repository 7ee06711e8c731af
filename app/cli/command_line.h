#pragma once
// The command line of both executables: `kalmora` (the report and the airfoil
// list, without a window system) and `kalmora-gui` (the window, the drawing and
// the page as files). One description, so --help lists every mode.
#include <QCommandLineParser>

#include <initializer_list>
#include <optional>
#include <string>

namespace kalmora::cmdline {

// Whether one of the options is on the command line (also as --name=value).
bool hasArg(int argc, char** argv, std::initializer_list<const char*> names);

// The value of an option given as "--name value" or "--name=value", if present.
std::optional<std::string> argValue(int argc, char** argv, const char* name);

// Sets the language of the texts from --lang, else from the environment. False
// (after saying so on stderr) when --lang names no language of the program.
bool applyLanguageOption(int argc, char** argv);

// Adds every option and the description of every mode.
void describe(QCommandLineParser& parser);

} // namespace kalmora::cmdline
