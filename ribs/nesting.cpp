#include "ribs/nesting.h"

#include "calc/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

namespace kalmora::ribs {

namespace {

// A side of a sheet: the one reader of typed numbers, and a size a sheet can
// have (a sheet of 1e-300 mm would be shown as "0.0" and hold nothing).
std::optional<double> number(std::string_view t) {
    const std::optional<double> v = ParseTypedDecimal(t);
    if (!v || !(*v >= kSmallestSheetSide && *v <= kLargestSheetSide)) return std::nullopt;
    return v;
}

std::string mm(double v) {
    return FormatFixed(static_cast<long double>(v), 0, 1);
}

struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    double width() const { return x1 - x0; }
    double height() const { return y1 - y0; }
};

// The rib's box, with its label when that stands beside it.
Box boxOf(const Rib& r) {
    Box b;
    const auto take = [&](Point p) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    };
    for (const Point& p : r.outline) take(p);
    if (r.labelOutside) {
        const double half = kLabelWidth * r.labelHeight * static_cast<double>(r.label.size()) / 2;
        take({r.labelAt.x - half, r.labelAt.y - r.labelHeight / 2});
        take({r.labelAt.x + half, r.labelAt.y + r.labelHeight / 2});
    }
    return b;
}

} // namespace

std::optional<Sheet> ParseSheet(std::string_view text) {
    if (text == "A4") return Sheet{297, 210};
    if (text == "A3") return Sheet{420, 297};
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h) return std::nullopt;
    return Sheet{*w, *h};
}

namespace {

// A rib (or a rib turned by 180 degrees) with its box at the origin.
struct Shape {
    std::size_t rib = 0;
    bool turned = false;
    double dx = 0, dy = 0; // where the rib's own coordinates go (after turning)
};

// One thing the shelves take: a rib alone, or two interlocked, the second
// turned by 180 degrees above the first.
struct Unit {
    std::vector<Shape> shapes;
    double width = 0, height = 0;
};

Point turnedPoint(Point p, bool turned) {
    return turned ? Point{-p.x, -p.y} : p;
}

constexpr double kSlab = 0.5; // mm, the width of the strips the envelopes are taken on

// The highest (or lowest) point of an outline over each strip [k, k + 1) *
// kSlab from x = 0, exactly: each edge at the ends of its piece in the strip.
std::vector<double> envelope(const Polyline& o, double width, bool top) {
    const std::size_t n = static_cast<std::size_t>(std::ceil(width / kSlab)) + 1;
    std::vector<double> e(n, top ? -1e300 : 1e300);
    for (std::size_t i = 0; i < o.size(); ++i) {
        const Point a = o[i], b = o[(i + 1) % o.size()];
        const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        const auto first = static_cast<std::size_t>(std::max(0.0, std::floor(lo / kSlab)));
        const auto last =
            std::min(n - 1, static_cast<std::size_t>(std::max(0.0, std::floor(hi / kSlab))));
        for (std::size_t k = first; k <= last; ++k) {
            const double x0 = std::max(lo, k * kSlab), x1 = std::min(hi, (k + 1) * kSlab);
            for (double x : {x0, x1}) {
                const double y = hi - lo > 1e-12 ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)
                                                 : (top ? std::max(a.y, b.y) : std::min(a.y, b.y));
                e[k] = top ? std::max(e[k], y) : std::min(e[k], y);
            }
        }
    }
    return e;
}

// The outline of rib `r` turned or not, moved so its box starts at the origin.
Polyline placedOutline(const Rib& r, bool turned, double& dx, double& dy) {
    Box b;
    for (const Point& p : r.outline) {
        const Point q = turnedPoint(p, turned);
        b.x0 = std::min(b.x0, q.x);
        b.y0 = std::min(b.y0, q.y);
    }
    dx = -b.x0;
    dy = -b.y0;
    Polyline out;
    for (const Point& p : r.outline) {
        const Point q = turnedPoint(p, turned);
        out.push_back({q.x + dx, q.y + dy});
    }
    return out;
}

