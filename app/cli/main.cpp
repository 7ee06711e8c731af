// `kalmora`: the command a user types. The report and the airfoil list run here,
// in a process that loads no window-system library, so scripts can call them
// many times; every other mode (the window, --drawing, --pdf) is handed to the
// `kalmora-gui` executable installed beside it.
#include "app/cli.h"
#include "app/cli/command_line.h"
#include "app/i18n.h"
#include "kalmora_version.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using kalmora::cmdline::hasArg;

namespace {

std::vector<std::string> toStd(const QStringList& l) {
    std::vector<std::string> out;
    for (const QString& s : l) out.push_back(s.toStdString());
    return out;
}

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
    // Beside this executable in a build folder; in lib/kalmora when installed.
    for (const std::string& candidate :
         {folder + "/kalmora-gui", folder + "/../lib/kalmora/kalmora-gui"}) {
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
    if (!kalmora::cmdline::applyLanguageOption(argc, argv)) return 2;
    const bool helpOrVersion =
        hasArg(argc, argv, {"--help", "-h", "--help-all", "--version", "-v"});
    if (!helpOrVersion && !hasArg(argc, argv, {"--report", "--airfoil"})) return runGui(argv);

    QCommandLineParser parser;
    kalmora::cmdline::describe(parser);
    std::unique_ptr<QCoreApplication> app;
    if (helpOrVersion) {
        // Help and version need the application object for their texts.
        app = std::make_unique<QCoreApplication>(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("kalmora"));
        QCoreApplication::setApplicationVersion(QStringLiteral(KALMORA_VERSION));
        parser.process(*app);
    } else {
        QStringList args;
        for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
        if (!parser.parse(args)) {
            std::fprintf(stderr, "kalmora: %s %s\n", qPrintable(parser.errorText()),
                         kalmora::tr("(siehe kalmora --help)").c_str());
            return 2;
        }
    }
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("report"))) {
        kalmora::cli::ReportOptions options;
        options.modelFiles = toStd(files);
        options.range = parser.value(QStringLiteral("range")).toStdString();
        options.airfoil = parser.value(QStringLiteral("airfoil")).toStdString();
        options.json = parser.isSet(QStringLiteral("json"));
        if (options.modelFiles.empty()) {
            std::fprintf(stderr, "%s\n",
                         kalmora::tr("kalmora: --report braucht mindestens eine Modelldatei "
                                     "(siehe kalmora --help)")
                             .c_str());
            return 2;
        }
        return kalmora::cli::runReport(options, std::cout, std::cerr);
    }
    QStringList airfoils = parser.values(QStringLiteral("airfoil"));
    airfoils += files;
    return kalmora::cli::runAirfoil(toStd(airfoils), std::cout, std::cerr);
}
