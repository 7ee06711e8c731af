#include "app/cli.h"

#include <ostream>

namespace kalmora::cli {

int runReport(const ReportOptions&, std::ostream&, std::ostream& err) {
    err << "kalmora: --report ist noch nicht verfügbar\n";
    return 2;
}

} // namespace kalmora::cli
