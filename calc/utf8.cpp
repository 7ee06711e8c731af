/*
 * Counts, cuts, writes, decodes and checks UTF-8. The counting and cutting helpers only tell
 * continuation bytes from the rest. Utf8Check is a small state machine fed one byte at a time, and
 * ValidUtf8Length runs a fresh one over at most four bytes to judge a single character.
 */
#include "calc/utf8.h"

namespace kalmora {

std::size_t Utf8Length(std::string_view text) {
    std::size_t chars = 0;
    for (unsigned char c : text) chars += !IsUtf8Continuation(c);
    return chars;
}

std::size_t Utf8Boundary(std::string_view text, std::size_t bytes) {
    // Must come first: text[bytes] is read below and would lie outside the text.
    if (bytes >= text.size()) return text.size();
    while (bytes > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[bytes]))) --bytes;
    return bytes;
}

std::string Utf8Prefix(const std::string& text, std::size_t count) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!IsUtf8Continuation(static_cast<unsigned char>(text[i]))) {
            // Cuts where the next character starts, so the last one kept has all its bytes. A text
            // with no more than count characters is returned whole.
            if (chars == count) return text.substr(0, i);
            ++chars;
        }
    return text;
}

// Each continuation byte carries six bits, the lead byte the rest: U+00E4 becomes C3 A4. The value
// itself is not checked.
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

// pos must lie inside the text. A stray continuation byte comes back as a one-byte character with
// its own value.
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
    // Tested before the loop reads the continuation bytes.
    if (pos + out.bytes > text.size()) return {0, 0};
    for (std::size_t k = 1; k < out.bytes; ++k)
        out.codePoint = (out.codePoint << 6) | (static_cast<unsigned char>(text[pos + k]) & 0x3Fu);
    return out;
}

// need_ is the number of bytes still due, lo_ and hi_ the range allowed for the next one. Once
// invalid, the check stays so.
void Utf8Check::feed(unsigned char b) {
    if (!valid_) return;
    if (need_ == 0) {
        if (b < 0x80) return;
        multiByte_ = true;
        lo_ = 0x80;
        hi_ = 0xBF;
        // C0 and C1 could only start overlong forms, so they fall through to the invalid case,
        // like stray continuation bytes and anything above F4.
        if (b >= 0xC2 && b <= 0xDF) {
            need_ = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need_ = 2;
            if (b == 0xE0) lo_ = 0xA0; // overlong
            if (b == 0xED) hi_ = 0x9F; // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            need_ = 3;
            if (b == 0xF0) lo_ = 0x90; // overlong
            if (b == 0xF4) hi_ = 0x8F; // above U+10FFFF
        } else {
            valid_ = false;
        }
        return;
    }
    if (b < lo_ || b > hi_) {
        valid_ = false;
        return;
    }
    // The narrowed range holds for the second byte only.
    lo_ = 0x80;
    hi_ = 0xBF;
    --need_;
}

std::size_t ValidUtf8Length(std::string_view text, std::size_t pos) {
    Utf8Check check;
    // A byte that breaks the sequence keeps the check invalid for good, so the
    // character is whole exactly when the check is valid again.
    for (std::size_t i = pos; i < text.size() && i < pos + 4; ++i) {
        check.feed(static_cast<unsigned char>(text[i]));
        // E2 82 AC is still open after two bytes and valid after the third, which gives 3.
        if (check.isValid()) return i - pos + 1;
    }
    return 0;
}

} // namespace kalmora
