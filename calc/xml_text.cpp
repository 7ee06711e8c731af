/*
 * Escapes text byte by byte for use in XML; multi-byte UTF-8 passes through unchanged.
 */
#include "calc/xml_text.h"

namespace kalmora {

std::string EscapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and be
            // dropped. Line breaks are dropped too.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t') out += c;
        }
    }
    return out;
}

} // namespace kalmora
