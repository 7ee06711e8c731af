#include "airfoil/coordinate_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace kalmora::airfoil {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

enum class CharClass : unsigned char { Blank, Number, ExponentLetter };

// Digits, "." and "-" make numbers; "E" and "e" may be an exponent; everything
// else counts as a blank.
constexpr auto kCharClass = [] {
    std::array<CharClass, 256> t{};
    for (char c = '0'; c <= '9'; ++c) t[static_cast<unsigned char>(c)] = CharClass::Number;
    t['.'] = CharClass::Number;
    t['-'] = CharClass::Number;
    t['E'] = CharClass::ExponentLetter;
    t['e'] = CharClass::ExponentLetter;
    return t;
}();

// Powers of ten that long double holds exactly (5^27 < 2^64).
constexpr int kMaxExactPower = 27;
constexpr auto kPowersOfTen = [] {
    std::array<long double, kMaxExactPower + 1> p{};
    long double v = 1;
    for (auto& e : p) {
        e = v;
        v *= 10;
    }
    return p;
}();

// An "E" or "e" that is the exponent of a number: right after a digit (or after
// "<digit>."), followed by digits with an optional sign.
bool isExponentLetter(std::string_view line, std::size_t i) {
    if (i == 0) return false;
    const char before = line[i - 1];
    const bool afterMantissa = isDigit(before) || (before == '.' && i >= 2 && isDigit(line[i - 2]));
    if (!afterMantissa) return false;
    std::size_t j = i + 1;
    if (j < line.size() && (line[j] == '+' || line[j] == '-')) ++j;
    return j < line.size() && isDigit(line[j]);
}

// Up to 19 significant digits go into an integer; the value is then
// mantissa * 10^scale, which one multiplication or division by an exact power
// of ten rounds correctly.
struct Digits {
    std::uint64_t mantissa = 0;
    int significant = 0;
    long scale = 0;
    bool exact = true; // no nonzero digit was dropped
};

// Whether all eight bytes of v are digits.
bool eightDigits(std::uint64_t v) {
    return ((v + 0x4646464646464646) | (v - 0x3030303030303030)) & 0x8080808080808080 ? false
                                                                                      : true;
}

// The value of eight digits, the first in the lowest byte.
std::uint32_t eightDigitsValue(std::uint64_t v) {
    v -= 0x3030303030303030;
    v = v * 10 + (v >> 8);
    v = ((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32)) +
         ((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32))) >>
        32;
    return static_cast<std::uint32_t>(v);
}

// Reads the run of digits at p into d; returns the position after it. Digits of
// the fraction lower the scale, digits beyond the 19th of the integer part
// raise it.
const char* takeDigits(const char* p, const char* end, Digits& d, bool fraction) {
    // Locals, since d could alias the characters as far as the compiler knows.
    std::uint64_t mantissa = d.mantissa;
    int significant = d.significant;
    long scale = d.scale;
    if (mantissa == 0) {
        const char* const zeros = p;
        while (p != end && *p == '0') ++p;
        if (fraction) scale -= p - zeros;
    }
    // Long runs of digits, as in files with 15 decimals, eight at a time.
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8 && significant <= 11) {
            std::uint64_t v;
            std::memcpy(&v, p, 8);
            if (!eightDigits(v)) break;
            mantissa = mantissa * 100000000 + eightDigitsValue(v);
            significant += 8;
            p += 8;
            if (fraction) scale -= 8;
        }
    }
    const char* const first = p;
    while (p != end && significant < 19 && isDigit(*p)) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        ++significant;
        ++p;
    }
    if (fraction) scale -= p - first;
    // Digits beyond the 19th are dropped; only their count matters, and whether
    // the value is still exact.
    for (; p != end && isDigit(*p); ++p) {
        if (!fraction) ++scale;
        if (*p != '0') d.exact = false;
    }
    d.mantissa = mantissa;
    d.significant = significant;
    d.scale = scale;
    return p;
}

} // namespace

