/*
 * Turns a margin fraction into whole-percent text for display.
 */
#include "calc/stability.h"

#include "calc/number_text.h"

namespace kalmora {

std::string MarginPercent(double margin) {
    return FormatFixed(static_cast<long double>(margin * 100), 0, 0);
}

} // namespace kalmora
