#pragma once
// UTF-8 in one place: counting characters, cutting between them, writing a
// code point. Texts in memory are UTF-8; these helpers never validate (the
// readers do), they only keep characters whole.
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

} // namespace kalmora
