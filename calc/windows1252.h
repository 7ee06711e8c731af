#pragma once
// The Windows-1252 code page, which older model files and the DXF drawings
// use. The five bytes it leaves undefined (0x81 0x8D 0x8F 0x90 0x9D) stand for
// the C1 controls of the same value, so every byte survives a round trip.
#include <optional>

namespace kalmora {

// The code point of a Windows-1252 byte.
char32_t Windows1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, nothing when the code page lacks it.
std::optional<unsigned char> UnicodeToWindows1252(char32_t codePoint);

} // namespace kalmora
