// Distances from a point to a segment, an open polyline and a closed outline
// (in the points' units), for the tests that compare rib outlines and sections
// with one another or with a reference worked out in the test.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace kalmora::testing {

template <class P> double distanceToSegment(P p, P a, P b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

template <class P, class Line> double distanceToPolyline(P p, const Line& line) {
    double d = 1e300;
    for (std::size_t i = 0; i + 1 < line.size(); ++i)
        d = std::min(d, distanceToSegment(p, line[i], line[i + 1]));
    return d;
}

// The closing edge from the last point back to the first counts too.
template <class P, class Line> double distanceToOutline(P p, const Line& o) {
    double d = 1e300;
    for (std::size_t i = 0; i < o.size(); ++i)
        d = std::min(d, distanceToSegment(p, o[i], o[(i + 1) % o.size()]));
    return d;
}

} // namespace kalmora::testing
