#pragma once
// UTF-8 in one place: counting characters, cutting between them, writing a
// code point, and the one check of what valid UTF-8 is. Texts in memory are
// UTF-8; the helpers that count and cut never validate (the readers do, with
// Utf8Check and ValidUtf8Length), they only keep characters whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace kalmora {

// A byte that continues a character rather than starting one.
constexpr bool IsUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Characters of the text (bytes that start one).
std::size_t Utf8Length(std::string_view text);

// The largest cut at or below `bytes` that does not split a character.
std::size_t Utf8Boundary(std::string_view text, std::size_t bytes);

// The first `count` characters of the text.
std::string Utf8Prefix(const std::string& text, std::size_t count);

// The code point's bytes appended to `out`.
void AppendUtf8(std::string& out, char32_t codePoint);

// The character at `pos` (lead byte and its continuation bytes, unchecked),
// and how many bytes it takes; 0 bytes when it runs past the end.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t bytes = 0;
};
Utf8Char DecodeUtf8(std::string_view text, std::size_t pos);

// Checks UTF-8 byte by byte (strict: no overlong forms, no surrogates, nothing
// above U+10FFFF), so a file can be judged while it is read in pieces.
class Utf8Check {
  public:
    void feed(unsigned char byte);
    // Everything fed so far is valid, and no character is left open.
    bool isValid() const { return valid_ && need_ == 0; }
    // Valid UTF-8 that is not plain ASCII.
    bool isUtf8Text() const { return isValid() && multiByte_; }

  private:
    bool valid_ = true;
    bool multiByte_ = false;
    int need_ = 0;
    unsigned char lo_ = 0x80, hi_ = 0xBF;
};

// The bytes of the valid UTF-8 character at `pos` (1 to 4), or 0 when none
// starts there (a stray byte, an overlong form, a surrogate, a cut sequence).
std::size_t ValidUtf8Length(std::string_view text, std::size_t pos);

} // namespace kalmora
