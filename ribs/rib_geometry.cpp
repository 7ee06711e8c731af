#include "ribs/rib_geometry.h"

#include "airfoil/coordinate_reader.h"
#include "airfoil/t_prof.h"
#include "calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace kalmora::ribs {

RibError::RibError(std::string pattern, std::vector<std::string> args)
    : KalmoraError(FillPattern(pattern, args)), pattern_(std::move(pattern)),
      args_(std::move(args)) {}

std::string FillPattern(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.compare(i, 2, "%s") == 0 && next < args.size()) {
            out += args[next++];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

namespace {

std::string mm(double v) {
    return FormatFixed(static_cast<long double>(v), 0, 1);
}

// Section names as the main window's rows name the ribs.
std::string sectionName(bool wing, std::size_t station, std::size_t count) {
    const std::string surface = wing ? "Flügel" : "Höhenleitwerk";
    if (station == 0) return surface + ", Wurzel";
    if (station + 1 == count) return surface + ", Endrippe";
    return surface + ", Knick" + std::to_string(station);
}

// A surface from the nose rearwards with x rising: a point that does not lie
// behind the one before (a doubled point, a wiggle at the nose) is left out, so
// that y is a function of x.
Polyline risingSurface(Polyline s) {
    Polyline out;
    for (const Point& p : s)
        if (out.empty() || p.x > out.back().x) out.push_back(p);
    return out;
}

double meanY(const Polyline& s) {
    double sum = 0;
    for (const Point& p : s) sum += p.y;
    return s.empty() ? 0 : sum / static_cast<double>(s.size());
}

// y of a surface (x rising) at x, straight between its points; beyond its ends
// the end point's y.
double yAt(const Polyline& s, double x) {
    if (s.empty()) return 0;
    if (x <= s.front().x) return s.front().y;
    if (x >= s.back().x) return s.back().y;
    const auto it =
        std::lower_bound(s.begin(), s.end(), x, [](const Point& p, double v) { return p.x < v; });
    const Point& b = *it;
    const Point& a = *(it - 1);
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

// y of an offset surface at x: the rear-most segment that spans x (the surface
// may fold back on itself round the nose, never further aft). Nothing when no
// segment spans it.
std::optional<double> yFromRear(const Polyline& s, double x) {
    for (std::size_t i = s.size(); i-- > 1;) {
        const Point& a = s[i - 1];
        const Point& b = s[i];
        const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        if (x < lo || x > hi) continue;
        if (hi - lo < 1e-12) return std::max(a.y, b.y);
        return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return std::nullopt;
}

std::vector<double> mergedStations(std::vector<double> a, const std::vector<double>& b,
                                   const std::vector<double>& extra) {
    a.insert(a.end(), b.begin(), b.end());
    for (double e : extra)
        if (e > 0 && e < 1) a.push_back(e);
    std::sort(a.begin(), a.end());
    std::vector<double> out;
    for (double v : a)
        if (out.empty() || v - out.back() > 1e-9) out.push_back(std::clamp(v, 0.0, 1.0));
    return out;
}

std::vector<double> xsOf(const Polyline& s) {
    std::vector<double> xs;
    for (const Point& p : s) xs.push_back(p.x);
    return xs;
}

Point rotate(Point p, Point about, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    const double c = std::cos(a), s = std::sin(a);
    const double dx = p.x - about.x, dy = p.y - about.y;
    // Positive washout turns the nose down: x runs rearwards, y upwards.
    return {about.x + dx * c - dy * s, about.y + dx * s + dy * c};
}

// One vertex of the outline with the depth it is to be moved inwards.
struct DepthPoint {
    Point p;
    double depth;
};

// Sheeting where it is, cap strips elsewhere, at a chord fraction seen from
// before (`before`) or after it.
double depthAt(const Sheeting& sheet, const CapStrips& caps, double f, bool before) {
    const double from = sheet.fromPercent / 100, to = sheet.toPercent / 100;
    const bool inside = sheet.thickness > 0 &&
                        (before ? (f > from && f <= to + 1e-12) : (f >= from - 1e-12 && f < to));
    const bool atNose = f <= 0 && sheet.thickness > 0 && from <= 0;
    return inside || atNose ? sheet.thickness : caps.thickness;
}

// One surface (nose to tail) with its depths; where the depth changes at a
// station the point is doubled, so the outline steps along the normal there.
std::vector<DepthPoint> surfaceDepths(const Polyline& pts, const std::vector<double>& fractions,
                                      const Sheeting& sheet, const CapStrips& caps) {
    std::vector<DepthPoint> out;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const double before = depthAt(sheet, caps, fractions[i], true);
        const double after = depthAt(sheet, caps, fractions[i], false);
        if (i > 0 && i + 1 < pts.size() && before != after) {
            out.push_back({pts[i], before});
            out.push_back({pts[i], after});
        } else {
            out.push_back({pts[i], i == 0 ? after : before});
        }
    }
    return out;
}

Point unit(Point v) {
    const double l = std::hypot(v.x, v.y);
    return l > 0 ? Point{v.x / l, v.y / l} : Point{0, 0};
}

// Moves each vertex of a closed outline (counter-clockwise, inside on the
// left) inwards by its depth, to where the two neighbouring edges moved
// parallel by that depth meet; a doubled vertex takes its edges from the
// points around it.
Polyline offsetInwards(const std::vector<DepthPoint>& pts, bool closed) {
    const std::size_t n = pts.size();
    Polyline out(n);
    const auto distinct = [&](std::size_t i, int step) -> std::optional<std::size_t> {
        std::size_t j = i;
        for (std::size_t k = 0; k < n; ++k) {
            if (step < 0) {
                if (j == 0 && !closed) return std::nullopt;
                j = j == 0 ? n - 1 : j - 1;
            } else {
                if (j + 1 == n && !closed) return std::nullopt;
                j = j + 1 == n ? 0 : j + 1;
            }
            if (std::hypot(pts[j].p.x - pts[i].p.x, pts[j].p.y - pts[i].p.y) > 1e-12) return j;
        }
        return std::nullopt;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Point p = pts[i].p;
        if (pts[i].depth == 0) {
            out[i] = p;
            continue;
        }
        const auto prev = distinct(i, -1), next = distinct(i, +1);
        std::optional<Point> n1, n2;
        if (prev) {
            const Point t = unit({p.x - pts[*prev].p.x, p.y - pts[*prev].p.y});
            n1 = Point{-t.y, t.x};
        }
        if (next) {
            const Point t = unit({pts[*next].p.x - p.x, pts[*next].p.y - p.y});
            n2 = Point{-t.y, t.x};
        }
        Point shift{0, 0};
        if (n1 && n2) {
            const double d = 1 + n1->x * n2->x + n1->y * n2->y;
            // A corner sharper than about 150 degrees keeps the bisector's length.
            const double f = d > 0.27 ? 1 / d : 1 / 0.27;
            shift = {(n1->x + n2->x) * f, (n1->y + n2->y) * f};
        } else if (n1 || n2) {
            shift = n1 ? *n1 : *n2;
        }
        out[i] = {p.x + shift.x * pts[i].depth, p.y + shift.y * pts[i].depth};
    }
    return out;
}

// The inner outline of a ruled contour: upper and lower surface from the nose
// rearwards after the sheeting and cap strips are taken off.
struct InnerSurfaces {
    Polyline upper, lower;
};

std::optional<Point> crossing(Point a, Point b, Point c, Point d) {
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double den = rx * sy - ry * sx;
    if (std::fabs(den) < 1e-15) return std::nullopt;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / den;
    const double u = ((c.x - a.x) * ry - (c.y - a.y) * rx) / den;
    if (t <= 1e-12 || t >= 1 - 1e-12 || u <= 1e-12 || u >= 1 - 1e-12) return std::nullopt;
    return Point{a.x + t * rx, a.y + t * ry};
}

// Where the inward offset of a tight curve (the nose, more curved than the
// sheeting is thick) crosses itself, the loop is cut off at the crossing. With
// `keepCount` the loop's points move onto the crossing instead, so that the
// sections of a hot-wire pair keep the same number of points. Only round the
// nose (`nose`, within the front fifth of `chord`): where the surfaces meet at
// the tail, the trailing-edge cut takes over.
Polyline withoutLoops(Polyline ring, std::size_t nose, double chord, bool keepCount) {
    constexpr std::size_t kReach = 60; // loops lie within a few points of the nose
    std::size_t i = nose > kReach ? nose - kReach : 0;
    // Each cut takes a loop away; more cuts than the points there could form
    // loops would only find the same crossing again.
    std::size_t cuts = 0;
    const std::size_t maxCuts = 4 * kReach + 4;
    while (i + 2 < ring.size() && i <= nose + kReach) {
        bool cut = false;
        for (std::size_t j = std::min(ring.size() - 2, nose + kReach); j >= i + 2; --j) {
            const auto x = crossing(ring[i], ring[i + 1], ring[j], ring[j + 1]);
            if (!x || !std::isfinite(x->x) || !std::isfinite(x->y) || x->x > chord / 5) continue;
            if (++cuts > maxCuts) return ring;
            if (keepCount) {
                for (std::size_t k = i + 1; k <= j; ++k) ring[k] = *x;
            } else {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           ring.begin() + static_cast<std::ptrdiff_t>(j) + 1);
                ring.insert(ring.begin() + static_cast<std::ptrdiff_t>(i) + 1, *x);
                nose = nose > j ? nose - (j - i - 1) : std::min(nose, i + 1);
            }
            cut = true;
            break;
        }
        // A cut may leave another loop on the same segment.
        if (!cut) ++i;
    }
    return ring;
}

InnerSurfaces innerSurfaces(const RuledContour& c, const SurfaceBuild& b, bool caps,
                            bool keepCount) {
    const CapStrips strips = caps ? b.caps : CapStrips{};
    std::vector<DepthPoint> up = surfaceDepths(c.upper, c.upperFraction, b.top, strips);
    std::vector<DepthPoint> lo = surfaceDepths(c.lower, c.lowerFraction, b.bottom, strips);
    const bool sharedNose =
        !c.upper.empty() && !c.lower.empty() &&
        std::hypot(c.upper[0].x - c.lower[0].x, c.upper[0].y - c.lower[0].y) < 1e-9;
    if (sharedNose) {
        const double d = std::max(up.front().depth, lo.front().depth);
        up.front().depth = d;
        lo.erase(lo.begin());
    }
    // Counter-clockwise: upper surface from the tail to the nose, then the lower one.
    std::vector<DepthPoint> ring(up.rbegin(), up.rend());
    const std::size_t nose = ring.size() - 1;
    ring.insert(ring.end(), lo.begin(), lo.end());
    const Polyline moved = withoutLoops(offsetInwards(ring, false), nose, c.chord, keepCount);
    // The nose: the point furthest forward (where the loops were, a crossing).
    std::size_t front = 0;
    if (keepCount) {
        front = nose;
    } else {
        for (std::size_t i = 1; i < moved.size(); ++i)
            if (moved[i].x < moved[front].x) front = i;
    }
    InnerSurfaces s;
    s.upper.assign(moved.begin(), moved.begin() + static_cast<std::ptrdiff_t>(front) + 1);
    std::reverse(s.upper.begin(), s.upper.end());
    if (sharedNose || !keepCount) {
        s.lower.assign(moved.begin() + static_cast<std::ptrdiff_t>(front), moved.end());
    } else {
        s.lower.assign(moved.begin() + static_cast<std::ptrdiff_t>(front) + 1, moved.end());
    }
    return s;
}

// The surface ahead of x (nose to x), cut at x. Its nose lies ahead of any cut.
Polyline clipRear(const Polyline& s, double x) {
    Polyline out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i].x <= x) {
            out.push_back(s[i]);
            continue;
        }
        if (i > 0 && s[i].x - s[i - 1].x > 1e-12) {
            const Point& a = s[i - 1];
            const Point& b = s[i];
            out.push_back({x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)});
        }
        break;
    }
    return out;
}

