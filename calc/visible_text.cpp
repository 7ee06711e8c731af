/*
 * Walks the text one character at a time and copies it or writes an escape, depending on its
 * validated length.
 */
#include "calc/visible_text.h"

#include "calc/utf8.h"

#include <cstdio>

namespace kalmora {

namespace {

void appendEscape(std::string& out, const char* format, unsigned value) {
    // Holds the longest escape, six characters, and the closing NUL.
    char buf[8];
    std::snprintf(buf, sizeof buf, format, value);
    out += buf;
}

} // namespace

std::string VisibleText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t n = ValidUtf8Length(text, i);
        if (n == 0) {
            appendEscape(out, "\\x%02x", c);
            // Skips one byte only, so a valid character right behind it is still recognised.
            ++i;
        } else if (n == 1 && (c < 0x20 || c == 0x7F)) {
            appendEscape(out, "\\x%02x", c);
            ++i;
        } else if (n == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0) {
            // After C2 the second byte equals the code point: C2 9B is U+009B.
            appendEscape(out, "\\u%04x", static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

} // namespace kalmora
