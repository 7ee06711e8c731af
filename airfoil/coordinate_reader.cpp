#include "airfoil/coordinate_reader.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>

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

// The number of digits at the start of the eight characters in v, the first in
// the lowest byte. Byte-wise, without carries between the bytes.
int leadingDigits(std::uint64_t v) {
    constexpr std::uint64_t kHigh = 0x8080808080808080;
    const std::uint64_t atLeast0 = (v | kHigh) - 0x3030303030303030; // high bit: >= '0'
    const std::uint64_t above9 = (v | kHigh) - 0x3A3A3A3A3A3A3A3A;   // high bit: >= ':'
    const std::uint64_t digits = atLeast0 & ~above9 & ~v & kHigh;    // high bit: a digit
    const std::uint64_t others = ~digits & kHigh;
    return others == 0 ? 8 : std::countr_zero(others) / 8;
}

constexpr std::uint64_t kTenTo[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The value of the first n (1 to 8) digits in v.
std::uint32_t digitsValue(std::uint64_t v, int n) {
    // Right-align the digits in an eight-digit field with leading "0"s.
    if (n < 8) v = (v << (8 * (8 - n))) | (0x3030303030303030ULL >> (8 * n));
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
    // Up to eight digits at a time while at least eight characters are left.
    bool runEnded = false;
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8 && significant <= 11) {
            std::uint64_t v;
            std::memcpy(&v, p, 8);
            const int n = leadingDigits(v);
            if (n > 0) {
                mantissa = mantissa * kTenTo[n] + digitsValue(v, n);
                significant += n;
                p += n;
                if (fraction) scale -= n;
            }
            if (n < 8) {
                runEnded = true;
                break;
            }
        }
    }
    if (!runEnded) {
        const char* const first = p;
        const char* const limit = p + std::min<std::ptrdiff_t>(end - p, 19 - significant);
        while (p != limit && isDigit(*p)) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
            ++p;
        }
        significant += static_cast<int>(p - first);
        if (fraction) scale -= p - first;
    }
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

// The mantissa (digits, optionally "." and digits) at pos when it has at most
// 19 digits in all, the usual case: nothing to skip or drop, one pass. False,
// with pos unchanged, when it has more.
bool takeShortMantissa(const char*& pos, const char* end, Digits& d, bool& anyDigit) {
    const char* p = pos;
    std::uint64_t mantissa = 0;
    int count = 0;
    for (; p != end && isDigit(*p); ++p) {
        if (count == 19) return false;
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
        ++count;
    }
    long scale = 0;
    if (p != end && *p == '.') {
        ++p;
        const int integerDigits = count;
        bool runEnded = false;
        if constexpr (std::endian::native == std::endian::little) {
            while (end - p >= 8) {
                std::uint64_t v;
                std::memcpy(&v, p, 8);
                const int n = leadingDigits(v);
                if (count + n > 19) return false;
                if (n > 0) {
                    mantissa = mantissa * kTenTo[n] + digitsValue(v, n);
                    count += n;
                    p += n;
                }
                if (n < 8) {
                    runEnded = true;
                    break;
                }
            }
        }
        for (; !runEnded && p != end && isDigit(*p); ++p) {
            if (count == 19) return false;
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
            ++count;
        }
        scale = integerDigits - count;
    }
    anyDigit = count > 0;
    d.mantissa = mantissa;
    d.significant = count;
    d.scale = scale;
    pos = p;
    return true;
}

// The correctly rounded long double of the text [first, last). mingw's
// from_chars for long double has only double precision; its strtold has the
// full one (the text is plain digits, point and exponent, and the command line
// keeps the C locale's decimal point).
std::from_chars_result longDoubleFromChars(const char* first, const char* last,
                                           long double& value) {
#ifdef _WIN32
    const std::string text(first, last);
    char* stop = nullptr;
    errno = 0;
    const long double v = std::strtold(text.c_str(), &stop);
    const auto used = static_cast<std::size_t>(stop - text.c_str());
    if (used == 0) return {first, std::errc::invalid_argument};
    if (errno == ERANGE && (v == 0 || std::isinf(v)))
        return {first + used, std::errc::result_out_of_range};
    value = v;
    return {first + used, std::errc()};
#else
    return std::from_chars(first, last, value);
#endif
}