// The surface behind x: starts with the rear-most crossing of x.
Polyline clipFront(const Polyline& s, double x) {
    std::size_t i = s.size();
    while (i > 0 && s[i - 1].x >= x) --i;
    if (i == s.size()) return {};
    Polyline out;
    if (i > 0) {
        const Point& a = s[i - 1];
        const Point& b = s[i];
        if (b.x - a.x > 1e-12) out.push_back({x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)});
    }
    out.insert(out.end(), s.begin() + static_cast<std::ptrdiff_t>(i), s.end());
    return out;
}

double thicknessAt(const InnerSurfaces& s, double x) {
    const auto u = yFromRear(s.upper, x), l = yFromRear(s.lower, x);
    if (!u || !l) return -1;
    return *u - *l;
}

// Where both inner surfaces are there to measure between: behind the nose, the
// front-most point once the loops are cut off.
double bothFrom(const InnerSurfaces& s) {
    return std::max(s.upper.front().x, s.lower.front().x);
}

std::vector<double> sampleXs(const InnerSurfaces& s, double from, double to) {
    std::vector<double> xs{from, to};
    for (const Polyline* p : {&s.upper, &s.lower})
        for (const Point& q : *p)
            if (q.x > from && q.x < to) xs.push_back(q.x);
    std::sort(xs.begin(), xs.end());
    return xs;
}

