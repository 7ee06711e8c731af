#include "app/qt/cli_output.h"

#include <cstdio>

namespace kalmora::qt {

int runDrawing(const QString&, const QString&) {
    std::fprintf(stderr, "kalmora: --drawing ist noch nicht verfügbar\n");
    return 2;
}

int runPdf(const QString&, const QString&) {
    std::fprintf(stderr, "kalmora: --pdf ist noch nicht verfügbar\n");
    return 2;
}

} // namespace kalmora::qt
