#include "ribs/rib_geometry.h"

#include "airfoil/coordinate_reader.h"
#include "airfoil/t_prof.h"
#include "calc/number_text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>

namespace kalmora::ribs {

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

// y of a surface (nose to tail, x rising but for vertical steps) just ahead of
// x (`ahead`) or just behind it: a vertical step at x counts to the side asked
// for. The rear-most segment that has x on that side; nothing when none has.
std::optional<double> ySide(const Polyline& s, double x, bool ahead) {
    for (std::size_t i = s.size(); i-- > 1;) {
        const Point& a = s[i - 1];
        const Point& b = s[i];
        if (!(b.x > a.x)) continue;
        if (ahead ? (a.x < x && x <= b.x) : (a.x <= x && x < b.x))
            return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return std::nullopt;
}

// Drops repeated points, the middle one of three on the same vertical line (a
// step that runs on, or a wall that turns back on itself and encloses nothing)
// and of three on a notch's floor.
Polyline tidy(const Polyline& s) {
    Polyline out;
    for (const Point& p : s) {
        if (!out.empty() && std::fabs(p.x - out.back().x) < 1e-9 &&
            std::fabs(p.y - out.back().y) < 1e-9)
            continue;
        if (out.size() >= 2 && ((std::fabs(p.x - out.back().x) < 1e-9 &&
                                 std::fabs(p.x - out[out.size() - 2].x) < 1e-9) ||
                                (p.y == out.back().y && p.y == out[out.size() - 2].y)))
            out.pop_back();
        if (!out.empty() && std::fabs(p.x - out.back().x) < 1e-9 &&
            std::fabs(p.y - out.back().y) < 1e-9)
            continue;
        out.push_back(p);
    }
    return out;
}

// Takes the rectangle x0..x1 beyond `floor` out of a surface (nose to tail):
// for the upper surface everything above the floor, for the lower one
// everything below it. The walls run vertically from where the surface meets
// them, on whatever side of a sheeting step that is.
Polyline cutNotch(const Polyline& s, double x0, double x1, double floor, bool upper) {
    const double y0 = ySide(s, x0, true).value_or(*yFromRear(s, x0));
    const double y1 = ySide(s, x1, false).value_or(*yFromRear(s, x1));
    std::size_t before = s.size(); // the last point ahead of the notch
    for (std::size_t k = 0; k < s.size(); ++k)
        if (s[k].x < x0) before = k;
    std::size_t after = s.size(); // the first point behind it
    for (std::size_t k = before == s.size() ? 0 : before + 1; k < s.size(); ++k)
        if (s[k].x > x1) {
            after = k;
            break;
        }
    Polyline inside{{x0, y0}};
    for (std::size_t k = before == s.size() ? 0 : before + 1; k < after; ++k)
        if (s[k].x >= x0 && s[k].x <= x1) inside.push_back(s[k]);
    inside.push_back({x1, y1});
    const double sign = upper ? 1 : -1;
    Polyline out;
    if (before != s.size())
        out.assign(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(before) + 1);
    out.push_back({x0, y0});
    for (std::size_t k = 0; k < inside.size(); ++k) {
        if (k > 0) {
            const Point& a = inside[k - 1];
            const Point& b = inside[k];
            const double da = sign * (a.y - floor), db = sign * (b.y - floor);
            if (((da > 0 && db < 0) || (da < 0 && db > 0)) && b.x > a.x)
                out.push_back({a.x + da / (da - db) * (b.x - a.x), floor});
        }
        out.push_back(
            {inside[k].x, upper ? std::min(inside[k].y, floor) : std::max(inside[k].y, floor)});
    }
    out.push_back({x1, y1});
    out.insert(out.end(), s.begin() + static_cast<std::ptrdiff_t>(after), s.end());
    return tidy(out);
}

// A surface put together from pieces: `pieces[k]` holds from `cuts[k - 1]` to
// `cuts[k]` (the first from the nose, the last to the tail), joined by
// vertical steps at the cuts.
Polyline spliced(const std::vector<Polyline>& pieces, const std::vector<double>& cuts) {
    Polyline out;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Polyline p = pieces[k];
        if (k > 0) p = clipFront(p, cuts[k - 1]);
        if (k < cuts.size()) p = clipRear(p, cuts[k]);
        out.insert(out.end(), p.begin(), p.end());
    }
    return tidy(out);
}

// A spar at its place in one rib.
struct RibNotch {
    std::string name;
    double x0 = 0, x1 = 0, height = 0;
    SparSide side = SparSide::Top;
};

struct RibContext {
    const SurfaceBuild& build;
    const RibBuildData& common;
    std::vector<RibNotch> notches;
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
        ok = std::fabs(st[i].halfSpan) <= kMaxPlanformLength &&
             std::fabs(st[i].sweep) <= kMaxPlanformLength && st[i].chord > 0 &&
             st[i].chord <= kMaxPlanformLength && (i == 0 || st[i].halfSpan > st[i - 1].halfSpan);
    }
    if (!ok) throw RibError(kBadStations, {wing ? "Flügel" : "Höhenleitwerk"});
}