// Reads the longest number at p of the form -digits[.digits][(E|e)[+-]digits]
// with at least one digit before the exponent.
const char* scanNumber(const char* const start, const char* const end, long double& value,
                       bool& valid) {
    valid = false;
    const char* p = start;
    const bool negative = p != end && *p == '-';
    if (negative) ++p;

    Digits digits;
    bool anyDigit = false;
    const char* const mantissaStart = p;
    if (!takeShortMantissa(p, end, digits, anyDigit)) {
        p = mantissaStart;
        digits = Digits{};
        p = takeDigits(p, end, digits, false);
        anyDigit = p != mantissaStart;
        if (p != end && *p == '.') {
            const char* const fractionStart = ++p;
            p = takeDigits(p, end, digits, true);
            anyDigit = anyDigit || p != fractionStart;
        }
    }
    if (!anyDigit) return p;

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

    valid = true;
    if (digits.mantissa == 0) {
        value = negative ? -0.0L : 0.0L;
        return p;
    }
    const long power = digits.scale + exponent;
    if (digits.exact && power >= -kMaxExactPower && power <= kMaxExactPower) {
        const long double m = static_cast<long double>(digits.mantissa);
        const long double v = power < 0 ? m / kPowersOfTen[static_cast<std::size_t>(-power)]
                                        : m * kPowersOfTen[static_cast<std::size_t>(power)];
        value = negative ? -v : v;
        return p;
    }

    // Long or extreme numbers: the library's correctly rounded conversion.
    long double converted = 0;
    const auto [stop, ec] = longDoubleFromChars(start, p, converted);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range: too large is no number, too small is zero.
        valid = power + digits.significant <= 0;
        value = negative ? -0.0L : 0.0L;
        return p;
    }
    valid = ec == std::errc() && stop == p && std::isfinite(converted);
    value = converted;
    return p;
}

} // namespace

std::optional<long double> TryParseCoordinate(std::string_view t) {
    long double value = 0;
    bool valid = false;
    const char* const stop = scanNumber(t.data(), t.data() + t.size(), value, valid);
    if (!valid || stop != t.data() + t.size()) return std::nullopt;
    return value;
}

namespace {

DataLine parsePointLine(std::string_view line, TKoordinate& point);

} // namespace

DataLine ParseDataLine(std::string_view line, TKoordinate& point) {
    const DataLine d = parsePointLine(line, point);
    if (d.kind != DataLineKind::TooManyNumbers && d.kind != DataLineKind::BadNumber) return d;
    if (line.find(',') == std::string_view::npos) return d;
    // Decimal commas: the line once more with its commas as points.
    std::string dotted(line);
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    TKoordinate p;
    if (parsePointLine(dotted, p).kind != DataLineKind::Point) return d;
    point = p;
    return {DataLineKind::Point, {}};
}

bool StartsWithText(std::string_view line) {
    for (const char c : line) {
        if (c == ' ' || c == '\t' || c == '\v' || c == '\f') continue;
        return !(isDigit(c) || c == '.' || c == '-' || c == '+' || c == ',' || c == ';');
    }
    return false;
}

bool IsBarePoint(std::string_view line) {
    if (StartsWithText(line)) return false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        const bool separator =
            c == ' ' || c == '\t' || c == ',' || c == ';' || c == '+' || c == '\v' || c == '\f';
        const bool number = isDigit(c) || c == '.' || c == '-';
        if (!separator && !number && !((c == 'E' || c == 'e') && isExponentLetter(line, i)))
            return false;
    }
    TKoordinate point;
    return ParseDataLine(line, point).kind == DataLineKind::Point;
}

namespace {

DataLine parsePointLine(std::string_view line, TKoordinate& point) {
    // Every character other than digits, "." and "-" counts as a blank, except an
    // exponent letter with its sign; the tokens are the runs of the remaining
    // characters, each a piece of the line as it stands. A token is read while
    // it is found; what follows a well-formed beginning makes it malformed. The
    // numbers go straight into the point.
    std::string_view runs[3];
    bool valid[3] = {false, false, false};
    long double third = 0;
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
        long double& target = count == 0 ? point.x : count == 1 ? point.y : third;
        i = static_cast<std::size_t>(
            scanNumber(line.data() + i, line.data() + n, target, valid[count]) - line.data());
        for (std::size_t step; i < n && (step = numberChar(i)) != 0;) {
            i += step;
            valid[count] = false;
        }
        runs[count++] = line.substr(start, i - start);
    }

    if (count == 0) return {DataLineKind::Skipped, {}};
    if (count == 3) return {DataLineKind::TooManyNumbers, {}};
    // With one number only, the text before the first blank is the x token: the
    // number itself when a blank follows it, else nothing; y is then empty.
    if (count == 1) {
        const bool blankAfter = runs[0].data() + runs[0].size() < line.data() + n;
        if (blankAfter && !valid[0]) return {DataLineKind::BadNumber, runs[0]};
        return {DataLineKind::BadNumber, {}};
    }
    if (!valid[0]) return {DataLineKind::BadNumber, runs[0]};
    if (!valid[1]) return {DataLineKind::BadNumber, runs[1]};
    return {DataLineKind::Point, {}};
}

} // namespace

