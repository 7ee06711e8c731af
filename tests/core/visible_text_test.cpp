// Control characters from files and command lines shown as visible escapes, so
// that no text can act on a terminal, break a column or end a message early.
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/visible_text.h"

#include <gtest/gtest.h>

#include <string>

using namespace kalmora;

namespace {

struct VisibleCase {
    const char* name;
    std::string text;
    std::string shown;
};

class VisibleTextTest : public ::testing::TestWithParam<VisibleCase> {};

TEST_P(VisibleTextTest, EscapesControlCharactersOnly) {
    EXPECT_EQ(VisibleText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, VisibleTextTest,
    ::testing::Values(VisibleCase{"Plain", "Möwe 2,5 m ²", "Möwe 2,5 m ²"},
                      VisibleCase{"TitleSequence", "\x1b]0;gehackt\x07Segler",
                                  "\\x1b]0;gehackt\\x07Segler"},
                      VisibleCase{"ClearScreen", "\x1b[2J", "\\x1b[2J"},
                      VisibleCase{"TabAndLineBreaks", "a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd"},
                      VisibleCase{"Nul", std::string("2\0", 2), "2\\x00"},
                      VisibleCase{"Delete", "x\x7f", "x\\x7f"},
                      VisibleCase{"C1Csi",
                                  "\xc2\x9b"
                                  "2J",
                                  "\\u009b2J"},
                      VisibleCase{"NoBreakSpaceKept",
                                  "a\xc2\xa0"
                                  "b",
                                  "a\xc2\xa0"
                                  "b"},
                      VisibleCase{"Latin1Byte", "M\xf6we", "M\\xf6we"},
                      VisibleCase{"CutSequence", "\xe2\x82", "\\xe2\\x82"},
                      VisibleCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
                      VisibleCase{"FourBytes", "\xf0\x9f\x9b\xa9", "\xf0\x9f\x9b\xa9"}),
    [](const auto& info) { return std::string(info.param.name); });

// A NUL inside a count read from a file: the whole text is in the message.
TEST(ConversionMessage, ShowsControlCharactersAndDoesNotStopAtNul) {
    for (const auto& [text, shown] :
         {std::pair{std::string("2\0", 2), std::string("2\\x00")},
          std::pair{std::string("\x1b[2J5"), std::string("\\x1b[2J5")}}) {
        try {
            ParseInteger(text);
            FAIL() << "no error";
        } catch (const ConversionError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + shown + "' ist kein gültiger Integerwert");
        }
    }
}

} // namespace