// Where a sheeting end lies closer than this to a notch's wall outside the
// notch, it is taken to the wall: the sheet ends against the spar, and the rib
// keeps no tooth too thin to cut between the step and the notch.
constexpr double kThinnest = 0.2; // mm

// The inner surfaces of a rib: each surface offset by its sheeting where the
// sheeting lies (in the rib's chordwise x) and by the cap strips elsewhere, the
// two joined by a step at right angles to the chord where the sheeting ends.
InnerSurfaces ribSurfaces(const RuledContour& c, const SurfaceBuild& b,
                          const std::vector<RibNotch>& notches) {
    const double caps = b.caps.thickness;
    const auto depths = [&](const Sheeting& sheet, bool top) {
        // The cuts along the chord and the depth of each piece between them.
        std::vector<double> cuts;
        std::vector<double> depth;
        const double bare = caps;
        const double sheeted = sheet.thickness > 0 ? sheet.thickness : caps;
        const auto snap = [&](double x) {
            for (const RibNotch& n : notches) {
                const bool here =
                    n.side == SparSide::Both || n.side == (top ? SparSide::Top : SparSide::Bottom);
                if (!here) continue;
                if (x < n.x0 && n.x0 - x < kThinnest) return n.x0;
                if (x > n.x1 && x - n.x1 < kThinnest) return n.x1;
            }
            return x;
        };
        const double from = sheet.fromPercent / 100 * c.chord, to = sheet.toPercent / 100 * c.chord;
        if (sheeted == bare) return std::pair{cuts, std::vector<double>{bare}};
        if (sheet.fromPercent > 0) {
            depth.push_back(bare);
            cuts.push_back(snap(from));
        }
        depth.push_back(sheeted);
        if (sheet.toPercent < 100) {
            cuts.push_back(std::max(snap(to), cuts.empty() ? 0.0 : cuts.back()));
            depth.push_back(bare);
        }
        return std::pair{cuts, depth};
    };
    const auto [upperCuts, upperDepths] = depths(b.top, true);
    const auto [lowerCuts, lowerDepths] = depths(b.bottom, false);
    // The nose belongs to the first piece of both surfaces.
    const double noseUpper = upperDepths.front(), noseLower = lowerDepths.front();
    std::map<std::pair<double, double>, InnerSurfaces> rings;
    const auto ring = [&](double du, double dl) -> const InnerSurfaces& {
        auto it = rings.find({du, dl});
        if (it == rings.end()) {
            SurfaceBuild constant;
            constant.top = {du, 0, 100};
            constant.bottom = {dl, 0, 100};
            it = rings.emplace(std::pair{du, dl}, innerSurfaces(c, constant, false, false)).first;
        }
        return it->second;
    };
    std::vector<Polyline> upper, lower;
    for (double d : upperDepths) upper.push_back(ring(d, noseLower).upper);
    for (double d : lowerDepths) lower.push_back(ring(noseUpper, d).lower);
    InnerSurfaces s;
    s.upper = spliced(upper, upperCuts);
    s.lower = spliced(lower, lowerCuts);
    return s;
}

