#include "app/cli.h"

#include <ostream>

namespace kalmora::cli {

int runAirfoil(const std::vector<std::string>&, std::ostream&, std::ostream& err) {
    err << "kalmora: --airfoil ist noch nicht verfügbar\n";
    return 2;
}

} // namespace kalmora::cli
