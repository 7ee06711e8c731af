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