// A section whose end sections start at slightly different chord fractions
// gives both surfaces the same first edge: a spike of no width at the nose.
// Such spikes and repeated points are dropped from a closed outline.
Polyline withoutSpikes(Polyline o) {
    bool changed = true;
    while (changed && o.size() > 3) {
        changed = false;
        for (std::size_t i = 0; i < o.size() && o.size() > 3; ++i) {
            const Point p = o[(i + o.size() - 1) % o.size()], q = o[i], r = o[(i + 1) % o.size()];
            const double ax = p.x - q.x, ay = p.y - q.y, bx = r.x - q.x, by = r.y - q.y;
            const double la = std::hypot(ax, ay), lb = std::hypot(bx, by);
            const bool repeated = la < 1e-9;
            const bool spike = !repeated && lb >= 1e-9 &&
                               std::fabs(ax * by - ay * bx) <= 1e-9 * la * lb &&
                               ax * bx + ay * by > 0;
            if (repeated || spike) {
                o.erase(o.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                --i;
            }
        }
    }
    return o;
}

// The label: as high as the rib allows between kLabelMin and kLabelMax, its
// whole box inside the rib with a margin and clear of the notches; a rib too
// thin for kLabelMin gets it beside its tail, with a leader into the rib.
void placeLabel(Rib& rib, const InnerSurfaces& in, double from, double rear,
                const std::vector<std::pair<double, double>>& taken, std::size_t chars) {
    constexpr double kMargin = 0.6; // mm between the text's box and the cut
    std::vector<double> xs = sampleXs(in, from, rear);
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::vector<double> top(xs.size()), bottom(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        top[i] = *yFromRear(in.upper, xs[i]);
        bottom[i] = *yFromRear(in.lower, xs[i]);
    }
    // Both surfaces are straight between the stations in xs.
    const auto at = [&](const std::vector<double>& v, double x) {
        const auto it = std::lower_bound(xs.begin(), xs.end(), x);
        if (it == xs.begin()) return v.front();
        if (it == xs.end()) return v.back();
        const std::size_t k = static_cast<std::size_t>(it - xs.begin());
        const double t = xs[k] - xs[k - 1] > 0 ? (x - xs[k - 1]) / (xs[k] - xs[k - 1]) : 1;
        return v[k - 1] + t * (v[k] - v[k - 1]);
    };
    for (double h = kLabelMax; h >= kLabelMin - 1e-9; h -= 0.5) {
        const double half = kLabelWidth * h * static_cast<double>(chars) / 2;
        double bestRoom = -1, bestX = 0, bestMid = 0;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double x0 = xs[i] - half, x1 = xs[i] + half;
            if (x0 < from || x1 > rear) continue;
            bool free = true;
            for (const auto& [a, z] : taken) free = free && (x1 < a - 1 || x0 > z + 1);
            if (!free) continue;
            double up = std::min(at(top, x0), at(top, x1));
            double down = std::max(at(bottom, x0), at(bottom, x1));
            for (std::size_t k = static_cast<std::size_t>(
                     std::lower_bound(xs.begin(), xs.end(), x0) - xs.begin());
                 k < xs.size() && xs[k] <= x1; ++k) {
                up = std::min(up, top[k]);
                down = std::max(down, bottom[k]);
            }
            const double room = up - down - 2 * kMargin;
            if (room >= h && room > bestRoom) {
                bestRoom = room;
                bestX = xs[i];
                bestMid = (up + down) / 2;
            }
        }
        if (bestRoom >= 0) {
            rib.labelAt = {bestX, bestMid};
            rib.labelHeight = h;
            return;
        }
    }
    const double h = kLabelMin, half = kLabelWidth * h * static_cast<double>(chars) / 2;
    const double into = std::max(from, rear - 4);
    const double mid = (at(top, into) + at(bottom, into)) / 2;
    rib.labelHeight = h;
    rib.labelOutside = true;
    rib.labelAt = {rear + kLabelGap + half, mid};
    rib.leader = {{rear + kLabelGap - 0.5, mid}, {into, mid}};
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
Rib finishRib(const RuledContour& c, const RibContext& ctx, const std::string& label) {
    const SurfaceBuild& b = ctx.build;
    Rib rib;
    rib.label = label;
    rib.chord = c.chord;
    if (!(roomInside(c, b, b.caps) > ctx.common.minTrailingEdge))
        throw RibError(kSheetingTooThick, {label});
    InnerSurfaces in = ribSurfaces(c, b, ctx.notches);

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

    // Spars: a notch from the surface, or a hole through the middle. Every
    // depth is measured on the surface before any notch is cut, so notches
    // that overlap (the spars of both panels at a kink) do not deepen each other.
    std::vector<std::pair<double, double>> taken;
    const InnerSurfaces whole = in;
    for (const RibNotch& n : ctx.notches) {
        const double x0 = n.x0, x1 = n.x1;
        if (x0 < start || x1 > rear)
            throw RibError(kSparOutside, {label, n.name, mm(x0), mm(x1), mm(start), mm(rear)});
        const double xm = (x0 + x1) / 2;
        const double upper = *yFromRear(whole.upper, xm), lower = *yFromRear(whole.lower, xm);
        double floorTop = upper, ceilBottom = lower;
        if (n.side == SparSide::Top || n.side == SparSide::Both) floorTop -= n.height;
        if (n.side == SparSide::Bottom || n.side == SparSide::Both) ceilBottom += n.height;
        if (n.side == SparSide::Through) {
            const double lo = (upper + lower - n.height) / 2, hi = lo + n.height;
            for (double x : sampleXs(whole, x0, x1))
                if (!(*yFromRear(whole.upper, x) > hi && *yFromRear(whole.lower, x) < lo))
                    throw RibError(kSparHoleTooBig, {label, n.name});
            rib.holes.push_back({{x0, lo}, {x0, hi}, {x1, hi}, {x1, lo}});
            taken.push_back({x0, x1});
            continue;
        }
        for (double x : sampleXs(whole, x0, x1)) {
            const double top = floorTop < upper ? floorTop : *yFromRear(whole.upper, x);
            const double bottom = ceilBottom > lower ? ceilBottom : *yFromRear(whole.lower, x);
            if (!(top > bottom)) {
                // Notches that the bare section would hold: the sheeting took the room.
                const double notches = n.side == SparSide::Both ? 2 * n.height : n.height;
                const double bare = yAt(c.upper, x) - yAt(c.lower, x);
                throw RibError(bare > notches ? kSheetingLeavesNoRoomForSpar : kNotchTooDeep,
                               {label, n.name});
            }
        }
        if (floorTop < upper) in.upper = cutNotch(in.upper, x0, x1, floorTop, true);
        if (ceilBottom > lower) in.lower = cutNotch(in.lower, x0, x1, ceilBottom, false);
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
    rib.outline = withoutSpikes(std::move(rib.outline));

    placeLabel(rib, in, std::max(front, start), rear, taken,
               label.size() + (ctx.common.pairs ? 1 : 0));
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
    for (Point& p : rib.leader) p = rotate(p, about, degrees);
}

// The lowest edge of `outline` that a vertical line at x crosses: its index
// (from point i to i + 1) and the height there.
std::optional<std::pair<std::size_t, double>> lowestCrossing(const Polyline& outline, double x) {
    std::optional<std::pair<std::size_t, double>> best;
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % n];
        if (!((a.x <= x && x < b.x) || (b.x <= x && x < a.x))) continue;
        const double y = a.y + (x - a.x) * (b.y - a.y) / (b.x - a.x);
        if (!best || y < best->second) best = {{i, y}};
    }
    return best;
}