void ContourTextReader::line(std::string_view text) {
    ++lineNumber_;
    if (header_) {
        header_ = false;
        // A file without a heading starts with its first point.
        if (!IsBarePoint(text)) {
            if (const auto comma = text.find(','); comma != std::string_view::npos)
                result_.title = text.substr(0, comma);
            return;
        }
    }
    // The point is read into its place in the list, and taken out again when the
    // line holds none.
    auto& points = result_.points;
    // Before the first point, a line that starts with a word or a sign is a
    // header or comment line, whatever numbers it holds.
    if (points.empty() && StartsWithText(text)) return;
    // A point needs at least four bytes ("0 0" and a line end): reserving for
    // that at once spares the copies of a growing list on large files.
    if (points.capacity() == 0) points.reserve(std::min(sizeHint_ / 4 + 16, kMaxPoints + 1));
    const bool room = points.size() <= kMaxPoints;
    TKoordinate& slot = room ? points.emplace_back() : spare_;
    const DataLine d = ParseDataLine(text, slot);
    if (d.kind != DataLineKind::Point && room) points.pop_back();
    switch (d.kind) {
    case DataLineKind::Skipped:
        break;
    case DataLineKind::Point:
        if (!room) stop(ContourEnd::TooManyPoints);
        break;
    case DataLineKind::TooManyNumbers:
        stopAt(text);
        stop(ContourEnd::TooManyNumbers);
        break;
    case DataLineKind::BadNumber:
        result_.badToken = d.badToken;
        stopAt(text);
        stop(ContourEnd::BadNumber);
        break;
    }
}

void ContourTextReader::stopAt(std::string_view text) {
    // The line as a message can show it: ASCII only, trimmed, cut after 40
    // characters.
    constexpr std::size_t kShown = 40;
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::string shown;
    for (const char c : text.substr(0, kShown)) {
        const auto u = static_cast<unsigned char>(c);
        shown += u >= 0x20 && u < 0x7F ? c : c == '\t' ? ' ' : '?';
    }
    if (text.size() > kShown) shown += "\u2026";
    result_.stopLine = lineNumber_;
    result_.stopText = std::move(shown);
}

void ContourTextReader::stop(ContourEnd end) {
    result_.end = end;
    ended_ = true;
}

bool ContourTextReader::feed(std::string_view bytes) {
    if (ended_) return false;
    bool endOfText = false;
    if (const void* sub = std::memchr(bytes.data(), '\x1a', bytes.size())) {
        bytes =
            bytes.substr(0, static_cast<std::size_t>(static_cast<const char*>(sub) - bytes.data()));
        endOfText = true;
    }
    std::size_t pos = 0;
    if (pendingCr_ && !bytes.empty()) {
        pendingCr_ = false;
        if (bytes[0] == '\n') pos = 1;
    }
    // Most files end their lines with LF alone; then no line needs a search for CR.
    const bool hasCr = std::memchr(bytes.data(), '\r', bytes.size()) != nullptr;
    while (pos < bytes.size() && !ended_) {
        const char* const start = bytes.data() + pos;
        const std::size_t left = bytes.size() - pos;
        const void* lf = std::memchr(start, '\n', left);
        std::size_t length =
            lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - start) : left;
        if (const void* cr = hasCr ? std::memchr(start, '\r', length) : nullptr)
            length = static_cast<std::size_t>(static_cast<const char*>(cr) - start);
        if (length == left) {
            partial_.append(start, length); // the line goes on in the next piece
            break;
        }
        if (partial_.empty()) {
            line({start, length});
        } else {
            partial_.append(start, length);
            line(partial_);
            partial_.clear();
        }
        pos += length;
        // A CR LF pair is one line end, also when the LF comes with the next piece.
        if (bytes[pos] == '\r') {
            if (pos + 1 < bytes.size()) {
                if (bytes[pos + 1] == '\n') ++pos;
            } else {
                pendingCr_ = true;
            }
        }
        ++pos;
    }
    if (endOfText && !ended_) {
        finishText();
        ended_ = true;
    }
    return !ended_;
}

void ContourTextReader::finishText() {
    // The last line needs no line end; a file without any line still has its
    // (empty) header.
    if (!partial_.empty() || header_) line(partial_);
    partial_.clear();
}

ContourText ContourTextReader::finish() {
    if (!ended_) {
        finishText();
        ended_ = true;
    }
    return std::move(result_);
}

