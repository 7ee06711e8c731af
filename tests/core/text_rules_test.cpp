// The shared rules of text: filling a pattern, escaping for XML, the
// Windows-1252 code page.
#include "calc/text_pattern.h"
#include "calc/windows1252.h"
#include "calc/xml_text.h"

#include <gtest/gtest.h>

using namespace kalmora;

TEST(FillPattern, TakesArgumentsInTurnOrByPosition) {
    const struct {
        std::string pattern;
        std::vector<std::string> args;
        std::string filled;
    } cases[] = {
        {"Rippe %s: Holm %s passt nicht.", {"3", "2"}, "Rippe 3: Holm 2 passt nicht."},
        {"Rib %1: spar %2", {"3", "2"}, "Rib 3: spar 2"},
        // A translation may turn the order round.
        {"spar %2 of rib %1", {"3", "2"}, "spar 2 of rib 3"},
        {"%s", {""}, ""},
        {"ohne Lücke", {"x"}, "ohne Lücke"},
        // A placeholder without its argument, and a lone "%", stay.
        {"%s und %s", {"a"}, "a und %s"},
        {"%3 von %1", {"a"}, "%3 von a"},
        {"100 %", {}, "100 %"},
        {"%", {"a"}, "%"},
        // An argument is never read for placeholders.
        {"„%s“ %s", {"%s%1", "b"}, "„%s%1“ b"},
    };
    for (const auto& c : cases) EXPECT_EQ(FillPattern(c.pattern, c.args), c.filled) << c.pattern;
}

TEST(EscapeXml, EntitiesTabKeptOtherControlsDropped) {
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"Segler & Co <1:1> \"A\"", "Segler &amp; Co &lt;1:1&gt; &quot;A&quot;"},
        {"'Flügel'", "'Flügel'"},
        {"a\tb", "a\tb"},
        {std::string("a\0b\x01\n\r\x1b\x1f", 9), "ab"},
        {"\x7F", "\x7F"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscapeXml(c.text), c.escaped) << c.text;
}

TEST(Windows1252, EveryByteRoundTripsAndTheTableHolds) {
    for (int b = 0; b < 256; ++b) {
        const char32_t cp = Windows1252ToUnicode(static_cast<unsigned char>(b));
        EXPECT_EQ(UnicodeToWindows1252(cp), static_cast<unsigned char>(b)) << b;
    }
    const struct {
        unsigned char byte;
        char32_t codePoint;
    } table[] = {{0x41, U'A'}, {0x80, U'€'}, {0x81, 0x81}, {0x8A, U'Š'}, {0x8D, 0x8D},
                 {0x8F, 0x8F}, {0x90, 0x90}, {0x96, U'–'}, {0x9D, 0x9D}, {0x9F, U'Ÿ'},
                 {0xA0, 0xA0}, {0xE4, U'ä'}, {0xFF, U'ÿ'}};
    for (const auto& t : table) EXPECT_EQ(Windows1252ToUnicode(t.byte), t.codePoint) << int(t.byte);
    // What the code page lacks: the C1 controls it replaced, anything beyond it.
    for (char32_t cp : {char32_t(0x80), char32_t(0x9E), U'Ā', char32_t(U'€' + 1), U'𝄞'})
        EXPECT_FALSE(UnicodeToWindows1252(cp)) << static_cast<unsigned>(cp);
}