// Whether the outline's lower edge between x0 and x1 runs on without a wall
// (a notch or the sheeting's step): a foot there would close it.
bool clearForFoot(const Polyline& outline, double x0, double x1) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point& a = outline[i];
        const Point& b = outline[(i + 1) % n];
        if (std::max(a.x, b.x) < x0 || std::min(a.x, b.x) > x1) continue;
        const auto below = lowestCrossing(outline, std::clamp((a.x + b.x) / 2, x0, x1));
        if (!below) return false;
        // Only the edges of the underside (a notch's wall reaches down to it).
        if (std::min(a.y, b.y) > below->second + 0.5) continue;
        if (std::fabs(b.y - a.y) > 2 * std::fabs(b.x - a.x)) return false;
    }
    return true;
}

// One foot from the underside down to `board` between x0 and x1: the
// underside's edges between them give way to the foot's three sides.
bool addFoot(Polyline& outline, double x0, double x1, double board) {
    const auto a = lowestCrossing(outline, x0), b = lowestCrossing(outline, x1);
    if (!a || !b || a->first > b->first) return false;
    Polyline out(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(a->first) + 1);
    out.push_back({x0, a->second});
    out.push_back({x0, board});
    out.push_back({x1, board});
    out.push_back({x1, b->second});
    out.insert(out.end(), outline.begin() + static_cast<std::ptrdiff_t>(b->first) + 1,
               outline.end());
    outline = std::move(out);
    return true;
}

