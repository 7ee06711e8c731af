// Any bytes as an airfoil coordinate file: reading, the layout and chord
// corrections, the evaluation and the exact values never crash, never leave a
// non-finite coordinate, and fail only with the program's own errors.
#include "airfoil/coordinate_reader.h"
#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "calc/errors.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// Takes the input through the reader twice, whole and in two pieces, and requires both results to
// agree. A copy of the points then goes through the four corrections in place and on to two
// separate evaluations. A broken rule ends in abort, while a KalmoraError from an evaluation
// counts as a normal refusal.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalmora;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    airfoil::ContourText text = airfoil::ReadContourText(bytes);
    // One point beyond kMaxPoints is allowed here; a contour still that long after the corrections
    // stops before SetContour.
    if (text.points.size() > kMaxPoints + 1) std::abort();
    for (const auto& p : text.points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
    if (text.end == airfoil::ContourEnd::BadNumber &&
        bytes.find(text.badToken) == std::string_view::npos)
        std::abort();

    // Fed in two pieces, split anywhere, the text reads the same.
    if (size > 1) {
        // The remainder keeps the split below size, so the second piece is never empty, though the
        // first may be: a first byte of 200 in 64 bytes splits at 8.
        const std::size_t split = data[0] % size;
        airfoil::ContourTextReader reader;
        if (reader.feed(bytes.substr(0, split))) reader.feed(bytes.substr(split));
        const airfoil::ContourText pieces = reader.finish();
        if (pieces.end != text.end || pieces.title != text.title ||
            pieces.badToken != text.badToken || pieces.points.size() != text.points.size() ||
            pieces.stopLine != text.stopLine || pieces.stopText != text.stopText)
            std::abort();
        // The sizes were compared above, so one index serves both lists.
        for (std::size_t i = 0; i < text.points.size(); ++i)
            if (pieces.points[i].x != text.points[i].x || pieces.points[i].y != text.points[i].y)
                std::abort();
    }

    auto points = text.points;
    airfoil::ReorderLednicer(points);
    airfoil::TidyContour(points);
    airfoil::DropTrailingEdgeFace(points);
    airfoil::NormaliseToChord(points);
    for (const auto& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();

    if (points.size() > kMaxPoints) return 0;
    TProfil2 airfoil;
    airfoil.SetContour(points);
    try {
        airfoil.Evaluate();
        if (!std::isfinite(airfoil.zeroLiftAngle) || !std::isfinite(airfoil.zeroMomentCoefficient))
            std::abort();
    } catch (const KalmoraError&) {
    }
    // A try of its own, so that a refusal by Evaluate does not skip the exact values.
    try {
        const airfoil::ThinAirfoil exact = airfoil::EvaluateThinAirfoil(points);
        if (!std::isfinite(exact.zeroLiftAngle) || !std::isfinite(exact.zeroMomentCoefficient))
            std::abort();
        for (const auto& p : exact.contour)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) std::abort();
    } catch (const KalmoraError&) {
    }
    return 0;
}
