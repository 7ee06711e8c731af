#pragma once
// Command-line modes that need no window system. Each returns the process exit
// status: 0 for success, 1 when a file or a run failed, 2 for bad usage.
#include <iosfwd>
#include <string>
#include <vector>

namespace kalmora::cli {

// `kalmora --airfoil FILE...`: one line per airfoil file.
int runAirfoil(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

struct ReportOptions {
    std::vector<std::string> modelFiles;
    std::string range;   // "0.1", "0.5", "1.2" or empty (first range)
    std::string airfoil; // optional airfoil coordinate file
    bool json = false;
};

// `kalmora --report FILE.dam...`: the results of "Rechnen" in text or JSON.
int runReport(const ReportOptions& options, std::ostream& out, std::ostream& err);

} // namespace kalmora::cli