namespace {

struct Scanned {
    const char* stop;                 // after the characters read
    std::optional<long double> value; // nothing: no digit, or beyond the range
};

// Reads the longest number at p of the form -digits[.digits][(E|e)[+-]digits]
// with at least one digit before the exponent.
Scanned scanNumber(const char* const start, const char* const end) {
    const char* p = start;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;

    Digits digits;
    const char* const intStart = p;
    p = takeDigits(p, end, digits, false);
    bool anyDigit = p != intStart;
    if (p != end && *p == '.') {
        const char* const fractionStart = ++p;
        p = takeDigits(p, end, digits, true);
        anyDigit = anyDigit || p != fractionStart;
    }
    if (!anyDigit) return {p, std::nullopt};

    long exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        const char* q = p + 1;
        const bool negativeExponent = q != end && *q == '-';
        if (q != end && (*q == '-' || *q == '+')) ++q;
        if (q != end && isDigit(*q)) {
            for (; q != end && isDigit(*q); ++q)
                if (exponent < 100000) exponent = exponent * 10 + (*q - '0');
            if (negativeExponent) exponent = -exponent;
            p = q;
        }
    }

    if (digits.mantissa == 0) return {p, negative ? -0.0L : 0.0L};
    const long power = digits.scale + exponent;
    if (digits.exact && power >= -kMaxExactPower && power <= kMaxExactPower) {
        const long double m = static_cast<long double>(digits.mantissa);
        const long double v = power < 0 ? m / kPowersOfTen[static_cast<std::size_t>(-power)]
                                        : m * kPowersOfTen[static_cast<std::size_t>(power)];
        return {p, negative ? -v : v};
    }

    // Long or extreme numbers: the library's correctly rounded conversion.
    long double value = 0;
    const auto [stop, ec] = std::from_chars(start, p, value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range: too large is no number, too small is zero.
        if (power + digits.significant > 0) return {p, std::nullopt};
        return {p, negative ? -0.0L : 0.0L};
    }
    if (ec != std::errc() || stop != p || !std::isfinite(value)) return {p, std::nullopt};
    return {p, value};
}

} // namespace

std::optional<long double> TryParseCoordinate(std::string_view t) {
    const Scanned s = scanNumber(t.data(), t.data() + t.size());
    if (s.stop != t.data() + t.size()) return std::nullopt;
    return s.value;
}

DataLine ParseDataLine(std::string_view line) {
    // Every character other than digits, "." and "-" counts as a blank, except an
    // exponent letter with its sign; the tokens are the runs of the remaining
    // characters, each a piece of the line as it stands. A token is read while
    // it is found; what follows a well-formed beginning makes it malformed.
    std::string_view runs[3];
    std::optional<long double> values[3];
    int count = 0;
    std::size_t i = 0;
    const std::size_t n = line.size();
    // Length of the number character at k (2 for an exponent letter with its
    // "+"), or 0 for a blank.
    const auto numberChar = [&](std::size_t k) -> std::size_t {
        const CharClass c = kCharClass[static_cast<unsigned char>(line[k])];
        if (c == CharClass::Number) return 1;
        if (c == CharClass::ExponentLetter && isExponentLetter(line, k))
            return line[k + 1] == '+' ? 2 : 1;
        return 0;
    };
    while (i < n && count < 3) {
        while (i < n && numberChar(i) == 0) ++i;
        if (i == n) break;
        const std::size_t start = i;
        const Scanned scanned = scanNumber(line.data() + i, line.data() + n);
        i = static_cast<std::size_t>(scanned.stop - line.data());
        bool wellFormed = true;
        for (std::size_t step; i < n && (step = numberChar(i)) != 0;) {
            i += step;
            wellFormed = false;
        }
        runs[count] = line.substr(start, i - start);
        if (wellFormed) values[count] = scanned.value;
        ++count;
    }

    DataLine result;
    if (count == 0) return result;
    if (count == 3) {
        result.kind = DataLineKind::TooManyNumbers;
        return result;
    }
    // With one number only, the text before the first blank is the x token: the
    // number itself when a blank follows it, else nothing.
    const bool blankAfterFirst = runs[0].data() + runs[0].size() < line.data() + n;
    const bool firstIsX = count == 2 || blankAfterFirst;
    const std::string_view first = firstIsX ? runs[0] : std::string_view{};
    const std::optional<long double> x = firstIsX ? values[0] : std::nullopt;
    if (!x) {
        result.kind = DataLineKind::BadNumber;
        result.badToken = first;
        return result;
    }
    if (count == 1) {
        result.kind = DataLineKind::BadNumber; // the empty y token
        return result;
    }
    if (!values[1]) {
        result.kind = DataLineKind::BadNumber;
        result.badToken = runs[1];
        return result;
    }
    result.kind = DataLineKind::Point;
    result.point = {*x, *values[1]};
    return result;
}

