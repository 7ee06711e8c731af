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

Box boxOf(const Rib& r) {
    Box b;
    for (const Point& p : r.outline) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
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

Layout NestRibs(const std::vector<Rib>& ribs, Sheet sheet, double kerf) {
    Layout out;
    out.sheet = sheet;
    out.kerf = kerf;
    std::vector<Box> boxes;
    for (const Rib& r : ribs) {
        const Box b = boxOf(r);
        if (b.width() + 2 * kerf > sheet.width || b.height() + 2 * kerf > sheet.height)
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
    int sheetNo = 0;
    double x = kerf, shelfTop = sheet.height - kerf, shelfHeight = 0;
    bool any = false;
    std::vector<PlacedPart> placed(ribs.size());
    for (std::size_t k : order) {
        const Box& b = boxes[k];
        if (x + b.width() + kerf > sheet.width) { // next shelf
            shelfTop -= shelfHeight + kerf;
            x = kerf;
            shelfHeight = 0;
        }
        if (shelfTop - b.height() < kerf) { // next sheet
            ++sheetNo;
            shelfTop = sheet.height - kerf;
            x = kerf;
            shelfHeight = 0;
        }
        const double dx = sheetNo * (sheet.width + kSheetGap) + x - b.x0;
        const double dy = shelfTop - b.height() - b.y0;
        const Rib& r = ribs[k];
        PlacedPart& p = placed[k];
        p.label = r.label;
        p.sheet = sheetNo;
        for (const Point& q : r.outline) p.outline.push_back({q.x + dx, q.y + dy});
        for (const Polyline& h : r.holes) {
            Polyline moved;
            for (const Point& q : h) moved.push_back({q.x + dx, q.y + dy});
            p.holes.push_back(std::move(moved));
        }
        p.labelAt = {r.labelAt.x + dx, r.labelAt.y + dy};
        p.labelHeight = r.labelHeight;
        x += b.width() + kerf;
        shelfHeight = std::max(shelfHeight, b.height());
        any = true;
    }
    out.sheets = any ? sheetNo + 1 : 0;
    out.parts = std::move(placed);
    return out;
}

} // namespace kalmora::ribs
