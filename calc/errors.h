#pragma once
// Errors raised by the core. An error is raised with its message as a German
// pattern and the parts that vary ("Die Datei „%s“ ..." and the name), so that
// where it is shown the pattern is translated and filled once (app/i18n.h);
// what() is the German text, filled.
#include <stdexcept>
#include <string>
#include <vector>

namespace kalmora {

class KalmoraError : public std::runtime_error {
  public:
    // A message without variable parts: the text is its own pattern.
    explicit KalmoraError(const std::string& text);
    explicit KalmoraError(const char* text);
    // `pattern` holds "%s" for each of `args`, in turn (calc/text_pattern.h).
    KalmoraError(std::string pattern, std::vector<std::string> args);

    const std::string& pattern() const { return pattern_; }
    const std::vector<std::string>& args() const { return args_; }

  private:
    std::string pattern_;
    std::vector<std::string> args_;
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
