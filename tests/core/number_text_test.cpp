/*
 * Checks the reading of numbers from text, their output with fixed decimals and the arithmetic
 * that raises errors instead of passing on infinity or NaN. The two readers differ on purpose in
 * these tables: ParseDecimal takes what it can from the start of a text and falls back to 0, while
 * ParseInteger wants the whole text to be a number and otherwise throws a ConversionError that
 * quotes it. Most checks are tables of cases run by one parameterised test each. The expected
 * messages are compared word for word, so a change of wording shows up here.
 */
#include "calc/checked.h"
#include "calc/errors.h"
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kalmora;

struct DecimalCase {
    const char* text;
    double value;
};

class ParseDecimalTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(ParseDecimalTest, ReadsLongestWellFormedBeginning) {
    // The comparison is exact, so "0.1" must give the very double that the literal 0.1 gives.
    EXPECT_EQ(ParseDecimal(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// Reading stops at the first character that does not fit: "12,5" gives 12 and "1.2.3" gives 1.2.
// An exponent without digits is dropped, so "1e+" is 1. Leading spaces are skipped but a tab is
// not, hence 0 for "\t7".
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseDecimalTest,
    ::testing::Values(DecimalCase{"", 0.0}, DecimalCase{"  12.5", 12.5}, DecimalCase{"-3", -3.0},
                      DecimalCase{"+4.25", 4.25}, DecimalCase{"1e3", 1000.0},
                      DecimalCase{"2.5E-1", 0.25}, DecimalCase{".5", 0.5}, DecimalCase{"5.", 5.0},
                      DecimalCase{"1.5x", 1.5}, DecimalCase{"1.2.3", 1.2}, DecimalCase{"5-", 5.0},
                      DecimalCase{"abc", 0.0}, DecimalCase{"12,5", 12.0}, DecimalCase{"1e", 1.0},
                      DecimalCase{"1e+", 1.0}, DecimalCase{"-", 0.0}, DecimalCase{".", 0.0},
                      DecimalCase{"\t7", 0.0}, DecimalCase{"0.1", 0.1}, DecimalCase{"7 ", 7.0}));

// ParseDecimal itself does not throw on overflow; the narrowing does. 1e39 is an ordinary double
// but lies above the largest float, about 3.4e38, while 3e38 still fits.
TEST(ParseDecimal, HugeExponentGivesInfinityThatTheFloatStoreRejects) {
    EXPECT_TRUE(std::isinf(ParseDecimal("1e999")));
    EXPECT_EQ(ParseDecimal("1e-999"), 0.0);
    EXPECT_THROW(f32(ParseDecimal("1e39")), ArithmeticError);
    EXPECT_EQ(f32(ParseDecimal("3e38")), 3e38f);
}

struct IntegerCase {
    const char* text;
    std::int32_t value;
};

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, Reads) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

// A leading $, x, X, 0x or 0X marks hexadecimal: "$1F" is 1 * 16 + 15 = 31. Both ends of the
// 32-bit range must be readable.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseIntegerTest,
    ::testing::Values(IntegerCase{"3", 3}, IntegerCase{"  4", 4}, IntegerCase{"-2", -2},
                      IntegerCase{"+7", 7}, IntegerCase{"$1F", 31}, IntegerCase{"x10", 16},
                      IntegerCase{"X10", 16}, IntegerCase{"0x1a", 26}, IntegerCase{"0XFF", 255},
                      IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                      IntegerCase{"$7FFFFFFF", 2147483647}));

class ParseIntegerFailure : public ::testing::TestWithParam<const char*> {};

TEST_P(ParseIntegerFailure, RaisesConversionErrorNamingTheText) {
    const std::string text = GetParam();
    try {
        ParseInteger(text);
        // FAIL records the failure and returns; without it a text that is wrongly accepted would
        // pass unnoticed.
        FAIL() << "no error for '" << text << "'";
    } catch (const ConversionError& e) {
        EXPECT_EQ(std::string(e.what()), "'" + text + "' ist kein gültiger Integerwert");
    }
}

// Unlike leading spaces, a trailing one is an error. "$80000000" is one above the largest value
// and must be refused, not wrapped round to a negative number.
INSTANTIATE_TEST_SUITE_P(Texts, ParseIntegerFailure,
                         ::testing::Values("", " ", "a", "-", "1.5", "3 ", "2147483648",
                                           "-2147483649", "$80000000", "$", "0x", "1e2", "--1",
                                           "$-1", "12a"));