// The feet of every rib of a surface, down to one board line under the lowest
// of them; each foot about an eighth of the rib's length in from its ends,
// moved along where a notch or the sheeting's step is in the way.
void addJigTabs(std::vector<Rib>& ribs, const JigTabs& tabs) {
    if (tabs.height <= 0 || ribs.empty()) return;
    double lowest = std::numeric_limits<double>::infinity();
    for (const Rib& r : ribs)
        for (const Point& p : r.outline) lowest = std::min(lowest, p.y);
    const double board = lowest - tabs.height;
    for (Rib& r : ribs) {
        const auto [least, most] = std::minmax_element(r.outline.begin(), r.outline.end(),
                                                       [](Point a, Point b) { return a.x < b.x; });
        // Copied: the outline changes with the first foot.
        const double lo = least->x, hi = most->x;
        const double length = hi - lo;
        const double w = tabs.width;
        const double inset = std::max(length / 8, 1.0);
        // Front foot: from its place rearwards, then forwards; the rear one the
        // other way round; never past a quarter of the rib from its end.
        for (const bool front : {true, false}) {
            const double home = front ? lo + inset : hi - inset - w;
            bool placed = false;
            for (int k = 0; k <= 2 * static_cast<int>(length / 4) && !placed; ++k) {
                const double step = (k + 1) / 2 * ((k % 2 == 1) == front ? 1.0 : -1.0);
                const double x0 = home + step;
                if (x0 < lo + 0.5 || x0 + w > hi - 0.5) continue;
                if (std::fabs(x0 - home) > length / 4) continue;
                if (!clearForFoot(r.outline, x0 - 0.5, x0 + w + 0.5)) continue;
                placed = addFoot(r.outline, x0, x0 + w, board);
            }
            if (!placed)
                throw RibError(front ? kNoRoomForFrontJigTab : kNoRoomForRearJigTab, {r.label});
        }
    }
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
    for (Point& p : m.leader) p.x = -p.x;
    return m;
}

// Where a loop round the nose was cut off, its points all lie on the crossing;
// a hot-wire program takes such a run as a stop. The run is spread over the
// two edges meeting there, so the contour keeps its shape and its count.
void spreadRepeats(Polyline& pts) {
    const auto same = [](Point a, Point b) {
        return std::fabs(a.x - b.x) < 1e-9 && std::fabs(a.y - b.y) < 1e-9;
    };
    for (std::size_t i = 0; i + 1 < pts.size();) {
        std::size_t j = i;
        while (j + 1 < pts.size() && same(pts[j + 1], pts[i])) ++j;
        if (j == i) {
            ++i;
            continue;
        }
        const Point at = pts[i];
        const bool hasPrev = i > 0, hasNext = j + 1 < pts.size();
        const std::size_t run = j - i + 1;
        // How many of the run go onto the edge before the crossing.
        const std::size_t ahead = !hasPrev ? 0 : !hasNext ? run - 1 : (run - 1) / 2;
        const std::size_t behind = run - 1 - ahead;
        for (std::size_t k = 0; k < ahead; ++k) {
            const double t = static_cast<double>(k + 1) / static_cast<double>(ahead + 1);
            const Point& a = pts[i - 1];
            pts[i + k] = {a.x + t * (at.x - a.x), a.y + t * (at.y - a.y)};
        }
        pts[i + ahead] = at;
        for (std::size_t k = 0; k < behind; ++k) {
            const double t = static_cast<double>(k + 1) / static_cast<double>(behind + 1);
            const Point& b = pts[j + 1];
            pts[i + ahead + 1 + k] = {at.x + t * (b.x - at.x), at.y + t * (b.y - at.y)};
        }
        i = j + 1;
    }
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
    out.push_back({st[0].halfSpan, 0, 0});
    for (std::size_t i = 0; i + 1 < st.size(); ++i) {
        const TrapezoidBuild& t = trapezoidBuild(build, i);
        const double length = st[i + 1].halfSpan - st[i].halfSpan;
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
            out.push_back({k == n ? st[i + 1].halfSpan : st[i].halfSpan + s * length,
                           static_cast<int>(i), s});
        }
    }
    return out;
}

