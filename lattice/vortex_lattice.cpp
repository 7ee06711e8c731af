#include "lattice/vortex_lattice.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kalmora {

namespace {

struct Vec {
    double x = 0, y = 0, z = 0;
};
Vec operator-(const Vec& a, const Vec& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec operator+(const Vec& a, const Vec& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
double norm(const Vec& a) {
    return std::sqrt(dot(a, a));
}

// The wing–tail vortex core. With the tail in the wing's plane the wing's wake
// runs through the tail's lattice, and the induced velocity next to a trailing
// leg grows without bound; a core of a quarter of the wing's mean chord, r0,
// stands for the real wake's thickness and keeps the downwash at the tail
// finite and convergent. A tail at height z is away from the wake by z itself,
// so the core shrinks with it: r⁴ = r0⁴ − z⁴. The Vatistas core below turns a
// leg's 1/d² at the distance d = sqrt(s² + z²) (s spanwise) into
// 1/sqrt(d⁴ + r⁴) = 1/sqrt(s⁴ + 2 s² z² + r0⁴), which falls with the height at
// every s, so the neutral point moves aft steadily as the tail rises; from
// z = r0 up there is no core at all and the result is that of a plain lattice.
constexpr double kCoreFactor = 0.25; // r0 per wing mean chord

// One horseshoe: bound vortex from a to b (a the inboard end on the right half),
// trailing legs from a and b to infinity along x, in the trapezoid's own plane. Neighbouring strips
// share the ends of their bound vortices (the nodes), so each trailing leg is one node's.
struct Panel {
    Vec a, b;
    int nodeA = 0, nodeB = 0; // indexes of a and b among the nodes
    Vec control;
    Vec normal{0, 0, 1}; // of its trapezoid's plane, upwards (right half)
    double core = 0;     // radius of its vortex core as the other surface feels it
    int surface = 0;     // 0 wing, 1 tail
};

// A trailing leg's start: a bound vortex end, with the surface it belongs to.
struct Node {
    Vec at;
    int surface = 0;
};

// Velocity at p of a straight vortex segment from a to b of unit strength (its
// vertical part is what a flat lattice needs). core > 0 smooths the segment
// with a Vatistas (n = 2) core: the 1/h² of the distance h from the line
// becomes 1/sqrt(h⁴ + core⁴).
//
// The point's offsets from the segment's ends, r1 = p - a and r2 = p - b, and
// their lengths are given: they belong to the ends (the nodes), shared by
// neighbouring segments and by the trailing legs from the same ends.
Vec segmentV(const Vec& r0, const Vec& r1, const Vec& r2, double n1, double n2, double core) {
    const Vec c = cross(r1, r2);
    if (n1 == 0 || n2 == 0) return {};
    const double c2 = dot(c, c);
    const double l2 = dot(r0, r0);
    const double den = core > 0 ? std::sqrt(c2 * c2 + core * core * core * core * l2 * l2) : c2;
    if (den <= 1e-30 * l2 * l2) return {}; // on the line itself: no self-induction
    const double k = (dot(r0, r1) / n1 - dot(r0, r2) / n2) / den;
    constexpr double f = 4 * std::numbers::pi;
    return {c.x * k / f, c.y * k / f, c.z * k / f};
}

// Velocity at p of a vortex line from a to +∞ along x, unit strength; r = p - a
// and its length nr given.
Vec legV(const Vec& r, double nr, double core) {
    // e × r with e = (1, 0, 0)
    const Vec c{0, -r.z, r.y};
    const double h2 = r.y * r.y + r.z * r.z;
    const double den = core > 0 ? std::sqrt(h2 * h2 + core * core * core * core) : h2;
    if (den <= 1e-30 || nr == 0) return {};
    const double f = 1 + r.x / nr, d = den * 4 * std::numbers::pi;
    return {0, c.y * f / d, c.z * f / d};
}

double surfaceHalfArea(const LatticeSurface& s) {
    double area = 0;
    for (std::size_t i = 0; i + 1 < s.ribs.size(); ++i)
        area += (s.ribs[i].chord + s.ribs[i + 1].chord) / 2 * (s.ribs[i + 1].y - s.ribs[i].y);
    return area;
}

void checkSurface(const LatticeSurface& s) {
    if (s.ribs.size() < 2) throw LatticeError(kLatticeZeroSpan);
    for (const LatticeRib& r : s.ribs) {
        if (!std::isfinite(r.y) || !std::isfinite(r.chord) || !std::isfinite(r.sweep) ||
            !std::isfinite(r.dihedral))
            throw LatticeError(kLatticeUnsolvable);
        if (r.chord < 0) throw LatticeError(kLatticeNegativeChord);
    }
    for (std::size_t i = 0; i + 1 < s.ribs.size(); ++i) {
        if (!(s.ribs[i + 1].y > s.ribs[i].y)) throw LatticeError(kLatticeZeroSpan);
        if (s.ribs[i].chord + s.ribs[i + 1].chord <= 0) throw LatticeError(kLatticeNoArea);
    }
    if (!std::isfinite(surfaceHalfArea(s))) throw LatticeError(kLatticeUnsolvable);
}

// Leading edge and chord at span position y (inside the surface).
struct Section {
    double le, chord;
};
Section sectionAt(const LatticeSurface& s, double y) {
    std::size_t i = 0;
    while (i + 2 < s.ribs.size() && y > s.ribs[i + 1].y) ++i;
    const LatticeRib &r0 = s.ribs[i], &r1 = s.ribs[i + 1];
    const double t = std::clamp((y - r0.y) / (r1.y - r0.y), 0.0, 1.0);
    return {s.xOffset + r0.sweep + t * (r1.sweep - r0.sweep), r0.chord + t * (r1.chord - r0.chord)};
}

bool isFlat(const LatticeSurface& s) {
    for (const LatticeRib& r : s.ribs)
        if (r.dihedral != 0) return false;
    return true;
}

// Where a point at span position y (along the panels) lies seen from the front:
// its distance from the symmetry plane and its height above the root, each
// trapezoid rising at its dihedral from the rib inboard of it.
struct Front {
    double y, z;
};
Front frontAt(const LatticeSurface& s, double y) {
    if (isFlat(s)) return {y, 0};
    Front f{s.ribs.front().y, 0};
    for (std::size_t i = 0; i + 1 < s.ribs.size(); ++i) {
        const LatticeRib &r0 = s.ribs[i], &r1 = s.ribs[i + 1];
        const double g = r1.dihedral * std::numbers::pi / 180;
        const double d = (i + 2 < s.ribs.size() ? std::min(y, r1.y) : y) - r0.y;
        f.y += d * std::cos(g);
        f.z += d * std::sin(g);
        if (y <= r1.y) break;
    }
    return f;
}

// The upward normal of the trapezoid that holds span position y (right half).
Vec normalAt(const LatticeSurface& s, double y) {
    std::size_t i = 0;
    while (i + 2 < s.ribs.size() && y > s.ribs[i + 1].y) ++i;
    const double g = s.ribs[i + 1].dihedral * std::numbers::pi / 180;
    if (g == 0) return {0, 0, 1};
    return {0, -std::sin(g), std::cos(g)};
}

// Wing and tail must not cover each other in plan view: between two span
// stations where either outline bends, the gap between them is linear, so
// testing the stations, the points where a gap closes and the midpoints
// between finds every overlap.
void checkOverlap(const LatticeSurface& wing, const LatticeSurface& tail) {
    const double reach = std::min(wing.ribs.back().y, tail.ribs.back().y);
    std::vector<double> ys{0, reach};
    for (const auto* s : {&wing, &tail})
        for (const LatticeRib& r : s->ribs)
            if (r.y < reach) ys.push_back(r.y);
    std::sort(ys.begin(), ys.end());
    const double scale =
        std::max({wing.ribs.back().y, tail.ribs.back().y, tail.xOffset, 1.0}) * 1e-9;
    // Gaps: tail leading edge behind the wing's trailing edge (g1 > 0), or the
    // tail's trailing edge ahead of the wing's leading edge (g2 > 0).
    const auto gaps = [&](double y) {
        const Section w = sectionAt(wing, y), t = sectionAt(tail, y);
        return std::pair{t.le - (w.le + w.chord), w.le - (t.le + t.chord)};
    };
    const auto overlaps = [&](double y) {
        const auto [g1, g2] = gaps(y);
        return g1 < -scale && g2 < -scale;
    };
    for (std::size_t i = 0; i + 1 < ys.size(); ++i) {
        const double y0 = ys[i], y1 = ys[i + 1];
        std::vector<double> pts{y0, y1, (y0 + y1) / 2};
        if (y1 > y0) {
            const auto [a1, a2] = gaps(y0);
            const auto [b1, b2] = gaps(y1);
            for (const auto& [ga, gb] : {std::pair{a1, b1}, std::pair{a2, b2}})
                if ((ga < 0) != (gb < 0) && ga != gb) {
                    const double y = y0 + (y1 - y0) * ga / (ga - gb);
                    pts.push_back(y);
                    pts.push_back((y0 + y) / 2);
                    pts.push_back((y + y1) / 2);
                }
        }
        for (double y : pts)
            if (overlaps(y)) throw LatticeError(kLatticeOverlap);
    }
}

// Spanwise layout. A surface is divided into runs between the places where its
// outline bends: the root (when the outline meets its mirror image at an angle,
// as on any swept or tapered wing), every kink whose leading or trailing edge
// changes direction, and the tip. The lift changes fastest at those places, so
// the strips of each run are spaced by a cosine law that crowds them towards
// both ends; only a root where the outline runs straight across the symmetry
// plane (a rectangular wing) gets a sine law that crowds towards the outer end
// alone. A rib on a straight outline (a trapezoid split in two identical ones)
// is no break: the layout, and so the result, is the same as without it.
struct Run {
    double y0, y1;   // span stations of its ends
    bool crowdInner; // crowded towards y0 too, not only towards y1
};

// A rib lies on a straight outline when its leading and trailing edge are within
// a tenth of a millimetre per metre of the lines between its neighbours: the
// accuracy of a drawing, and well above the rounding of the stored inputs.
constexpr double kStraight = 1e-4;

bool bends(const LatticeRib& before, const LatticeRib& at, const LatticeRib& after) {
    const double t = (at.y - before.y) / (after.y - before.y);
    const double le = before.sweep + t * (after.sweep - before.sweep);
    const double te = le + before.chord + t * (after.chord - before.chord);
    const double tolerance = kStraight * (after.y - before.y);
    // A change of dihedral is a bend seen from the front.
    return std::abs(at.sweep - le) > tolerance || std::abs(at.sweep + at.chord - te) > tolerance ||
           at.dihedral != after.dihedral;
}

std::vector<Run> runsOf(const LatticeSurface& s) {
    std::vector<std::size_t> breaks{0};
    for (std::size_t i = 1; i + 1 < s.ribs.size(); ++i)
        if (bends(s.ribs[breaks.back()], s.ribs[i], s.ribs[i + 1])) breaks.push_back(i);
    breaks.push_back(s.ribs.size() - 1);
    // The root bends when the first run and its mirror image meet at an angle.
    const LatticeRib& end = s.ribs[breaks[1]];
    // A surface with dihedral meets its mirror image at an angle too.
    const LatticeRib mirror{-end.y, end.chord, end.sweep, -end.dihedral};
    std::vector<Run> out;
    for (std::size_t k = 0; k + 1 < breaks.size(); ++k)
        out.push_back({s.ribs[breaks[k]].y, s.ribs[breaks[k + 1]].y,
                       k > 0 || bends(mirror, s.ribs.front(), end)});
    return out;
}

// Position (0 … 1 along the run) of station k of n, and the angle of the
// cosine law at a position.
double unitStation(bool crowdInner, double k, int n) {
    const double phi = std::numbers::pi * k / n;
    return crowdInner ? (1 - std::cos(phi)) / 2 : std::sin(phi / 2);
}
double unitAngle(bool crowdInner, double t) {
    return crowdInner ? std::acos(std::clamp(1 - 2 * t, -1.0, 1.0))
                      : 2 * std::asin(std::clamp(t, 0.0, 1.0));
}

// The surface's own stations: each run gets strips in proportion to its span,
// at least two.
std::vector<double> ownStations(const std::vector<Run>& runs, int count) {
    const double half = runs.back().y1 - runs.front().y0;
    std::vector<double> out{runs.front().y0};
    for (const Run& r : runs) {
        const int n = std::max(2, static_cast<int>(std::lround(count * (r.y1 - r.y0) / half)));
        for (int k = 1; k < n; ++k)
            out.push_back(r.y0 + unitStation(r.crowdInner, k, n) * (r.y1 - r.y0));
        out.push_back(r.y1);
    }
    return out;
}

struct Strip {
    double ya, yb, ym;
};

// Strips between the stations. A strip's control point sits at the middle
// angle of its run's cosine law rather than at the middle of the strip, which
// makes the lattice converge much faster.
std::vector<Strip> strips(const std::vector<Run>& runs, const std::vector<double>& stations) {
    std::vector<Strip> out;
    std::size_t i = 0;
    for (std::size_t k = 0; k + 1 < stations.size(); ++k) {
        const double ya = stations[k], yb = stations[k + 1];
        while (i + 1 < runs.size() && ya >= runs[i].y1) ++i;
        const Run& r = runs[i];
        const double w = r.y1 - r.y0;
        const double phi =
            (unitAngle(r.crowdInner, (ya - r.y0) / w) + unitAngle(r.crowdInner, (yb - r.y0) / w)) /
            2;
        const double t = r.crowdInner ? (1 - std::cos(phi)) / 2 : std::sin(phi / 2);
        out.push_back({ya, yb, r.y0 + t * w});
    }
    return out;
}

void addPanels(std::vector<Panel>& panels, std::vector<Node>& nodes, const LatticeSurface& s,
               const std::vector<Run>& runs, int surface, const std::vector<double>& stations,
               int chordwise, double core) {
    const double z = s.zOffset;
    // The nodes of station k are first + k * chordwise + c, c = 0 ... chordwise - 1.
    const int first = static_cast<int>(nodes.size());
    for (double y : stations) {
        const Section sec = sectionAt(s, y);
        const Front f = frontAt(s, y);
        for (int c = 0; c < chordwise; ++c) {
            const double quarter = (c + 0.25) / chordwise;
            nodes.push_back({{sec.le + quarter * sec.chord, f.y, z + f.z}, surface});
        }
    }
    int k = 0;
    for (const Strip& st : strips(runs, stations)) {
        const Section sm = sectionAt(s, st.ym);
        const Front fm = frontAt(s, st.ym);
        const Vec normal = normalAt(s, st.ym);
        for (int c = 0; c < chordwise; ++c) {
            const double threeQuarter = (c + 0.75) / chordwise;
            Panel p;
            p.nodeA = first + k * chordwise + c;
            p.nodeB = p.nodeA + chordwise;
            p.a = nodes[std::size_t(p.nodeA)].at;
            p.b = nodes[std::size_t(p.nodeB)].at;
            p.control = {sm.le + threeQuarter * sm.chord, fm.y, z + fm.z};
            p.normal = normal;
            p.core = core;
            p.surface = surface;
            panels.push_back(p);
        }
        ++k;
    }
}

double meanChord(const LatticeSurface& s) {
    double c2 = 0;
    for (std::size_t i = 0; i + 1 < s.ribs.size(); ++i) {
        const double c0 = s.ribs[i].chord, c1 = s.ribs[i + 1].chord;
        c2 += (s.ribs[i + 1].y - s.ribs[i].y) * (c0 * c0 + c0 * c1 + c1 * c1) / 3;
    }
    return c2 / surfaceHalfArea(s);
}

// Radius of the vortex cores through which wing and tail feel each other.
double coreRadius(const LatticeSurface& wing, const LatticeSurface& tail) {
    const double r0 = kCoreFactor * meanChord(wing);
    const double h = tail.zOffset - wing.zOffset;
    return std::sqrt(std::sqrt(std::max(0.0, r0 * r0 * r0 * r0 - h * h * h * h)));
}

Vec mirrored(const Vec& v) {
    return {v.x, -v.y, v.z};
}

} // namespace

LatticeSurface MakeLatticeSurface(const SurfacePlanform& planform, double xOffset, double zOffset) {
    LatticeSurface s;
    s.xOffset = xOffset;
    s.zOffset = zOffset;
    for (const Station& st : planform.stations)
        s.ribs.push_back({st.halfSpan, st.chord, st.sweep, st.dihedral});
    return s;
}

LatticeSolution SolveLattice(const LatticeSurface& wing, const LatticeSurface* tail,
                             const LatticeDensity& density) {
    checkSurface(wing);
    if (tail) {
        checkSurface(*tail);
        checkOverlap(wing, *tail);
    }
    if (density.spanwiseWing < 1 || density.spanwiseTail < 1 || density.chordwise < 1)
        throw LatticeError(kLatticeUnsolvable);

    std::vector<Panel> panels;
    std::vector<Node> nodes;
    const double core = tail ? coreRadius(wing, *tail) : 0;
    const std::vector<Run> wingRuns = runsOf(wing);
    const std::vector<double> wingStations = ownStations(wingRuns, density.spanwiseWing);
    addPanels(panels, nodes, wing, wingRuns, 0, wingStations, density.chordwise, core);
    // The tail has a layout of its own, as regular as the wing's: the wing's
    // trailing legs may pass close to its control points, which the core (in the
    // wing's plane) or the height (above it) keeps finite.
    if (tail) {
        const std::vector<Run> tailRuns = runsOf(*tail);
        addPanels(panels, nodes, *tail, tailRuns, 1, ownStations(tailRuns, density.spanwiseTail),
                  density.chordwise, core);
    }
    const auto n = static_cast<Eigen::Index>(panels.size());

    // Normal velocity at every control point from every horseshoe and its mirror
    // image. A surface's own lattice is exact; the other surface's vortices act
    // through their core (none when the tail is high enough). Horseshoe
    // ∞ → a → b → ∞: bound segment, leg from b, minus leg from a; the mirror
    // image runs ∞ → b' → a' → ∞. The legs are worked out once per node for each
    // control point.
    Eigen::MatrixXd influence(n, n);
    // Per panel: its bound vortex and that of its mirror image (b' to a').
    std::vector<Vec> bound(panels.size()), boundMirrored(panels.size());
    for (std::size_t j = 0; j < panels.size(); ++j) {
        bound[j] = panels[j].b - panels[j].a;
        boundMirrored[j] = mirrored(panels[j].a) - mirrored(panels[j].b);
    }
    // Per node, for the current control point: its offset and distance from
    // the node and from the node's mirror image, and the legs from both.
    const std::size_t nodeCount = nodes.size();
    std::vector<Vec> offset(nodeCount), offsetMirrored(nodeCount);
    std::vector<double> distance(nodeCount), distanceMirrored(nodeCount);
    std::vector<Vec> leg(nodeCount), legMirrored(nodeCount);
    for (Eigen::Index i = 0; i < n; ++i) {
        const Panel& dst = panels[std::size_t(i)];
        for (std::size_t k = 0; k < nodeCount; ++k) {
            const double c = nodes[k].surface == dst.surface ? 0.0 : core;
            offset[k] = dst.control - nodes[k].at;
            offsetMirrored[k] = dst.control - mirrored(nodes[k].at);
            distance[k] = norm(offset[k]);
            distanceMirrored[k] = norm(offsetMirrored[k]);
            leg[k] = legV(offset[k], distance[k], c);
            legMirrored[k] = legV(offsetMirrored[k], distanceMirrored[k], c);
        }
        // A panel in the wing's plane needs the vertical velocity alone.
        const bool level = dst.normal.x == 0 && dst.normal.y == 0 && dst.normal.z == 1;
        for (Eigen::Index j = 0; j < n; ++j) {
            const Panel& src = panels[std::size_t(j)];
            const double c = dst.surface == src.surface ? 0.0 : src.core;
            const std::size_t a = std::size_t(src.nodeA), b = std::size_t(src.nodeB);
            const Vec own =
                segmentV(bound[std::size_t(j)], offset[a], offset[b], distance[a], distance[b], c) +
                leg[b] - leg[a];
            const Vec image =
                segmentV(boundMirrored[std::size_t(j)], offsetMirrored[b], offsetMirrored[a],
                         distanceMirrored[b], distanceMirrored[a], c) +
                legMirrored[a] - legMirrored[b];
            const Vec v = own + image;
            influence(i, j) = level ? v.z : dot(dst.normal, v);
        }
    }
    // Flow tangency at a unit angle of attack (small-angle form, unit speed: the
    // onset flow (1, 0, 1) against each panel's normal), decomposed in place. A pivot vanishing
    // against the largest means the lattice has no unique solution.
    const Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXd>> lu(influence);
    const Eigen::VectorXd pivots = lu.matrixLU().diagonal().cwiseAbs();
    if (!(pivots.minCoeff() > 1e-14 * pivots.maxCoeff())) throw LatticeError(kLatticeUnsolvable);
    Eigen::VectorXd onset(n);
    for (Eigen::Index i = 0; i < n; ++i) onset(i) = -panels[std::size_t(i)].normal.z;
    const Eigen::VectorXd gamma = lu.solve(onset);

    // Kutta–Joukowski on each bound vortex: lift Γ·Δy (Δy seen from the front)
    // acting at its midpoint; the side forces of the two halves cancel.
    double lift = 0, moment = 0;
    for (Eigen::Index j = 0; j < n; ++j) {
        const Panel& p = panels[std::size_t(j)];
        const double l = gamma(j) * (p.b.y - p.a.y);
        lift += l;
        moment += l * (p.a.x + p.b.x) / 2;
    }

    // The wing's mean aerodynamic chord and the quarter point on it; c² and c·x
    // are quadratic along each trapezoid, so Simpson's rule is exact.
    double c2 = 0, cx = 0;
    for (std::size_t i = 0; i + 1 < wing.ribs.size(); ++i) {
        const double y0 = wing.ribs[i].y, y1 = wing.ribs[i + 1].y;
        const Section s0 = sectionAt(wing, y0), s1 = sectionAt(wing, y1);
        const Section sm{(s0.le + s1.le) / 2, (s0.chord + s1.chord) / 2};
        const auto simpson = [&](auto f) { return (y1 - y0) / 6 * (f(s0) + 4 * f(sm) + f(s1)); };
        c2 += simpson([](const Section& s) { return s.chord * s.chord; });
        cx += simpson([](const Section& s) { return s.chord * (s.le + s.chord / 4); });
    }
    const double halfArea = surfaceHalfArea(wing);

    LatticeSolution r;
    r.panels = static_cast<int>(2 * n);
    r.referenceChord = c2 / halfArea;
    r.referencePoint = cx / halfArea;
    r.liftSlope = 2 * lift / halfArea;
    r.neutralPoint = moment / lift;
    r.momentSlope = -2 * (moment - lift * r.referencePoint) / (halfArea * r.referenceChord);
    for (double v :
         {r.referenceChord, r.referencePoint, r.liftSlope, r.neutralPoint, r.momentSlope})
        if (!std::isfinite(v)) throw LatticeError(kLatticeUnsolvable);
    if (!(r.liftSlope > 0)) throw LatticeError(kLatticeUnsolvable);
    return r;
}

} // namespace kalmora
