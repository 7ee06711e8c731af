#pragma once
// Conversions between the texts of the controls and numbers. Locale-independent:
// only "." is a decimal mark.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalmora {

// Text to number. Never fails: leading blanks are skipped and the longest
// well-formed beginning ([+-]digits[.digits][E[+-]digits]) is read; anything
// else (including an empty text) gives 0. A value beyond the double range gives
// +-infinity, which the float32 store of the caller reports as an overflow.
double ParseDecimal(std::string_view text);

// Whether the whole text is one number as ParseDecimal reads it: blanks around
// it are allowed, and an empty (or blank) text counts as 0. "2.4.0.0", "5-" and
// "1.5x" are not: ParseDecimal would quietly read their beginnings.
bool IsWellFormedDecimal(std::string_view text);

// A number typed into a field of a secondary window (the build data's
// fields and cells): blanks around it allowed and a decimal comma read as a
// point, as the main window's fields turn it into one; nothing for any other
// text, an empty one, or a value beyond the double range. "2,5" is 2.5, never
// 25; "0x10", "inf" and "2.5.1" are no numbers.
std::optional<double> ParseTypedDecimal(std::string_view text);

// Text to a 32-bit integer: leading blanks, then [+-]digits or hex digits after
// "$", "x" or "0x" (either case), then the end of the text. Raises a
// ConversionError "'<text>' ist kein gültiger Integerwert" otherwise, and on overflow.
std::int32_t ParseInteger(std::string_view text);

// Fixed-point text with exactly `decimals` decimals, padded on the left with
// blanks to at least `width` characters, never cut. Rounds half away from zero,
// judged on the value's first 18 significant digits. Raises on inf/NaN.
std::string FormatFixed(long double value, int width, int decimals);

} // namespace kalmora