// Replaces the part of a surface (nose to tail) between x0 and x1 by a notch
// down (up for the lower surface) to `bottom`.
Polyline withNotch(const Polyline& s, double x0, double x1, double bottom) {
    const double y0 = *yFromRear(s, x0), y1 = *yFromRear(s, x1);
    Polyline out;
    for (std::size_t i = 0; i < s.size() && s[i].x < x0; ++i) out.push_back(s[i]);
    out.push_back({x0, y0});
    out.push_back({x0, bottom});
    out.push_back({x1, bottom});
    out.push_back({x1, y1});
    for (const Point& p : s)
        if (p.x > x1) out.push_back(p);
    return out;
}

struct RibContext {
    const SurfaceBuild& build;
    const RibBuildData& common;
    const TrapezoidBuild& trapezoid;
};

void checkValue(bool ok, const std::string& key) {
    if (!ok) throw RibError(kBadBuildValue, {key});
}

bool finiteNonNegative(double v) {
    return std::isfinite(v) && v >= 0;
}

// A length of the build data: none is longer than a model is large.
bool buildLength(double v) {
    return finiteNonNegative(v) && v <= kMaxBuildLength;
}

void checkSurface(const SurfaceBuild& s, const std::string& name) {
    checkValue(buildLength(s.plateThickness), name + ".plate");
    checkValue(buildLength(s.leadingEdgeStock), name + ".leadingEdge");
    checkValue(buildLength(s.trailingEdgeStock), name + ".trailingEdge");
    checkValue(buildLength(s.caps.width), name + ".capStrips.width");
    checkValue(buildLength(s.caps.thickness), name + ".capStrips.thickness");
    for (const auto& [sheet, side] : {std::pair{&s.top, "top"}, std::pair{&s.bottom, "bottom"}}) {
        const std::string key = name + ".sheeting." + side;
        checkValue(buildLength(sheet->thickness), key + ".thickness");
        checkValue(finiteNonNegative(sheet->fromPercent) && sheet->fromPercent <= 100,
                   key + ".from");
        checkValue(std::isfinite(sheet->toPercent) && sheet->toPercent >= sheet->fromPercent &&
                       sheet->toPercent <= 100,
                   key + ".to");
    }
    for (std::size_t i = 0; i < s.trapezoids.size(); ++i) {
        const TrapezoidBuild& t = s.trapezoids[i];
        const std::string key = name + ".trapezoids[" + std::to_string(i) + "]";
        checkValue(buildLength(t.spacing), key + ".spacing");
        checkValue(t.count >= 0, key + ".count");
        checkValue(std::isfinite(t.washout) && std::fabs(t.washout) <= 45, key + ".washout");
        for (std::size_t k = 0; k < t.spars.size(); ++k) {
            const Spar& p = t.spars[k];
            const std::string sk = key + ".spars[" + std::to_string(k) + "]";
            checkValue(buildLength(p.rootPosition), sk + ".root");
            checkValue(buildLength(p.tipPosition), sk + ".tip");
            checkValue(buildLength(p.width) && p.width > 0, sk + ".width");
            checkValue(buildLength(p.height) && p.height > 0, sk + ".height");
        }
    }
}

