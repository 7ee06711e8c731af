#include "airfoil/coordinate_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kalmora::airfoil {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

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

std::string_view trimBlanks(std::string_view s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

} // namespace

std::optional<long double> TryParseCoordinate(std::string_view t) {
    std::size_t i = 0;
    const bool negative = i < t.size() && t[i] == '-';
    if (negative) ++i;

    // Up to 19 significant digits go into an integer; the value is then
    // mantissa * 10^scale, which one multiplication or division by an exact
    // power of ten rounds correctly.
    std::uint64_t mantissa = 0;
    int significant = 0;
    long scale = 0;
    bool exact = true;
    bool anyDigit = false;
    const auto takeDigit = [&](char c, bool fraction) {
        anyDigit = true;
        const int d = c - '0';
        if (mantissa == 0 && d == 0) {
            if (fraction) --scale;
            return;
        }
        if (significant < 19) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
            ++significant;
            if (fraction) --scale;
        } else {
            if (!fraction) ++scale;
            if (d != 0) exact = false;
        }
    };
    while (i < t.size() && isDigit(t[i])) takeDigit(t[i++], false);
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) takeDigit(t[i++], true);
    }
    if (!anyDigit) return std::nullopt;

    long exponent = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        const bool negativeExponent = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        if (i == t.size() || !isDigit(t[i])) return std::nullopt;
        while (i < t.size() && isDigit(t[i])) {
            if (exponent < 100000) exponent = exponent * 10 + (t[i] - '0');
            ++i;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (i != t.size()) return std::nullopt;

    if (mantissa == 0) return negative ? -0.0L : 0.0L;
    const long power = scale + exponent;
    if (exact && power >= -kMaxExactPower && power <= kMaxExactPower) {
        const long double m = static_cast<long double>(mantissa);
        const long double v = power < 0 ? m / kPowersOfTen[static_cast<std::size_t>(-power)]
                                        : m * kPowersOfTen[static_cast<std::size_t>(power)];
        return negative ? -v : v;
    }

    // Long or extreme numbers: the library's correctly rounded conversion.
    long double value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range: too large is no number; too small is zero.
        if (power + significant > 0) return std::nullopt;
        return negative ? -0.0L : 0.0L;
    }
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

DataLine ParseDataLine(std::string_view line, std::string& s) {
    s.assign(line);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (isDigit(c) || c == '.' || c == '-') continue;
        if ((c == 'E' || c == 'e') && isExponentLetter(line, i)) {
            if (line[i + 1] == '+') ++i; // the exponent's sign stays with it
            continue;
        }
        s[i] = ' ';
    }

    DataLine result;
    const std::string_view text = trimBlanks(s);
    if (text.empty()) return result;

    const auto blank = text.find(' ');
    const std::string_view first =
        blank == std::string_view::npos ? std::string_view{} : text.substr(0, blank);
    const std::string_view rest =
        blank == std::string_view::npos ? text : trimBlanks(text.substr(blank));
    if (rest.find(' ') != std::string_view::npos) {
        result.kind = DataLineKind::TooManyNumbers;
        return result;
    }
    const auto x = TryParseCoordinate(first);
    if (!x) {
        result.kind = DataLineKind::BadNumber;
        result.badToken = first;
        return result;
    }
    const auto y = TryParseCoordinate(rest);
    if (!y) {
        result.kind = DataLineKind::BadNumber;
        result.badToken = rest;
        return result;
    }
    result.kind = DataLineKind::Point;
    result.point = {*x, *y};
    return result;
}

ContourText ReadContourText(std::string_view bytes) {
    if (const auto eof = bytes.find('\x1a'); eof != std::string_view::npos)
        bytes = bytes.substr(0, eof);

    std::size_t pos = 0;
    const auto nextLine = [&]() {
        const std::size_t start = pos;
        while (pos < bytes.size() && bytes[pos] != '\r' && bytes[pos] != '\n') ++pos;
        const std::string_view line = bytes.substr(start, pos - start);
        if (pos < bytes.size()) {
            if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n') ++pos;
            ++pos;
        }
        return line;
    };

    ContourText result;
    const std::string_view header = nextLine();
    if (const auto comma = header.find(','); comma != std::string_view::npos)
        result.title = header.substr(0, comma);

    std::string scratch;
    do {
        DataLine d = ParseDataLine(nextLine(), scratch);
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
