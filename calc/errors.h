#pragma once
// Errors raised by the core. The message is the German text the user sees.
#include <stdexcept>
#include <string>

namespace kalmora {

class KalmoraError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number of the expected kind.
class ConversionError : public KalmoraError {
  public:
    using KalmoraError::KalmoraError;
};

// Division by zero, invalid operation, overflow.
class ArithmeticError : public KalmoraError {
  public:
    using KalmoraError::KalmoraError;
};

// A file that cannot be opened, read or written.
class FileError : public KalmoraError {
  public:
    using KalmoraError::KalmoraError;
};

inline constexpr const char* kDivisionByZero = "Gleitkommadivision durch Null";
inline constexpr const char* kInvalidOperation = "Ungültige Gleitkommaoperation";
inline constexpr const char* kOverflow = "Gleitkommaüberlauf";
inline constexpr const char* kFileNotFound = "Datei nicht gefunden";

[[noreturn]] void throwIntegerConversion(const std::string& text);
[[noreturn]] void throwFloatConversion(const std::string& text);

} // namespace kalmora
