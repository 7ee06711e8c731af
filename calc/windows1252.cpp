/*
 * Maps bytes to code points through a table for 0x80 to 0x9F, and back by searching it.
 */
#include "calc/windows1252.h"

namespace kalmora {

namespace {

// Bytes 0x80..0x9F; everything else is its own code point.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t Windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHigh[byte - 0x80];
    return byte;
}

std::optional<unsigned char> UnicodeToWindows1252(char32_t codePoint) {
    // Code points 0x80 to 0x9F must go through the table: U+0081 is found there and gives 0x81,
    // while U+0080 is absent and gives nothing.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<unsigned char>(codePoint);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == codePoint) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

} // namespace kalmora