void CheckBuildData(const RibBuildData& d) {
    checkValue(buildLength(d.ribThickness), "ribThickness");
    checkValue(buildLength(d.minTrailingEdge), "minTrailingEdge");
    checkValue(finiteNonNegative(d.twistAxisPercent) && d.twistAxisPercent <= 100, "twistAxis");
    checkValue(buildLength(d.jigTabs.height), "jigTabs.height");
    checkValue(buildLength(d.jigTabs.width) && (d.jigTabs.height == 0 || d.jigTabs.width >= 1),
               "jigTabs.width");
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
        RibContext ctx{build, common, {}};
        const auto addNotches = [&](std::size_t trapezoid, double s) {
            const std::vector<Spar>& spars = trapezoidBuild(build, trapezoid).spars;
            for (std::size_t n = 0; n < spars.size(); ++n) {
                const Spar& spar = spars[n];
                RibNotch notch{std::to_string(n + 1),
                               spar.rootPosition + s * (spar.tipPosition - spar.rootPosition), 0,
                               spar.height, spar.side};
                notch.x1 = notch.x0 + spar.width;
                // The same spar carried on through the kink is cut once.
                const bool known =
                    std::any_of(ctx.notches.begin(), ctx.notches.end(), [&](const RibNotch& o) {
                        return o.side == notch.side && std::fabs(o.x0 - notch.x0) < 1e-9 &&
                               std::fabs(o.x1 - notch.x1) < 1e-9 &&
                               std::fabs(o.height - notch.height) < 1e-9;
                    });
                if (!known) ctx.notches.push_back(std::move(notch));
            }
        };
        addNotches(i, rs.s);
        // A kink rib carries the spars of the panel outboard of it as well.
        if (rs.s == 1 && i + 2 < g.stations.size()) addNotches(i + 1, 0);
        const std::string label = prefix + std::to_string(k + 1);
        Rib rib = finishRib(c, ctx, label);
        rib.trapezoid = rs.trapezoid;
        rib.span = rs.span;
        rib.sweep = a.sweep + rs.s * (b.sweep - a.sweep);
        twistRib(rib, twists[i] + rs.s * (twists[i + 1] - twists[i]), common.twistAxisPercent);
        ribs.push_back(std::move(rib));
    }
    addJigTabs(ribs, common.jigTabs);
    if (!common.pairs) return ribs;
    std::vector<Rib> both;
    both.reserve(2 * ribs.size());
    for (Rib& rib : ribs) {
        Rib left = mirrored(rib);
        rib.label += "R";
        left.label += "L";
        both.push_back(std::move(rib));
        both.push_back(std::move(left));
    }
    return both;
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
            spreadRepeats(core.points);
            const Point about{c.chord * common.twistAxisPercent / 100, 0};
            for (Point& p : core.points) {
                p = rotate(p, about, twists[i + static_cast<std::size_t>(end)]);
                if (common.normalisedCores) p = {p.x / c.chord, p.y / c.chord};
            }
            (void)at;
            core.panelLength = g.stations[i + 1].halfSpan - g.stations[i].halfSpan;
            core.sweepOffset = g.stations[i + 1].sweep - g.stations[i].sweep;
            core.washout = twists[i + 1] - twists[i];
            out.push_back(std::move(core));
        }
    }
    return out;
}

} // namespace kalmora::ribs