const TrapezoidBuild& trapezoidBuild(const SurfaceBuild& b, std::size_t i) {
    static const TrapezoidBuild kNone;
    if (b.trapezoids.empty()) return kNone;
    return b.trapezoids[std::min(i, b.trapezoids.size() - 1)];
}

std::vector<double> sheetingStations(const SurfaceBuild& b) {
    return {b.top.fromPercent / 100, b.top.toPercent / 100, b.bottom.fromPercent / 100,
            b.bottom.toPercent / 100};
}

// Twist at each station: the washout of the trapezoids inside it, added up.
std::vector<double> stationTwists(const SurfaceBuild& b, std::size_t stations) {
    std::vector<double> out{0};
    for (std::size_t i = 0; i + 1 < stations; ++i)
        out.push_back(out.back() + trapezoidBuild(b, i).washout);
    return out;
}

void checkStations(const std::vector<Station>& st, bool wing) {
    bool ok = st.size() >= 2;
    for (std::size_t i = 0; ok && i < st.size(); ++i) {
        ok = std::fabs(st[i].span) <= kMaxPlanformLength &&
             std::fabs(st[i].sweep) <= kMaxPlanformLength && st[i].chord > 0 &&
             st[i].chord <= kMaxPlanformLength && (i == 0 || st[i].span > st[i - 1].span);
    }
    if (!ok) throw RibError(kBadStations, {wing ? "Flügel" : "Höhenleitwerk"});
}

// Somewhere the section must be thicker than what is taken off both sides;
// otherwise the inner surfaces change places and nothing is left to cut.
double roomInside(const RuledContour& c, const SurfaceBuild& b, const CapStrips& caps) {
    double room = -1e300;
    for (std::size_t i = 0; i < c.upper.size(); ++i) {
        const double f = c.upperFraction[i];
        const double taken = depthAt(b.top, caps, f, false) + depthAt(b.bottom, caps, f, false);
        room = std::max(room, c.upper[i].y - yAt(c.lower, c.upper[i].x) - taken);
    }
    return room;
}

