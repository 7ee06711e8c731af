#include "calc/utf8.h"

namespace kalmora {

std::size_t Utf8Length(std::string_view text) {
    std::size_t chars = 0;
    for (unsigned char c : text) chars += !IsUtf8Continuation(c);
    return chars;
}

std::size_t Utf8Boundary(std::string_view text, std::size_t bytes) {
    if (bytes >= text.size()) return text.size();
    while (bytes > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[bytes]))) --bytes;
    return bytes;
}

std::string Utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsUtf8Continuation(static_cast<unsigned char>(text[i]))) {
            if (chars == count) return text.substr(0, i);
            ++chars;
        }
    return text;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

Utf8Char DecodeUtf8(std::string_view text, std::size_t pos) {
    const auto c = static_cast<unsigned char>(text[pos]);
    Utf8Char out{c, 1};
    if (c >= 0xF0) {
        out = {char32_t(c & 0x07), 4};
    } else if (c >= 0xE0) {
        out = {char32_t(c & 0x0F), 3};
    } else if (c >= 0xC0) {
        out = {char32_t(c & 0x1F), 2};
    }
    if (pos + out.bytes > text.size()) return {0, 0};
    for (std::size_t k = 1; k < out.bytes; ++k)
        out.codePoint = (out.codePoint << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3Fu);
    return out;
}

} // namespace kalmora