// A whole line of a file as the text: the message quotes its first sixty bytes,
// cut before a UTF-8 character that would not fit whole.
TEST(ConversionMessage, QuotesOnlyTheStartOfALongText) {
    // With 59 digits in front, the two bytes of "ä" are bytes 60 and 61, so the cut falls before
    // it. In the second text byte 60 is a plain 7 and stays; at 61 bytes it is just one over the
    // limit.
    const std::string digits(59, '7');
    for (const std::string& text : {digits + "ä" + std::string(10'000'000, '1'), digits + "7x"}) {
        try {
            ParseInteger(text);
            FAIL() << "no error";
        } catch (const ConversionError& e) {
            // Index 59 is the sixtieth byte: a 7 there means sixty digits are quoted, the first
            // byte of "ä" means 59.
            const std::string start = text[59] == '7' ? digits + "7" : digits;
            EXPECT_EQ(std::string(e.what()), "'" + start + "…' ist kein gültiger Integerwert");
        }
    }
}

struct FormatCase {
    long double value;
    int width, decimals;
    const char* text;
};

class FormatFixedTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFixedTest, Formats) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.width, c.decimals), c.text);
}

// Halves round away from zero: 0.125 gives "0.13", where rounding to even would give "0.12". The
// width pads with spaces on the left and never cuts, so 123456.789 at width 4 is written in full.
// A negative value rounded to nothing keeps its sign ("-0.00"), but negative zero itself is
// written without one.
INSTANTIATE_TEST_SUITE_P(
    Values, FormatFixedTest,
    ::testing::Values(FormatCase{0.125L, 0, 2, "0.13"}, FormatCase{112.25L, 0, 1, "112.3"},
                      FormatCase{8.888888L, 6, 2, "  8.89"}, FormatCase{-0.001L, 0, 2, "-0.00"},
                      FormatCase{-0.0L, 6, 2, "  0.00"}, FormatCase{0.0L, 6, 2, "  0.00"},
                      FormatCase{-0.05L, 6, 4, "-0.0500"}, FormatCase{0.0L, 6, 4, "0.0000"},
                      FormatCase{-2.5L, 5, 3, "-2.500"}, FormatCase{123456.789L, 4, 2, "123456.79"},
                      FormatCase{0.1L, 2, 1, "0.1"}, FormatCase{1.2L, 2, 1, "1.2"},
                      FormatCase{9.995L, 0, 2, "10.00"}, FormatCase{-9.995L, 7, 2, " -10.00"},
                      FormatCase{0.005L, 0, 2, "0.01"}, FormatCase{0.004L, 0, 2, "0.00"},
                      FormatCase{1e20L, 0, 2, "100000000000000000000.00"},
                      FormatCase{5.0L, 4, 2, "5.00"}, FormatCase{0.5L, 4, 2, "0.50"},
                      // float32 values that are x.xx5 in binary round away from zero
                      FormatCase{static_cast<long double>(0.375f), 0, 2, "0.38"},
                      FormatCase{static_cast<long double>(-1.125f), 0, 2, "-1.13"}));

TEST(FormatFixed, RefusesInfinityAndNaN) {
    EXPECT_THROW(FormatFixed(std::numeric_limits<long double>::infinity(), 6, 2), ArithmeticError);
    EXPECT_THROW(FormatFixed(std::numeric_limits<long double>::quiet_NaN(), 6, 2), ArithmeticError);
}

TEST(CheckedArithmetic, RaisesTheFaultsOfTheFloatingPointUnit) {
    // Returns the message of the error f raises, or "no error", so that a missing exception shows
    // up as a readable mismatch.
    const auto message = [](auto f) {
        try {
            f();
        } catch (const ArithmeticError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { div(1.0, 0.0); }), "Gleitkommadivision durch Null");
    EXPECT_EQ(message([] { div(-1.0, 0.0); }), "Gleitkommadivision durch Null");
    // Zero over zero counts as an invalid operation, not as a division by zero.
    EXPECT_EQ(message([] { div(0.0, 0.0); }), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(message([] { sqrtChecked(-1e-9); }), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(message([] { f32(1e300); }), "Gleitkommaüberlauf");
    // The product is already infinite when checked() receives it; the overflow is recognised from
    // the value.
    EXPECT_EQ(message([] { checked(1e308 * 10.0); }), "Gleitkommaüberlauf");
    EXPECT_EQ(f32(0.1), 0.1f);
    EXPECT_EQ(sqrtChecked(0.0), 0.0);
    EXPECT_EQ(f32(1e-50), 0.0f); // underflow is not a fault
}