// One rib from its ruled contour.
Rib finishRib(const RuledContour& c, const RibContext& ctx, const std::string& label, double s) {
    const SurfaceBuild& b = ctx.build;
    Rib rib;
    rib.label = label;
    rib.chord = c.chord;
    if (!(roomInside(c, b, b.caps) > ctx.common.minTrailingEdge))
        throw RibError(kSheetingTooThick, {label});
    InnerSurfaces in = innerSurfaces(c, b, true, false);

    // The leading- and trailing-edge stock is cut off; then the tail goes as far
    // forward as it must to be no thinner than the minimum.
    const double front = b.leadingEdgeStock;
    const double start = std::max(front, bothFrom(in));
    double rear = c.chord - b.trailingEdgeStock;
    if (!(rear > start)) throw RibError(kSheetingTooThick, {label});
    const double minTe = std::max(ctx.common.minTrailingEdge, 0.0);
    if (thicknessAt(in, rear) < minTe) {
        std::vector<double> xs = sampleXs(in, start, rear);
        double good = -1, bad = rear;
        for (std::size_t i = xs.size(); i-- > 0;) {
            if (thicknessAt(in, xs[i]) >= minTe) {
                good = xs[i];
                break;
            }
            bad = xs[i];
        }
        if (good < 0) throw RibError(kSheetingTooThick, {label});
        for (int k = 0; k < 60; ++k) {
            const double mid = (good + bad) / 2;
            (thicknessAt(in, mid) >= minTe ? good : bad) = mid;
        }
        rear = good;
    }
    for (double x : sampleXs(in, start, rear))
        if (thicknessAt(in, x) < 0) throw RibError(kSheetingTooThick, {label});
    in.upper = clipRear(in.upper, rear);
    in.lower = clipRear(in.lower, rear);
    if (front > 0) {
        in.upper = clipFront(in.upper, front);
        in.lower = clipFront(in.lower, front);
    }
    if (in.upper.empty() || in.lower.empty()) throw RibError(kSheetingTooThick, {label});
    rib.front = front;
    rib.rear = rear;

    // Spars: a notch from the surface, or a hole through the middle.
    std::vector<std::pair<double, double>> taken;
    for (std::size_t k = 0; k < ctx.trapezoid.spars.size(); ++k) {
        const Spar& spar = ctx.trapezoid.spars[k];
        const std::string name = std::to_string(k + 1);
        const double x0 = spar.rootPosition + s * (spar.tipPosition - spar.rootPosition);
        const double x1 = x0 + spar.width;
        if (x0 < start || x1 > rear)
            throw RibError(kSparOutside, {label, name, mm(x0), mm(x1), mm(start), mm(rear)});
        const double xm = (x0 + x1) / 2;
        const double upper = *yFromRear(in.upper, xm), lower = *yFromRear(in.lower, xm);
        double floorTop = upper, ceilBottom = lower;
        if (spar.side == SparSide::Top || spar.side == SparSide::Both) floorTop -= spar.height;
        if (spar.side == SparSide::Bottom || spar.side == SparSide::Both) ceilBottom += spar.height;
        if (spar.side == SparSide::Through) {
            const double lo = (upper + lower - spar.height) / 2, hi = lo + spar.height;
            for (double x : sampleXs(in, x0, x1))
                if (!(*yFromRear(in.upper, x) > hi && *yFromRear(in.lower, x) < lo))
                    throw RibError(kSparHoleTooBig, {label, name});
            rib.holes.push_back({{x0, lo}, {x0, hi}, {x1, hi}, {x1, lo}});
            taken.push_back({x0, x1});
            continue;
        }
        for (double x : sampleXs(in, x0, x1)) {
            const double top = floorTop < upper ? floorTop : *yFromRear(in.upper, x);
            const double bottom = ceilBottom > lower ? ceilBottom : *yFromRear(in.lower, x);
            if (!(top > bottom)) {
                // Notches that the bare section would hold: the sheeting took the room.
                const double notches = spar.side == SparSide::Both ? 2 * spar.height : spar.height;
                const double bare = yAt(c.upper, x) - yAt(c.lower, x);
                throw RibError(bare > notches ? kSheetingLeavesNoRoomForSpar : kNotchTooDeep,
                               {label, name});
            }
        }
        if (floorTop < upper) in.upper = withNotch(in.upper, x0, x1, floorTop);
        if (ceilBottom > lower) in.lower = withNotch(in.lower, x0, x1, ceilBottom);
        taken.push_back({x0, x1});
    }

    // The closed outline: upper surface from the tail to the nose, lower back.
    rib.outline.assign(in.upper.rbegin(), in.upper.rend());
    const bool sameNose = std::hypot(in.upper.front().x - in.lower.front().x,
                                     in.upper.front().y - in.lower.front().y) < 1e-9;
    rib.outline.insert(rib.outline.end(), in.lower.begin() + (sameNose ? 1 : 0), in.lower.end());
    const bool sameTail = std::hypot(in.upper.back().x - in.lower.back().x,
                                     in.upper.back().y - in.lower.back().y) < 1e-9;
    if (sameTail) rib.outline.pop_back();

    // The label where the rib is thickest away from the spars.
    double bestX = (std::max(front, start) + rear) / 2, bestH = 0;
    for (double x : sampleXs(in, std::max(front, start), rear)) {
        bool free = true;
        for (const auto& [a, z] : taken) free = free && (x < a - 2 || x > z + 2);
        const double h = thicknessAt(in, x);
        if (free && h > bestH) {
            bestH = h;
            bestX = x;
        }
    }
    const double mid = (*yFromRear(in.upper, bestX) + *yFromRear(in.lower, bestX)) / 2;
    rib.labelAt = {bestX, mid};
    rib.labelHeight = std::clamp(bestH * 0.4, 1.0, 5.0);
    return rib;
}