// The two ribs interlocked: `a` upright, `b` turned above it, as low as the
// kerf allows; both ways of lining them up (left edges or right edges), the
// lower kept. Nothing when that is no lower than one on the other.
std::optional<Unit> interlocked(const Rib& a, std::size_t ia, const Rib& b, std::size_t ib,
                                const Box& boxA, const Box& boxB, double kerf) {
    // A label beside a rib is not in its outline: such ribs stay alone.
    if (a.labelOutside || b.labelOutside) return std::nullopt;
    double ax, ay, bx, by;
    const Polyline oa = placedOutline(a, false, ax, ay);
    const Polyline ob = placedOutline(b, true, bx, by);
    const double wa = boxA.width(), wb = boxB.width(), ha = boxA.height(), hb = boxB.height();
    std::optional<Unit> best;
    for (int align = 0; align < 2; ++align) {
        const double shiftA = align == 0 ? 0 : std::max(0.0, wb - wa);
        const double shiftB = align == 0 ? 0 : std::max(0.0, wa - wb);
        const double width = std::max(wa + shiftA, wb + shiftB);
        Polyline pa = oa, pb = ob;
        for (Point& p : pa) p.x += shiftA;
        for (Point& p : pb) p.x += shiftB;
        const std::vector<double> top = envelope(pa, width, true);
        const std::vector<double> bottom = envelope(pb, width, false);
        // Every strip of b at least the kerf above every strip of a within the
        // kerf beside it: then no two points are nearer than the kerf.
        const auto reach = static_cast<std::ptrdiff_t>(std::ceil(kerf / kSlab)) + 1;
        double lift = -1e300;
        const auto n = static_cast<std::ptrdiff_t>(top.size());
        for (std::ptrdiff_t i = 0; i < n; ++i) {
            if (top[static_cast<std::size_t>(i)] < -1e299) continue;
            for (std::ptrdiff_t j = std::max<std::ptrdiff_t>(0, i - reach);
                 j <= std::min(n - 1, i + reach); ++j)
                if (bottom[static_cast<std::size_t>(j)] < 1e299)
                    lift = std::max(lift, top[static_cast<std::size_t>(i)] + kerf -
                                              bottom[static_cast<std::size_t>(j)]);
        }
        if (lift < -1e299) continue;
        const double low = std::min(0.0, lift), high = std::max(ha, lift + hb);
        const double height = high - low;
        if (height >= ha + hb + kerf - 1e-9) continue;
        if (best && best->height <= height) continue;
        Unit u;
        u.width = width;
        u.height = height;
        u.shapes.push_back({ia, false, ax + shiftA, ay - low});
        u.shapes.push_back({ib, true, bx + shiftB, by + lift - low});
        best = u;
    }
    return best;
}

double area(const Polyline& o) {
    double s = 0;
    for (std::size_t i = 0, j = o.size() - 1; i < o.size(); j = i++)
        s += o[j].x * o[i].y - o[i].x * o[j].y;
    return std::fabs(s) / 2;
}

} // namespace

