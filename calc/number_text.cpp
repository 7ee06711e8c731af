/*
 * Turns control texts into numbers and numbers into fixed-point text. The decimal readers share
 * wellFormedLength, which decides how much of a text is a number: ParseDecimal reads that
 * beginning, IsWellFormedDecimal demands that it cover everything, and ParseTypedDecimal runs the
 * strict test before the lenient read. ParseInteger scans by itself and throws instead of falling
 * back to 0. FormatFixed rounds on a string of decimal digits, so no binary arithmetic disturbs
 * the result.
 */
#include "calc/number_text.h"

#include "calc/checked.h"
#include "calc/errors.h"
#include "calc/visible_text.h"

#include "calc/utf8.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kalmora {

namespace {

// The text as a message quotes it: a long line from a file would only fill the
// message box, so it is cut (never inside a UTF-8 character) and marked; its
// control characters are shown as escapes (a NUL would end the message).
std::string quoted(const std::string& text) {
    // The limit counts bytes, not characters, so a text made of umlauts is cut after about 30 of
    // them.
    constexpr std::size_t kLongest = 60;
    if (text.size() <= kLongest) return VisibleText(text);
    return VisibleText(text.substr(0, Utf8Boundary(text, kLongest))) + "…";
}

} // namespace

void throwIntegerConversion(const std::string& text) {
    throw ConversionError("'%s' ist kein gültiger Integerwert", {quoted(text)});
}

void throwFloatConversion(const std::string& text) {
    throw ConversionError("'%s' ist kein gültiger Gleitkommawert", {quoted(text)});
}

namespace {

// Plain comparisons work for the negative char values of UTF-8 bytes, for which std::isdigit would
// be undefined.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the longest well-formed decimal number at the start of s.
std::size_t wellFormedLength(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        std::size_t j = i + 1, frac = 0;
        while (j < s.size() && isDigit(s[j])) ++j, ++frac;
        // The point counts only with a digit on at least one side: "5." and ".5" are taken whole,
        // "." is not a number.
        if (digits + frac > 0) {
            i = j;
            digits += frac;
        }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j])) ++j, ++expDigits;
        // An exponent mark without digits stays outside the number, so "2e+" has length 1 and
        // reads as 2.
        if (expDigits > 0) i = j;
    }
    return i;
}

} // namespace