void twistRib(Rib& rib, double degrees, double axisPercent) {
    rib.twist = degrees;
    if (degrees == 0) return;
    const Point about{rib.chord * axisPercent / 100, 0};
    for (Point& p : rib.outline) p = rotate(p, about, degrees);
    for (Polyline& h : rib.holes)
        for (Point& p : h) p = rotate(p, about, degrees);
    rib.labelAt = rotate(rib.labelAt, about, degrees);
}

Rib mirrored(const Rib& r) {
    Rib m = r;
    m.mirrored = true;
    for (Point& p : m.outline) p.x = -p.x;
    std::reverse(m.outline.begin(), m.outline.end());
    for (Polyline& h : m.holes) {
        for (Point& p : h) p.x = -p.x;
        std::reverse(h.begin(), h.end());
    }
    m.labelAt.x = -m.labelAt.x;
    return m;
}

} // namespace

Section SectionFromContour(const Polyline& contour, std::string file) {
    std::vector<TKoordinate> pts;
    for (const Point& p : contour) pts.push_back({p.x, p.y});
    const auto nose = airfoil::LeadingEdgeIndex(pts);
    Section s;
    s.file = std::move(file);
    if (!nose) return s;
    Polyline first, second;
    for (std::size_t i = 0; i <= *nose; ++i) first.push_back(contour[*nose - i]);
    for (std::size_t i = *nose; i < contour.size(); ++i) second.push_back(contour[i]);
    if (meanY(first) < meanY(second)) std::swap(first, second);
    s.upper = risingSurface(first);
    s.lower = risingSurface(second);
    // A surface that stops short of the other is closed to its end, as the
    // contour is when it is put on its chord; the rib then ends in one point.
    if (!s.upper.empty() && !s.lower.empty()) {
        if (s.upper.back().x < s.lower.back().x) s.upper.push_back(s.lower.back());
        if (s.lower.back().x < s.upper.back().x) s.lower.push_back(s.upper.back());
    }
    return s;
}

Section LoadSection(const std::string& path, const std::string& name, FileSystem& fs) {
    try {
        TProfil2 airfoil;
        (void)airfoil.LoadCoordinates(path, fs);
        Polyline contour;
        for (const TKoordinate& p : airfoil.Points())
            contour.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
        Section s = SectionFromContour(contour, path);
        if (s.upper.size() < 2 || s.lower.size() < 2) throw AirfoilError(kNoLeadingEdge);
        return s;
    } catch (const RibError&) {
        throw;
    } catch (const KalmoraError& e) {
        throw RibError(kSectionFileUnusable, {name, path, e.what()});
    }
}

Stations CommonStations(const Section& inner, const Section& outer,
                        const std::vector<double>& extra) {
    Stations st;
    st.upper = mergedStations(xsOf(inner.upper), xsOf(outer.upper), extra);
    st.lower = mergedStations(xsOf(inner.lower), xsOf(outer.lower), extra);
    return st;
}

RuledContour RuledSection(const Section& inner, double innerChord, const Section& outer,
                          double outerChord, double s, const Stations& st) {
    RuledContour c;
    c.chord = innerChord + s * (outerChord - innerChord);
    c.upperFraction = st.upper;
    c.lowerFraction = st.lower;
    const auto surface = [&](const Polyline& a, const Polyline& b, const std::vector<double>& f) {
        Polyline out;
        out.reserve(f.size());
        for (double x : f)
            out.push_back(
                {x * c.chord, (1 - s) * innerChord * yAt(a, x) + s * outerChord * yAt(b, x)});
        return out;
    };
    c.upper = surface(inner.upper, outer.upper, st.upper);
    c.lower = surface(inner.lower, outer.lower, st.lower);
    return c;
}