Layout NestRibs(const std::vector<Rib>& ribs, Sheet sheet, double kerf, double footer) {
    Layout out;
    out.sheet = sheet;
    out.kerf = kerf;
    std::vector<Box> boxes;
    for (const Rib& r : ribs) {
        const Box b = boxOf(r);
        if (b.width() + 2 * kerf > sheet.width || b.height() + 2 * kerf + footer > sheet.height)
            throw RibError(kPartTooLarge, {r.label, mm(b.width()), mm(b.height()), mm(sheet.width),
                                           mm(sheet.height), mm(kerf)});
        boxes.push_back(b);
    }
    // Tallest first, so each shelf is as high as its first part.
    std::vector<std::size_t> order(ribs.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a].height() > boxes[b].height() + 1e-9;
    });
    // Neighbours in that order, much alike, may go together: the second turned
    // by 180 degrees, its thick part over the first one's thin tail. Pairs
    // only of ribs wider than `pairWiderThan`: narrower ones may do better
    // side by side on a shelf.
    const auto unitsFor = [&](double pairWiderThan) {
        std::vector<Unit> units;
        for (std::size_t k = 0; k < order.size(); ++k) {
            const std::size_t a = order[k];
            if (k + 1 < order.size() && boxes[a].width() > pairWiderThan &&
                boxes[order[k + 1]].width() > pairWiderThan) {
                const std::size_t b = order[k + 1];
                const auto pair = interlocked(ribs[a], a, ribs[b], b, boxes[a], boxes[b], kerf);
                if (pair && pair->width + 2 * kerf <= sheet.width &&
                    pair->height + 2 * kerf + footer <= sheet.height) {
                    units.push_back(*pair);
                    ++k;
                    continue;
                }
            }
            Unit u;
            u.shapes.push_back({a, false, -boxes[a].x0, -boxes[a].y0});
            u.width = boxes[a].width();
            u.height = boxes[a].height();
            units.push_back(u);
        }
        std::stable_sort(units.begin(), units.end(),
                         [](const Unit& a, const Unit& b) { return a.height > b.height + 1e-9; });
        return units;
    };
    // First fit: each unit on the first shelf with room, on any sheet; a new
    // shelf under the last one of the first sheet with room; else a new sheet.
    // A shelf is filled from the left in columns; a unit no wider than the
    // last column and low enough goes on top of it.
    struct Shelf {
        int sheet = 0;
        double top = 0, height = 0, x = 0;
        double columnX = 0, columnWidth = 0, columnUsed = 0;
    };
    struct Place {
        int sheet = 0;
        double left = 0, base = 0;
    };
    struct Packing {
        std::vector<Unit> units;
        std::vector<Place> places;
        std::vector<double> sheetBottom; // the lowest shelf's bottom on each sheet
    };
    const auto pack = [&](std::vector<Unit> units) {
        Packing p;
        std::vector<Shelf> shelves;
        for (const Unit& u : units) {
            const auto left = [&](const Shelf& s, double x) {
                return s.sheet * (sheet.width + kSheetGap) + x;
            };
            bool done = false;
            for (Shelf& s : shelves) {
                const double base = s.top - s.height;
                if (s.columnWidth > 0 && u.width <= s.columnWidth + 1e-9 &&
                    s.columnUsed + kerf + u.height <= s.height + 1e-9) {
                    p.places.push_back({s.sheet, left(s, s.columnX), base + s.columnUsed + kerf});
                    s.columnUsed += kerf + u.height;
                    done = true;
                    break;
                }
                if (s.x + u.width + kerf <= sheet.width + 1e-9 && u.height <= s.height + 1e-9) {
                    p.places.push_back({s.sheet, left(s, s.x), base});
                    s.columnX = s.x;
                    s.columnWidth = u.width;
                    s.columnUsed = u.height;
                    s.x += u.width + kerf;
                    done = true;
                    break;
                }
            }
            if (done) continue;
            int sheetNo = -1;
            for (std::size_t k = 0; k < p.sheetBottom.size(); ++k)
                if (p.sheetBottom[k] - kerf - u.height >= kerf + footer - 1e-9) {
                    sheetNo = static_cast<int>(k);
                    break;
                }
            if (sheetNo < 0) {
                sheetNo = static_cast<int>(p.sheetBottom.size());
                p.sheetBottom.push_back(sheet.height);
            }
            auto& bottom = p.sheetBottom[static_cast<std::size_t>(sheetNo)];
            Shelf s{sheetNo, bottom - kerf, u.height, kerf + u.width + kerf,
                    kerf,    u.width,       u.height};
            bottom -= kerf + u.height;
            p.places.push_back({sheetNo, left(s, kerf), s.top - s.height});
            shelves.push_back(s);
        }
        p.units = std::move(units);
        return p;
    };
    // Every rib paired, none, or only those too wide to share a shelf with
    // another: the fewest sheets, and of those the most room left on the last.
    std::optional<Packing> best;
    double narrowest = 1e300;
    for (const Box& b : boxes) narrowest = std::min(narrowest, b.width());
    for (const double pairWiderThan : {-1.0, sheet.width - 3 * kerf - narrowest, 1e300}) {
        Packing p = pack(unitsFor(pairWiderThan));
        const auto better = [&] {
            if (!best) return true;
            if (p.sheetBottom.size() != best->sheetBottom.size())
                return p.sheetBottom.size() < best->sheetBottom.size();
            return !p.sheetBottom.empty() && p.sheetBottom.back() > best->sheetBottom.back() + 1e-9;
        };
        if (better()) best = std::move(p);
    }
    const std::vector<double>& sheetBottom = best->sheetBottom;
    std::vector<PlacedPart> placed(ribs.size());
    for (std::size_t k = 0; k < best->units.size(); ++k) {
        const Place& at = best->places[k];
        for (const Shape& s : best->units[k].shapes) {
            const Rib& r = ribs[s.rib];
            const double dx = at.left + s.dx, dy = at.base + s.dy;
            const auto move = [&](Point p) {
                const Point q = turnedPoint(p, s.turned);
                return Point{q.x + dx, q.y + dy};
            };
            PlacedPart& p = placed[s.rib];
            p.label = r.label;
            p.sheet = at.sheet;
            p.turned = s.turned;
            for (const Point& q : r.outline) p.outline.push_back(move(q));
            for (const Polyline& h : r.holes) {
                Polyline moved;
                for (const Point& q : h) moved.push_back(move(q));
                p.holes.push_back(std::move(moved));
            }
            p.labelAt = move(r.labelAt);
            p.labelHeight = r.labelHeight;
            for (const Point& q : r.leader) p.leader.push_back(move(q));
        }
    }
    out.sheets = static_cast<int>(sheetBottom.size());
    out.used.assign(sheetBottom.size(), 0);
    for (const PlacedPart& p : placed) {
        double a = area(p.outline);
        for (const Polyline& h : p.holes) a -= area(h);
        out.used[static_cast<std::size_t>(p.sheet)] += a / (sheet.width * sheet.height);
    }
    out.parts = std::move(placed);
    return out;
}

} // namespace kalmora::ribs