ContourText ReadContourText(std::string_view bytes) {
    ContourTextReader reader(bytes.size());
    reader.feed(bytes);
    return reader.finish();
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

namespace {

// Coordinates far beyond any real section would overflow the products of the
// chord corrections; such a contour is left for the evaluation to reject.
constexpr long double kCoordinateLimit = 1e1000L;

bool tooLarge(const TKoordinate& p) {
    return !(std::fabs(p.x) <= kCoordinateLimit && std::fabs(p.y) <= kCoordinateLimit);
}

// A surface that stops this far (chord fraction) before the other one's
// trailing edge is open: it is closed to the other's end (as the exact values
// close it).
constexpr long double kOpenContourGap = 0.02L;

// A segment of a blunt trailing edge's face: steeper than 2 in 1 (surfaces end
// far flatter, even a strongly aft-loaded one at about 1 in 1), and within 1 %
// of the chord of the trailing edge (`from` and behind).
bool isFace(const TKoordinate& a, const TKoordinate& b, long double from) {
    return a.x >= from && b.x >= from && std::fabs(b.y - a.y) > 2 * std::fabs(b.x - a.x);
}

// The corner at a closed contour's trailing edge `t`, between the segment that
// comes in from `in` and the one that leaves for `out`, is wider than any real
// section's trailing-edge angle: `in` is the end of a surface closed back to
// the start by a face, not a surface that runs into a sharp edge.
bool bluntWedge(const TKoordinate& in, const TKoordinate& t, const TKoordinate& out) {
    constexpr long double kMostEdgeAngle = 60; // degrees; real sections stay under 30
    const long double ax = in.x - t.x, ay = in.y - t.y, bx = out.x - t.x, by = out.y - t.y;
    const long double angle = std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 /
                              std::numbers::pi_v<long double>;
    return angle > kMostEdgeAngle;
}

// x from where a segment counts as being at the trailing edge: 1 % of the
// chord before the largest x; nothing for a contour without extent.
std::optional<long double> faceZone(const std::vector<TKoordinate>& points) {
    const auto [least, most] = std::minmax_element(
        points.begin(), points.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    const long double chord = most->x - least->x;
    if (!(chord > 0) || !std::isfinite(chord)) return std::nullopt;
    return most->x - chord / 100;
}

// A contour turned to start at its trailing edge runs over the upper surface
// first, as every file in the usual order does: one drawn from the nose over
// the upper surface and turned would run over the lower one first, and the
// quick method would measure its thickness, lift slope and neutral point
// upside down.
void upperSurfaceFirst(std::vector<TKoordinate>& points) {
    std::size_t le = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].x < points[le].x) le = i;
    if (le == 0 || le + 1 >= points.size()) return;
    long double first = 0, second = 0;
    for (std::size_t i = 0; i <= le; ++i) first += points[i].y;
    for (std::size_t i = le; i < points.size(); ++i) second += points[i].y;
    first /= static_cast<long double>(le + 1);
    second /= static_cast<long double>(points.size() - le);
    if (first < second) std::reverse(points.begin(), points.end());
}

} // namespace

bool TidyContour(std::vector<TKoordinate>& points) {
    const std::size_t n = points.size();
    if (n < 4) return false;
    const bool closed = points.front().x == points.back().x && points.front().y == points.back().y;
    // x falls from the first point: the contour starts at its trailing edge (the
    // usual order, decided without a look at every point).
    if (!closed && points[1].x < points[0].x) return false;
    // Start at the point of largest x, the trailing edge; of two there (a blunt
    // trailing edge), at the second, so that the first ends the list; and past
    // a blunt edge's face, so that it joins the end to the start.
    std::size_t te = 0;
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (points[i].x >= points[te].x) te = i;
    const auto zone = faceZone(points);
    if (te != 0 && te + 2 < n && zone && isFace(points[te], points[te + 1], *zone)) ++te;
    if (closed) {
        if (te == 0 || !(points[te].x > points.front().x ||
                         (zone && te > 1 && isFace(points[te - 1], points[te], *zone))))
            return false;
        points.pop_back();
        std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(te), points.end());
        if (points.back().x < points.front().x &&
            !(zone && isFace(points.back(), points.front(), *zone)))
            points.push_back(points.front());
        upperSurfaceFirst(points);
        return true;
    }
    // Drawn from the nose round without coming back to its first point: both
    // ends lie in the front half, the trailing edge between them.
    long double least = points.front().x;
    for (const auto& p : points) least = std::min(least, p.x);
    const long double half = (least + points[te].x) / 2;
    if (te == 0 || !(points.front().x < half && points.back().x < half)) return false;
    // A sharp trailing edge is one point of both surfaces: drawn round from the
    // nose it is passed once, so the turned contour ends at it again, as a closed
    // file does. A blunt edge's face already joins the end to the start.
    const bool blunt = zone && isFace(points[te - 1], points[te], *zone);
    std::rotate(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(te), points.end());
    if (!blunt) points.push_back(points.front());
    upperSurfaceFirst(points);
    return true;
}