namespace {

// The polyline with every point dropped that lies closer than `tolerance` to
// the line between the points kept around it (Douglas and Peucker, with a
// list of spans instead of recursion: a file may have 65 535 points).
Polyline simplified(const Polyline& s, double tolerance) {
    const std::size_t n = s.size();
    if (n < 3) return s;
    std::vector<char> keep(n, 0);
    keep.front() = keep.back() = 1;
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, n - 1}};
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        const double dx = s[b].x - s[a].x, dy = s[b].y - s[a].y;
        const double length = std::hypot(dx, dy);
        double worst = 0;
        std::size_t at = a;
        for (std::size_t i = a + 1; i < b; ++i) {
            const double px = s[i].x - s[a].x, py = s[i].y - s[a].y;
            const double d =
                length > 0 ? std::fabs(px * dy - py * dx) / length : std::hypot(px, py);
            if (!(d <= worst)) {
                worst = d;
                at = i;
            }
        }
        if (at != a && !(worst <= tolerance)) {
            keep[at] = 1;
            spans.push_back({a, at});
            spans.push_back({at, b});
        }
    }
    Polyline out;
    for (std::size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(s[i]);
    return out;
}

} // namespace

Section ResampleSection(const Section& section, double largestChord) {
    if (!(largestChord > 0)) return section;
    // On chord 1: the tolerance shrinks with the chord it is cut at.
    const double tolerance = kCutterResolution / largestChord;
    Section out = section;
    out.upper = simplified(section.upper, tolerance);
    out.lower = simplified(section.lower, tolerance);
    return out;
}

std::vector<Section> LoadSections(const SurfaceBuild& build, std::size_t count, bool wing,
                                  FileSystem& fs, double largestChord) {
    std::vector<Section> out;
    std::map<std::string, Section> loaded;
    for (std::size_t j = 0; j < count; ++j) {
        const std::string name = sectionName(wing, j, count);
        if (build.airfoils.empty()) {
            if (build.plateThickness > 0 && !wing) {
                // On chord 1; scaled to each rib's chord below, so kept apart.
                Section plate;
                plate.upper = {{0, 0.5}, {1, 0.5}};
                plate.lower = {{0, -0.5}, {1, -0.5}};
                out.push_back(plate);
                continue;
            }
            throw RibError(kNoSectionFile, {name});
        }
        const std::string& file = build.airfoils[std::min(j, build.airfoils.size() - 1)];
        if (file.empty()) throw RibError(kNoSectionFile, {name});
        auto it = loaded.find(file);
        if (it == loaded.end())
            it = loaded.emplace(file, ResampleSection(LoadSection(file, name, fs), largestChord))
                     .first;
        out.push_back(it->second);
    }
    return out;
}

std::vector<RibStation> RibStations(const std::vector<Station>& st, const SurfaceBuild& build) {
    std::vector<RibStation> out;
    if (st.empty()) return out;
    out.push_back({st[0].span, 0, 0});
    for (std::size_t i = 0; i + 1 < st.size(); ++i) {
        const TrapezoidBuild& t = trapezoidBuild(build, i);
        const double length = st[i + 1].span - st[i].span;
        double bays = 1;
        if (t.spacing > 0)
            bays = std::max(1.0, std::ceil(length / t.spacing - 1e-9));
        else if (t.count >= 2)
            bays = t.count - 1;
        if (out.size() + static_cast<std::size_t>(std::min(bays, 1e9)) > kMaxRibs) {
            // A count of 300 digits (a spacing of 1e-300 mm) says no more than this.
            const double count = static_cast<double>(out.size()) + bays;
            throw RibError(kTooManyRibs,
                           {count < 1e9 ? FormatFixed(static_cast<long double>(count), 0, 0)
                                        : std::string("> 1000000000"),
                            std::to_string(kMaxRibs)});
        }
        const int n = static_cast<int>(bays);
        for (int k = 1; k <= n; ++k) {
            const double s = static_cast<double>(k) / n;
            out.push_back(
                {k == n ? st[i + 1].span : st[i].span + s * length, static_cast<int>(i), s});
        }
    }
    return out;
}

void CheckBuildData(const RibBuildData& d) {
    checkValue(buildLength(d.ribThickness), "ribThickness");
    checkValue(buildLength(d.minTrailingEdge), "minTrailingEdge");
    checkValue(finiteNonNegative(d.twistAxisPercent) && d.twistAxisPercent <= 100, "twistAxis");
    checkSurface(d.wing, "wing");
    checkSurface(d.tail, "tail");
}