ContourText ReadContourText(std::string_view bytes) {
    if (const auto eof = bytes.find('\x1a'); eof != std::string_view::npos)
        bytes = bytes.substr(0, eof);

    std::size_t pos = 0;
    const auto nextLine = [&]() {
        // A line ends at the first CR or LF; a CR LF pair is one line end.
        const char* const start = bytes.data() + pos;
        const std::size_t left = bytes.size() - pos;
        const void* lf = std::memchr(start, '\n', left);
        std::size_t length =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : left;
        if (const void* cr = std::memchr(start, '\r', length))
            length = static_cast<std::size_t>(static_cast<const char*>(cr) - start);
        pos += length;
        if (pos < bytes.size()) {
            if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ++pos;
            ++pos;
        }
        return std::string_view(start, length);
    };

    ContourText result;
    // A point needs at least four bytes ("0 0" and a line end): reserving for
    // that spares the copies of a growing list on large files.
    result.points.reserve(std::min(bytes.size() / 4 + 1, kMaxPoints + 1));
    const std::string_view header = nextLine();
    if (const auto comma = header.find(','); comma != std::string_view::npos)
        result.title = header.substr(0, comma);

    do {
        DataLine d = ParseDataLine(nextLine());
        switch (d.kind) {
        case DataLineKind::Skipped:
            break;
        case DataLineKind::Point:
            if (result.points.size() > kMaxPoints) {
                result.end = ContourEnd::TooManyPoints;
                return result;
            }
            result.points.push_back(d.point);
            break;
        case DataLineKind::TooManyNumbers:
            result.end = ContourEnd::TooManyNumbers;
            return result;
        case DataLineKind::BadNumber:
            result.end = ContourEnd::BadNumber;
            result.badToken = std::move(d.badToken);
            return result;
        }
    } while (pos < bytes.size());
    return result;
}

bool ReorderLednicer(std::vector<TKoordinate>& points) {
    if (points.size() < 3) return false;
    const long double upperCount = points[0].x;
    const long double lowerCount = points[0].y;
    const bool wholeCounts = upperCount >= 1 && lowerCount >= 1 &&
                             upperCount == std::floor(upperCount) &&
                             lowerCount == std::floor(lowerCount);
    if (!wholeCounts) return false;
    if (upperCount + lowerCount != static_cast<long double>(points.size() - 1)) return false;
    if (!(points[2].x > points[1].x)) return false;

    // The second surface starts where x falls back to the leading edge; some
    // files have their two counts swapped, so the counts do not say where.
    std::size_t restart = 2;
    while (restart < points.size() && points[restart].x >= points[restart - 1].x) ++restart;
    if (restart == points.size()) return false;

    std::reverse(points.begin() + 1, points.begin() + static_cast<std::ptrdiff_t>(restart));
    points.erase(points.begin());
    return true;
}

void Normalise(std::vector<TKoordinate>& points) {
    if (points.empty()) return;
    const long double chord = points.front().x;
    if (!(chord > 1)) return;
    for (auto& p : points) {
        p.x /= chord;
        p.y /= chord;
    }
}

std::optional<std::size_t> LeadingEdgeIndex(const std::vector<TKoordinate>& points) {
    std::size_t i = 1;
    while (i < points.size() && points[i].x < points[i - 1].x) ++i;
    if (i >= points.size()) return std::nullopt;
    return i - 1;
}

bool AlignChord(std::vector<TKoordinate>& points) {
    const auto le = LeadingEdgeIndex(points);
    if (!le) return false;
    // Coordinates far beyond any real section would overflow the products below;
    // such a contour is left for the evaluation to reject.
    constexpr long double kLimit = 1e1000L;
    for (const auto& p : points)
        if (std::fabs(p.x) > kLimit || std::fabs(p.y) > kLimit) return false;

    const TKoordinate lead = points[*le];
    const long double dx = (points.front().x + points.back().x) / 2 - lead.x;
    const long double dy = (points.front().y + points.back().y) / 2 - lead.y;
    if (!(dx > 0)) return false;
    constexpr long double kTolerance = 0.25L * std::numbers::pi_v<long double> / 180;
    if (std::fabs(std::atan2(dy, dx)) <= kTolerance) return false;

    const long double length2 = dx * dx + dy * dy;
    for (auto& p : points) {
        const long double px = p.x - lead.x;
        const long double py = p.y - lead.y;
        p.x = (px * dx + py * dy) / length2;
        p.y = (py * dx - px * dy) / length2;
    }
    return true;
}

} // namespace kalmora::airfoil