double ParseDecimal(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    std::string_view s = text.substr(start);
    const std::size_t len = wellFormedLength(s);
    // Also keeps num.front() below from being called on an empty view.
    if (len == 0) return 0.0;
    std::string_view num = s.substr(0, len);
    bool negative = false;
    // std::from_chars does not accept a leading plus, so the sign is taken off here and applied at
    // the end.
    if (num.front() == '+' || num.front() == '-') {
        negative = num.front() == '-';
        num.remove_prefix(1);
    }
    double value = 0.0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value unspecified; decide by the exponent's sign.
        const auto e = num.find_first_of("eE");
        // "1e-400" becomes 0 and "1e400" infinity.
        const bool tiny = e != std::string_view::npos && e + 1 < num.size() && num[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

bool IsWellFormedDecimal(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    std::size_t end = text.size();
    while (end > start && text[end - 1] == ' ') --end;
    const std::string_view s = text.substr(start, end - start);
    return s.empty() || wellFormedLength(s) == s.size();
}

std::optional<double> ParseTypedDecimal(std::string_view text) {
    std::string s(text);
    // Every comma becomes a point, so "1.234,5" ends up with two points and is refused rather than
    // read as 1.234.
    for (char& c : s)
        if (c == ',') c = '.';
    if (s.find_first_not_of(' ') == std::string::npos || !IsWellFormedDecimal(s))
        return std::nullopt;
    const double v = ParseDecimal(s);
    // The syntax test lets "1e400" through, and ParseDecimal makes it infinity; it is turned away
    // here.
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::int32_t ParseInteger(std::string_view text) {
    // Kept so that the message quotes the text as given, with its blanks and prefix.
    const std::string original(text);
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string_view s = text.substr(i);
    if (s.empty()) throwIntegerConversion(original);

    bool hex = false;
    if (s[0] == '$' || s[0] == 'x' || s[0] == 'X') {
        hex = true;
        s.remove_prefix(1);
    } else if (s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        hex = true;
        s.remove_prefix(2);
    }
    if (hex) {
        if (s.empty()) throwIntegerConversion(original);
        std::uint64_t v = 0;
        for (char c : s) {
            int d;
            if (isDigit(c))
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                throwIntegerConversion(original);
            v = v * 16 + static_cast<std::uint64_t>(d);
            // Checked after each digit, so v cannot wrap however long the text is, while leading
            // zeros do no harm. "$7FFFFFFF" is the largest value; hex digits never give a negative
            // number.
            if (v > 0x7FFFFFFFu) throwIntegerConversion(original);
        }
        return static_cast<std::int32_t>(v);
    }
    bool negative = false;
    if (s[0] == '+' || s[0] == '-') {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) throwIntegerConversion(original);
    std::int64_t v = 0;
    for (char c : s) {
        if (!isDigit(c)) throwIntegerConversion(original);
        v = v * 10 + (c - '0');
        // One more than the largest positive value is let through, because the sign is applied
        // only later: "-2147483648" is valid, while the same digits without the minus fail at the
        // check below.
        if (v > 2147483648LL) throwIntegerConversion(original);
    }
    if (negative) v = -v;
    if (v > 2147483647LL) throwIntegerConversion(original);
    return static_cast<std::int32_t>(v);
}

std::string FormatFixed(long double value, int width, int decimals) {
    checked(value);
    if (decimals < 0) decimals = 0;
    const bool negative = value < 0.0L;
    // The first 18 significant digits, then rounding half away from zero on them.
    char buf[64];
    // One digit, the decimal mark and 17 more digits, then the exponent. The loop keeps only the
    // digits, so the mark of the C locale does not matter.
    std::snprintf(buf, sizeof buf, "%.17Le", std::fabs(value));
    std::string mant;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (isDigit(*p)) mant += *p;
    const int exp10 = std::atoi(p + 1);

    std::string digits; // the rounded value times 10^decimals, as decimal digits
    if (mant.find_first_not_of('0') == std::string::npos) {
        digits.assign(1, '0');
    } else {
        // For 1234.5 with no decimals exp10 is 3, so keep is 4: "1234" stays and the next digit,
        // 5, rounds it up to 1235.
        const int keep = exp10 + 1 + decimals; // digits of mant before the cut
        if (keep >= static_cast<int>(mant.size())) {
            // Places beyond the 18 known digits are filled with zeros.
            digits = mant + std::string(static_cast<std::size_t>(keep) - mant.size(), '0');
        } else if (keep < 0) {
            // The value is below a tenth of the last place shown, so it rounds to zero.
            digits.assign(1, '0');
        } else {
            // keep may be 0, which leaves digits empty: 0.05 with one decimal has 5 as its first
            // cut digit, and the carry below inserts the "1" of 0.1.
            digits = mant.substr(0, static_cast<std::size_t>(keep));
            if (mant[static_cast<std::size_t>(keep)] >= '5') {
                int k = static_cast<int>(digits.size()) - 1;
                // Carries through trailing nines: 9.996 with two decimals goes from "999" to
                // "000", then gains a leading 1 and prints as 10.00.
                while (k >= 0 && digits[static_cast<std::size_t>(k)] == '9')
                    digits[static_cast<std::size_t>(k--)] = '0';
                if (k < 0)
                    digits.insert(digits.begin(), '1');
                else
                    ++digits[static_cast<std::size_t>(k)];
            }
            if (digits.empty()) digits.assign(1, '0');
        }
    }
    // Leaves at least one digit before the point: "5" with two decimals becomes "005" and prints
    // as 0.05.
    if (digits.size() < static_cast<std::size_t>(decimals) + 1)
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string out;
    // The sign comes from the value before rounding, so -0.001 with two decimals prints as
    // "-0.00".
    if (negative) out += '-';
    out += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out += '.';
        out += digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    }
    if (static_cast<int>(out.size()) < width)
        out.insert(0, static_cast<std::size_t>(width) - out.size(), ' ');
    return out;
}

} // namespace kalmora