std::vector<Rib> BuildRibs(const SurfaceGeometry& g, const SurfaceBuild& build,
                           const RibBuildData& common, const std::string& prefix) {
    const bool wing = prefix == "WR";
    checkStations(g.stations, wing);
    const std::vector<RibStation> stations = RibStations(g.stations, build);
    const std::vector<double> twists = stationTwists(build, g.stations.size());
    const bool plate = build.airfoils.empty();
    std::vector<Rib> ribs;
    std::vector<Stations> grids;
    for (std::size_t i = 0; i + 1 < g.stations.size(); ++i)
        grids.push_back(CommonStations(g.sections[i], g.sections[i + 1], sheetingStations(build)));
    for (std::size_t k = 0; k < stations.size(); ++k) {
        const RibStation& rs = stations[k];
        // The root rib is the inner end of the first trapezoid.
        const auto i = static_cast<std::size_t>(rs.trapezoid);
        const Station& a = g.stations[i];
        const Station& b = g.stations[i + 1];
        RuledContour c;
        if (plate) {
            const double chord = a.chord + rs.s * (b.chord - a.chord);
            Section p;
            const double h = build.plateThickness / chord / 2;
            p.upper = {{0, h}, {1, h}};
            p.lower = {{0, -h}, {1, -h}};
            c = RuledSection(p, chord, p, chord, 0, CommonStations(p, p, sheetingStations(build)));
        } else {
            c = RuledSection(g.sections[i], a.chord, g.sections[i + 1], b.chord, rs.s, grids[i]);
        }
        const RibContext ctx{build, common, trapezoidBuild(build, i)};
        const std::string label = prefix + std::to_string(k + 1);
        Rib rib = finishRib(c, ctx, label, rs.s);
        rib.trapezoid = rs.trapezoid;
        rib.span = rs.span;
        rib.sweep = a.sweep + rs.s * (b.sweep - a.sweep);
        twistRib(rib, twists[i] + rs.s * (twists[i + 1] - twists[i]), common.twistAxisPercent);
        if (common.pairs) {
            Rib left = mirrored(rib);
            rib.label += "R";
            left.label += "L";
            ribs.push_back(std::move(rib));
            ribs.push_back(std::move(left));
        } else {
            ribs.push_back(std::move(rib));
        }
    }
    return ribs;
}

std::vector<CoreSection> CoreSections(const SurfaceGeometry& g, const SurfaceBuild& build,
                                      const RibBuildData& common, const std::string& prefix) {
    checkStations(g.stations, prefix == "WR");
    const std::vector<double> twists = stationTwists(build, g.stations.size());
    std::vector<CoreSection> out;
    const std::string surface = prefix == "WR" ? "W" : "H";
    for (std::size_t i = 0; i + 1 < g.stations.size(); ++i) {
        const Stations st =
            CommonStations(g.sections[i], g.sections[i + 1], sheetingStations(build));
        for (int end = 0; end < 2; ++end) {
            const Station& at = g.stations[i + static_cast<std::size_t>(end)];
            const RuledContour c =
                RuledSection(g.sections[i], g.stations[i].chord, g.sections[i + 1],
                             g.stations[i + 1].chord, end, st);
            CoreSection core;
            core.name = surface + std::to_string(i + 1) + (end == 0 ? "_innen" : "_aussen");
            // The same refusals as for a rib: a section thinner than its
            // sheeting would fold through itself.
            // Nor may either side's sheeting take half the section's thickness:
            // the nose would fold and the pair's sections lose their match.
            const double thickest = roomInside(c, SurfaceBuild{}, CapStrips{});
            for (const Sheeting* side : {&build.top, &build.bottom})
                if (side->thickness > 0 && !(2 * side->thickness < thickest))
                    throw RibError(kCoreSheetingTooThick, {core.name});
            if (!(roomInside(c, build, CapStrips{}) > common.minTrailingEdge))
                throw RibError(kCoreSheetingTooThick, {core.name});
            InnerSurfaces in = innerSurfaces(c, build, false, true);
            for (double x : sampleXs(in, bothFrom(in), c.chord / 2))
                if (thicknessAt(in, x) < 0) throw RibError(kCoreSheetingTooThick, {core.name});
            // Where the sheeting of both sides meets at the tail, the core keeps
            // the minimum thickness instead of folding through itself.
            for (Point& p : in.upper) {
                if (p.x < c.chord / 2) continue;
                if (const auto l = yFromRear(in.lower, p.x))
                    p.y = std::max(p.y, *l + common.minTrailingEdge);
            }
            core.points.assign(in.upper.rbegin(), in.upper.rend());
            const bool sameNose = std::hypot(in.upper.front().x - in.lower.front().x,
                                             in.upper.front().y - in.lower.front().y) < 1e-9;
            core.points.insert(core.points.end(), in.lower.begin() + (sameNose ? 1 : 0),
                               in.lower.end());
            const Point about{c.chord * common.twistAxisPercent / 100, 0};
            for (Point& p : core.points) {
                p = rotate(p, about, twists[i + static_cast<std::size_t>(end)]);
                if (common.normalisedCores) p = {p.x / c.chord, p.y / c.chord};
            }
            (void)at;
            out.push_back(std::move(core));
        }
    }
    return out;
}

} // namespace kalmora::ribs
