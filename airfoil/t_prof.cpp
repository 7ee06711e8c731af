#include "airfoil/t_prof.h"

#include "airfoil/coordinate_reader.h"
#include "calc/checked.h"
#include "platform/path_text.h"

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <optional>
#include <string_view>

namespace kalmora {

namespace {

// A genuine coordinate file with 65535 points is a few megabytes; reading stops
// at a size far beyond that (a device that never ends, a line without end).
constexpr std::size_t kMaxFileBytes = std::size_t{64} << 20;
constexpr const char* kFileTooLarge = "Die Profildatei ist zu groß für eine Koordinatendatei.";
// The line where reading stopped, its text and why.
constexpr const char* kStopLine = "Zeile %s (\u201e%s\u201c): %s";

[[noreturn]] void readFailed(int error) {
    if (error == ENOENT) throw FileError(kFileNotFound);
    throw FileError(std::string(kFileUnreadablePrefix) + "%s", {FileErrorText(error)});
}

// Reads the file at path piece by piece into the reader, until the reader wants
// no more or the file ends. Only a regular file is read: a pipe or a terminal
// is refused instead of blocking the window.
airfoil::ContourText readContourFile(const std::string& path, FileSystem& fs) {
    std::optional<airfoil::ContourTextReader> reader;
    const int error = ReadCapped(
        path, kMaxFileBytes, [&](std::string_view piece) { return reader->feed(piece); }, fs,
        [&](std::uint64_t size) { reader.emplace(static_cast<std::size_t>(size)); });
    if (error == EFBIG) throw FileError(kFileTooLarge);
    if (error != 0) readFailed(error);
    return reader->finish();
}

// Chord stations (1 + cos(n * 15 deg)) / 2, from the trailing edge forwards, and
// the weight of each station in the six sums.
constexpr long double StationTable[11] = {0.983L,  0.933L, 0.8536L, 0.75L,  0.6294L, 0.5L,
                                          0.3706L, 0.25L,  0.1465L, 0.067L, 0.017L};
constexpr long double ThicknessSlopeWeights[11] = {0.644L,  0, 0.2357L, 0, 0.1726L, 0,
                                                   0.1726L, 0, 0.2357L, 0, 0.6439L};
constexpr long double ZeroLiftWeights[11] = {-4.8919L, 0, -0.569L,  0, -0.2249L, 0,
                                             -0.1324L, 0, -0.0976L, 0, -0.0848L};
constexpr long double NeutralPointWeights[11] = {0.6864L,  0.1667L, 0.3333L, 0.2887L,
                                                 0.2387L,  0.3333L, 0.0601L, 0.2887L,
                                                 -0.3333L, 0.1667L, -1.8017L};
constexpr long double ZeroMomentWeights[11] = {-7.937L,  -0.2267L, -1.079L, -0.1309L, -0.421L, 0,
                                               -0.1402L, 0.1309L,  0.0318L, 0.2267L,  0.1197L};
constexpr long double IdealAngleWeights[11] = {-2.4032L, 0, -0.2357L, 0, -0.0462L, 0,
                                               0.0462L,  0, 0.2357L,  0, 2.4032L};
constexpr long double IdealLiftWeights[11] = {15.6333L, 0, 2.0944L, 0, 1.1244L, 0,
                                              1.1244L,  0, 2.0944L, 0, 15.6333L};

constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kTwoPi = 2 * std::numbers::pi_v<long double>;

// The ordinate at x on the straight line through a (trailing-edge side) and b
// (leading-edge side): product, then quotient, then sum, each step checked.
long double interpolateChecked(long double x, const TKoordinate& a, const TKoordinate& b) {
    const long double product = checked(checked(x - a.x) * checked(b.y - a.y));
    return checked(div(product, checked(b.x - a.x)) + a.y);
}

// The same, checking only the divisor and the result: with finite coordinates an
// overflow or invalid operation in any step leaves the result infinite or
// undefined, and the checked version then names the fault where it occurred.
inline long double interpolate(long double x, const TKoordinate& a, const TKoordinate& b) {
    const long double dx = b.x - a.x;
    if (dx != 0 && std::isfinite(dx)) {
        const long double y = ((x - a.x) * (b.y - a.y)) / dx + a.y;
        if (std::isfinite(y)) return y;
    }
    return interpolateChecked(x, a, b);
}

long double add(long double a, long double b) {
    return checked(a + b);
}
long double mul(long double a, long double b) {
    return checked(a * b);
}

} // namespace

LoadOutcome TProfil2::LoadCoordinates(const std::string& path, FileSystem& fs) {
    points.clear();
    title.clear();
    fileName = BytesFromPath(PathFromBytes(path).filename());

    airfoil::ContourText text = readContourFile(path, fs);
    title = std::move(text.title);
    points = std::move(text.points);
    if (points.size() > kMaxPoints && text.end != airfoil::ContourEnd::Complete) {
        points.clear();
        throw AirfoilError(kTooManyPoints);
    }
    switch (text.end) {
    case airfoil::ContourEnd::Complete:
        break;
    case airfoil::ContourEnd::TooManyNumbers:
        // The points before it would be a cut contour with believable but wrong
        // values: the line is named instead.
        throw AirfoilError(kStopLine,
                           {std::to_string(text.stopLine), text.stopText, kTooManyNumbersInLine});
    case airfoil::ContourEnd::BadNumber:
        try {
            throwFloatConversion(text.badToken);
        } catch (const ConversionError& e) {
            throw ConversionError(kStopLine,
                                  {std::to_string(text.stopLine), text.stopText, e.what()});
        }
    case airfoil::ContourEnd::TooManyPoints:
        points.clear();
        throw AirfoilError(kTooManyPoints);
    }

    if (points.empty()) throw AirfoilError(kNoCoordinates);
    airfoil::ReorderLednicer(points);
    airfoil::TidyContour(points);
    if (points.size() > kMaxPoints) {
        points.clear();
        throw AirfoilError(kTooManyPoints);
    }
    airfoil::DropTrailingEdgeFace(points);
    airfoil::NormaliseToChord(points);
    return LoadOutcome::Complete;
}

void TProfil2::SetContour(std::vector<TKoordinate> contour) {
    if (contour.size() > kMaxPoints) throw AirfoilError(kTooManyPoints);
    points = std::move(contour);
}

void TProfil2::Evaluate() {
    using Index = std::ptrdiff_t;
    const Index n = static_cast<Index>(points.size());
    const TKoordinate* const p = points.data();
    if (n < 2) throw AirfoilError(kTooFewPoints);

    // Leading edge: the end of the first run of falling x.
    Index le = 1;
    while (le < n && p[le].x < p[le - 1].x) ++le;
    if (le == n) throw AirfoilError(kNoLeadingEdge);
    --le;

    // Thickness and camber at the upper-surface points; the lower surface is
    // walked once from its trailing edge.
    long double tMax = 0, xT = 0, fMax = 0, xF = 0;
    Index j = 0;
    for (Index i = 0; i <= le; ++i) {
        while (n - 2 - j >= 0 && p[n - 2 - j].x > p[i].x) ++j;
        if (n - 2 - j < 0) throw AirfoilError(kLowerSurfaceShort);
        const long double yl = interpolate(p[i].x, p[n - 1 - j], p[n - 2 - j]);
        const long double t = checked(p[i].y - yl);
        if (t > tMax) {
            tMax = t;
            xT = p[i].x;
        }
        const long double f = add(p[i].y, yl) / 2;
        if (std::fabs(f) > std::fabs(fMax)) {
            fMax = f;
            xF = p[i].x;
        }
    }

    // Station sums; each surface is scanned once from the trailing edge.
    long double s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0;
    Index k = 0;
    j = 0;
    for (int s = 0; s < 11; ++s) {
        const long double xs = StationTable[s];
        while (k + 1 < n && xs < p[k + 1].x) ++k;
        if (k + 1 >= n) throw AirfoilError(kUpperSurfaceShort);
        const long double yu = interpolate(xs, p[k], p[k + 1]);
        while (n - 2 - j >= 0 && xs < p[n - 2 - j].x) ++j;
        if (n - 2 - j < 0) throw AirfoilError(kLowerSurfaceShort);
        const long double yl = interpolate(xs, p[n - 1 - j], p[n - 2 - j]);

        const long double z = mul(add(yu, yl), 0.5L);
        const long double h = mul(checked(yu - yl), 0.5L);
        s1 = add(s1, mul(ThicknessSlopeWeights[s], h));
        s2 = add(s2, mul(ZeroLiftWeights[s], z));
        s3 = add(s3, mul(NeutralPointWeights[s], h));
        s4 = add(s4, mul(ZeroMomentWeights[s], z));
        s5 = add(s5, mul(IdealAngleWeights[s], z));
        s6 = add(s6, mul(IdealLiftWeights[s], z));
    }

    // Everything computed: only now are the values replaced.
    const long double thickness = mul(tMax, 100);
    const long double thicknessPosition = mul(xT, 100);
    const long double camber = mul(fMax, 100);
    const long double camberPosition = mul(xF, 100);
    const long double a0 = mul(mul(s2, 2), 180) / kPi;
    const long double cm0 = mul(s4, 2);
    const long double slope = mul(add(mul(s1, 2), 1), kTwoPi);
    const long double neutralPoint = mul(mul(add(mul(s3, 2), 1), 0.25L), 100);
    const long double ideal = mul(mul(s5, 2), 180) / kPi;
    const long double idealLift = mul(s6, 2);

    maxThickness = thickness;
    maxThicknessPosition = thicknessPosition;
    maxCamber = camber;
    maxCamberPosition = camberPosition;
    zeroLiftAngle = a0;
    zeroMomentCoefficient = cm0;
    liftSlope = slope;
    profileNeutralPoint = neutralPoint;
    idealAngle = ideal;
    idealLiftCoefficient = idealLift;
}

} // namespace kalmora
