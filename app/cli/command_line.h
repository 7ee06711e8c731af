#pragma once
// The command line of both executables: `kalmora` (the report and the airfoil
// list, without a window system) and `kalmora-gui` (the window, the drawing and
// the page as files). One description, so --help lists every mode.
#include <QCommandLineParser>

#include <initializer_list>

namespace kalmora::cmdline {

// Whether one of the options is on the command line (also as --name=value).
bool hasArg(int argc, char** argv, std::initializer_list<const char*> names);

// Adds every option and the description of every mode.
void describe(QCommandLineParser& parser);

} // namespace kalmora::cmdline
