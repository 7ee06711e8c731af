/*
 * Fills the German what() text at construction and keeps pattern and arguments unfilled beside it.
 */
#include "calc/errors.h"

#include "calc/text_pattern.h"

namespace kalmora {

KalmoraError::KalmoraError(const std::string& text) : std::runtime_error(text), pattern_(text) {}

KalmoraError::KalmoraError(const char* text) : KalmoraError(std::string(text)) {}

// The base is initialised first, so FillPattern reads both parameters before they are moved.
KalmoraError::KalmoraError(std::string pattern, std::vector<std::string> args)
    : std::runtime_error(FillPattern(pattern, args)), pattern_(std::move(pattern)),
      args_(std::move(args)) {}

} // namespace kalmora
