// The UTF-8 helper: characters are counted, cut and written whole.
#include "calc/utf8.h"

#include <gtest/gtest.h>

using namespace kalmora;

TEST(Utf8, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("Flügel"), 6u);
    EXPECT_EQ(Utf8Length("€ 5 – 𝄞"), 7u);
}

TEST(Utf8, CutsOnlyBetweenCharacters) {
    const std::string s = "aü€𝄞"; // 1 + 2 + 3 + 4 bytes
    const std::size_t expected[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 10};
    for (std::size_t bytes = 0; bytes < std::size(expected); ++bytes)
        EXPECT_EQ(Utf8Boundary(s, bytes), expected[bytes]) << bytes;
    EXPECT_EQ(Utf8Prefix(s, 2), "aü");
    EXPECT_EQ(Utf8Prefix(s, 9), s);
}

TEST(Utf8, WritesAndReadsBackEveryLength) {
    for (char32_t cp : {U'A', U'ü', U'€', U'𝄞', char32_t(0x7FF), char32_t(0xFFFF)}) {
        std::string s;
        AppendUtf8(s, cp);
        const Utf8Char c = DecodeUtf8(s, 0);
        EXPECT_EQ(c.codePoint, cp);
        EXPECT_EQ(c.bytes, s.size());
        EXPECT_EQ(Utf8Length(s), 1u);
    }
    // A character cut off at the end is not read.
    EXPECT_EQ(DecodeUtf8(std::string("\xE2\x82"), 0).bytes, 0u);
}

// The one check of valid UTF-8, character by character and streamed.
TEST(Utf8, ValidSequencesOnly) {
    const struct {
        std::string text;
        std::size_t length; // of the character at 0; 0 when invalid
        bool utf8Text;      // the whole text valid and not plain ASCII
    } cases[] = {
        {"A", 1, false},
        {"\xC3\xBC", 2, true},          // ü
        {"\xE2\x82\xAC", 3, true},      // €
        {"\xF0\x9D\x84\x9E", 4, true},  // 𝄞
        {"\xF4\x8F\xBF\xBF", 4, true},  // U+10FFFF, the last
        {"\x80", 0, false},             // a continuation byte alone
        {"\xC0\xAF", 0, false},         // overlong "/"
        {"\xC1\xBF", 0, false},         // overlong
        {"\xE0\x9F\xBF", 0, false},     // overlong three bytes
        {"\xF0\x8F\xBF\xBF", 0, false}, // overlong four bytes
        {"\xED\xA0\x80", 0, false},     // a surrogate
        {"\xF4\x90\x80\x80", 0, false}, // above U+10FFFF
        {"\xF5\x80\x80\x80", 0, false}, // no such lead byte
        {"\xE2\x82", 0, false},         // cut off at the end
        {"\xE2\x28\xA1", 0, false},     // broken by an ASCII byte
        {"\xFF", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidUtf8Length(c.text, 0), c.length) << testing::PrintToString(c.text);
        Utf8Check check;
        for (char b : c.text) check.feed(static_cast<unsigned char>(b));
        EXPECT_EQ(check.isUtf8Text(), c.utf8Text) << testing::PrintToString(c.text);
        EXPECT_EQ(check.isValid(), c.length == c.text.size()) << testing::PrintToString(c.text);
    }
    // Further on in a text, and nothing past its end.
    EXPECT_EQ(ValidUtf8Length("a\xC3\xBC", 1), 2u);
    EXPECT_EQ(ValidUtf8Length("a", 1), 0u);
    // One bad byte spoils the whole text for good.
    Utf8Check check;
    for (char b : std::string("\xC3\xBC\xFF\xC3\xBC")) check.feed(static_cast<unsigned char>(b));
    EXPECT_FALSE(check.isValid());
}