bool DropTrailingEdgeFace(std::vector<TKoordinate>& points) {
    // A trailing-edge point given twice (a closing point after a contour that
    // was closed already) is one point: two points of the same x at the end
    // would stop the quick method's interpolation.
    const auto same = [](const TKoordinate& a, const TKoordinate& b) {
        return a.x == b.x && a.y == b.y;
    };
    if (points.size() >= 5 && faceZone(points)) {
        if (same(points.back(), points[points.size() - 2])) points.pop_back();
        if (same(points.front(), points[1])) points.erase(points.begin());
    }
    const std::size_t n = points.size();
    if (n < 4 || points.front().x != points.back().x || points.front().y != points.back().y)
        return false;
    const auto zone = faceZone(points);
    if (!zone) return false;
    if (!isFace(points[n - 2], points[n - 1], *zone) &&
        !(points[n - 2].x >= *zone && bluntWedge(points[n - 2], points[0], points[1])))
        return false;
    points.pop_back();
    return true;
}

std::optional<std::size_t> LeadingEdgeIndex(const std::vector<TKoordinate>& points) {
    std::size_t i = 1;
    while (i < points.size() && points[i].x < points[i - 1].x) ++i;
    if (i >= points.size()) return std::nullopt;
    return i - 1;
}

std::optional<Chord> ChordOf(const std::vector<TKoordinate>& points) {
    // A contour that does not start at its trailing edge has no chord yet.
    const auto le = LeadingEdgeIndex(points);
    if (!le || *le == 0) return std::nullopt;
    const TKoordinate& first = points.front();
    const TKoordinate& last = points.back();
    const TKoordinate lead = points[*le];
    if (tooLarge(lead) || tooLarge(first) || tooLarge(last)) return std::nullopt;
    const long double length = std::max(first.x, last.x) - lead.x;
    if (!(length > 0)) return std::nullopt;
    if (first.x - last.x > kOpenContourGap * length) return Chord{lead, first, first.x};
    if (last.x - first.x > kOpenContourGap * length) return Chord{lead, last, last.x};
    return Chord{lead, {(first.x + last.x) / 2, (first.y + last.y) / 2}, first.x};
}

bool NormaliseToChord(std::vector<TKoordinate>& points) {
    const auto chord = ChordOf(points);
    if (!chord) return false;
    const TKoordinate lead = chord->lead, trail = chord->trail;
    const long double dx = trail.x - lead.x;
    const long double dy = trail.y - lead.y;
    if (!(dx > 0)) return false;
    // Only a contour that moves needs the look at every point.
    const auto anyTooLarge = [&points] {
        return std::any_of(points.begin(), points.end(), tooLarge);
    };

    constexpr long double kTolerance = 0.25L * std::numbers::pi_v<long double> / 180;
    if (std::fabs(std::atan2(dy, dx)) > kTolerance) {
        if (anyTooLarge()) return false;
        // Drawn at an angle: turned, moved and scaled onto the chord line.
        const long double length2 = dx * dx + dy * dy;
        for (auto& p : points) {
            const long double px = p.x - lead.x;
            const long double py = p.y - lead.y;
            p.x = (px * dx + py * dy) / length2;
            p.y = (py * dx - px * dy) / length2;
        }
        return true;
    }

    // Along the x-axis: the nose point of a file in chord fractions is often a
    // little off (0, 0), by the rounding of its coordinates and because the
    // smallest x lies beside the true nose; moving it there would shift the
    // quick method's camber by that much. Only a real offset is taken out.
    const long double end = chord->end;
    const long double length = end - lead.x;
    const long double slack = length / 1000;
    const long double x0 = std::fabs(lead.x) > slack ? lead.x : 0;
    const bool offAxis =
        (lead.y > slack && trail.y > slack) || (lead.y < -slack && trail.y < -slack);
    const long double y0 = offAxis ? trail.y : 0;
    const long double scale = end - x0;
    if (!(scale > 0) || (x0 == 0 && y0 == 0 && scale == 1) || anyTooLarge()) return false;
    for (auto& p : points) {
        p.x = (p.x - x0) / scale;
        p.y = (p.y - y0) / scale;
    }
    return true;
}

} // namespace kalmora::airfoil
