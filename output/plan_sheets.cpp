/*
 * Splits a plan drawn at 1:1 over overlapping sheets of paper and draws them with marks and
 * footers. ComputeTiling lays a grid over the plan's extent for both orientations and keeps the
 * one with fewer sheets; given the items, it also marks which sheets show any of them. The Tiling
 * then carries page and window sizes, origin and printed flags to the drawing step.
 * PrintPlanSheets and PrintTiledDrawings check the sheet cap, open the document, pass each tiling
 * to drawTiledSheets and close it. Numbers, overlap marks and the map all follow the printed
 * flags, so a blank sheet leaves no gap in the count.
 */
#include "output/plan_sheets.h"

#include "calc/errors.h"
#include "output/results_printout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace kalmora {

namespace {

constexpr Rgb kMarkGrey{110, 110, 110};
constexpr Rgb kMapFill{200, 200, 200};

// Sheets along one direction: each shows `window` mm, neighbours share the overlap.
int sheetsFor(double length, double window) {
    // The first sheet shows a full window, each further one adds window minus overlap. On A4
    // portrait the window is 190 mm wide: 370 mm gives 360 / 180 = 2 sheets, 380 mm gives 2.06,
    // rounded up to 3.
    if (length <= window) return 1;
    return static_cast<int>(std::ceil((length - kSheetOverlapMm) / (window - kSheetOverlapMm)));
}

Tiling tile(const PlanExtent& plan, PaperSize paper, bool landscape) {
    Tiling t;
    t.paper = paper;
    t.landscape = landscape;
    const PlanPoint d = PaperDimensions(paper);
    t.pageWidth = landscape ? d.y : d.x;
    t.pageHeight = landscape ? d.x : d.y;
    t.windowWidth = t.pageWidth - 2 * kSheetMarginMm;
    // The footer is taken from the height only, below the window: A4 portrait leaves 297 - 20 - 16
    // = 261 mm.
    t.windowHeight = t.pageHeight - 2 * kSheetMarginMm - kSheetFooterMm;
    // Guarded against an extent beyond any paper before it becomes a count.
    const double w = std::min(plan.width(), 1e7), h = std::min(plan.height(), 1e7);
    t.cols = sheetsFor(w, t.windowWidth);
    t.rows = sheetsFor(h, t.windowHeight);
    // What the grid shows in all, often more than the plan: 3 columns of 190 mm cover 3 * 180 + 10
    // = 550. For a 380 mm plan the surplus of 170 is halved, so the origin lies 85 mm left of it.
    const double coveredW = t.cols * (t.windowWidth - kSheetOverlapMm) + kSheetOverlapMm;
    const double coveredH = t.rows * (t.windowHeight - kSheetOverlapMm) + kSheetOverlapMm;
    t.origin = {plan.left - (coveredW - w) / 2, plan.top - (coveredH - h) / 2};
    return t;
}

void line(PlanCanvas& c, PlanPoint a, PlanPoint b) {
    const PlanPoint p[] = {a, b};
    c.polyline(p, false);
}

// A registration cross with a small square, at the same plan point on both sheets.
void alignmentMark(PlanCanvas& c, PlanPoint p) {
    line(c, {p.x - 4, p.y}, {p.x + 4, p.y});
    line(c, {p.x, p.y - 4}, {p.x, p.y + 4});
    const PlanPoint sq[] = {{p.x - 1.5, p.y - 1.5},
                            {p.x + 1.5, p.y - 1.5},
                            {p.x + 1.5, p.y + 1.5},
                            {p.x - 1.5, p.y + 1.5}};
    c.polyline(sq, true);
}

// The printed sheets in their places, each with its number in the document
// (`offset` sheets come before them); a place left empty is a sheet not printed.
void drawSheetMap(const Tiling& t, int current, int offset, PlanPoint topLeft, double width,
                  double height, PlanCanvas& c) {
    // Square cells that fit both ways: 3 columns and 2 rows in 54 by 14.5 mm give min(18, 7.25) =
    // 7.25.
    const double cell = std::min(width / t.cols, height / t.rows);
    c.setLayer(PlanLayer::Marks);
    for (int r = 0; r < t.rows; ++r)
        for (int col = 0; col < t.cols; ++col) {
            const int number = t.sheetNumber(r, col);
            if (number == 0) continue;
            const double x = topLeft.x + col * cell, y = topLeft.y + r * cell;
            const PlanPoint box[] = {{x, y}, {x + cell, y}, {x + cell, y + cell}, {x, y + cell}};
            // Filled before the frame and number, which it would otherwise cover. `current` is
            // compared without the offset, as it counts within this drawing.
            if (number == current) c.fillPolygon(box, kMapFill);
            c.setPen(kBlack, 0.15);
            c.polyline(box, true);
            if (cell >= 4) {
                c.setPen(kBlack, 0);
                c.text({x + cell / 2, y + cell / 2 + cell * 0.15}, std::min(3.0, cell * 0.4),
                       std::to_string(offset + number), TextAlign::Centre);
            }
        }
}

bool inside(const PlanExtent& w, PlanPoint p) {
    return p.x >= w.left && p.x <= w.right && p.y >= w.top && p.y <= w.bottom;
}

// Whether the segment a-b passes through the rectangle (Liang-Barsky).
bool crosses(const PlanExtent& w, PlanPoint a, PlanPoint b) {
    double t0 = 0, t1 = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    // t runs from 0 at a to 1 at b, and each side trims the range that lies inside. With dx = 10,
    // a.x = 0 and a window from 4 to 6, the left side gives t0 = 0.4 and the right side t1 = 0.6,
    // so a part remains.
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - w.left, w.right - a.x, a.y - w.top, w.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this side: no division is possible, and only a segment beyond the side is
        // ruled out.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        // Equality passes, so a segment that merely touches the window counts.
        if (t0 > t1) return false;
    }
    return true;
}

bool polygonHolds(const std::vector<PlanPoint>& poly, PlanPoint p) {
    bool in = false;
    // Even-odd rule: each edge crossing a ray from p towards greater x flips the result. j starts
    // at the last point, which brings in the closing edge; the first test also keeps b.y - a.y
    // from being zero.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const PlanPoint a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

// Whether any ink of the item falls into the rectangle.
bool shows(const PlanItem& it, const PlanExtent& w) {
    if (it.points.empty()) return false;
    if (it.kind == PlanItem::Text) {
        const PlanPoint p = it.points.front();
        // A box around the text stands in for its ink: one height above the baseline, 0.3 below,
        // with the width estimated and placed by alignment.
        const double tw = EstimateTextWidth(it.text, it.height);
        const double x0 = it.align == TextAlign::Left     ? p.x
                          : it.align == TextAlign::Centre ? p.x - tw / 2
                                                          : p.x - tw;
        return x0 <= w.right && x0 + tw >= w.left && p.y - it.height <= w.bottom &&
               p.y + it.height * 0.3 >= w.top;
    }
    const auto& pts = it.points;
    if (pts.size() == 1) return inside(w, pts[0]);
    const bool closed = it.closed || it.kind == PlanItem::Fill;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i)
        if (crosses(w, pts[i], pts[i + 1])) return true;
    if (closed && crosses(w, pts.back(), pts.front())) return true;
    // With no edge touching the window, it lies wholly inside or wholly outside the shape, so one
    // corner decides. Only a fill has ink inside; a closed outline around the window leaves the
    // sheet blank.
    return it.kind == PlanItem::Fill && polygonHolds(pts, {w.left, w.top});
}

Tiling markPrinted(Tiling t, const std::vector<PlanItem>& plan) {
    t.printed.assign(static_cast<std::size_t>(t.sheets()), false);
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.cols; ++c) {
            const PlanExtent w = t.window(r, c);
            t.printed[static_cast<std::size_t>(r * t.cols + c)] = std::any_of(
                plan.begin(), plan.end(), [&](const PlanItem& it) { return shows(it, w); });
        }
    return t;
}

} // namespace

PlanPoint PaperDimensions(PaperSize paper) {
    switch (paper) {
    case PaperSize::A3:
        return {297, 420};
    case PaperSize::Letter:
        return {215.9, 279.4};
    case PaperSize::A4:
        break;
    }
    return {210, 297};
}

std::optional<PaperSize> ParsePaperSize(std::string_view name) {
    std::string n;
    // tolower needs a value in unsigned char's range; a plain char may be negative for non-ASCII
    // bytes.
    for (char ch : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (n == "a4") return PaperSize::A4;
    if (n == "a3") return PaperSize::A3;
    if (n == "letter") return PaperSize::Letter;
    return std::nullopt;
}

const char* PaperName(PaperSize paper) {
    switch (paper) {
    case PaperSize::A3:
        return "A3";
    case PaperSize::Letter:
        return "Letter";
    case PaperSize::A4:
        break;
    }
    return "A4";
}

PlanExtent Tiling::window(int row, int col) const {
    // Neighbouring windows start one window less the overlap apart: on A4 portrait column 1 starts
    // 180 mm on, while column 0 runs to 190.
    const double x = origin.x + col * (windowWidth - kSheetOverlapMm);
    const double y = origin.y + row * (windowHeight - kSheetOverlapMm);
    return {x, y, x + windowWidth, y + windowHeight};
}

int Tiling::printedSheets() const {
    if (printed.empty()) return sheets();
    return static_cast<int>(std::count(printed.begin(), printed.end(), true));
}

bool Tiling::isPrinted(int row, int col) const {
    return printed.empty() || printed[static_cast<std::size_t>(row * cols + col)];
}

int Tiling::sheetNumber(int row, int col) const {
    if (!isPrinted(row, col)) return 0;
    int number = 0;
    // Counts the printed sheets up to and including this one: with flags 1, 0, 1, 1 the sheet at
    // index 3 gets number 3.
    for (int i = 0; i <= row * cols + col; ++i)
        if (printed.empty() || printed[static_cast<std::size_t>(i)]) ++number;
    return number;
}

Tiling ComputeTiling(const std::vector<PlanItem>& plan, PaperSize paper) {
    const PlanExtent extent = MeasurePlan(plan);
    // Far too many sheets to look at one by one: the cap refuses them anyway.
    const auto marked = [&](bool landscape) {
        const Tiling t = tile(extent, paper, landscape);
        // An unmarked tiling counts all its sheets as printed, so CheckSheetCount refuses it.
        return t.sheets() > 100 * kMaxPlanSheets ? t : markPrinted(t, plan);
    };
    const Tiling portrait = marked(false);
    const Tiling landscape = marked(true);
    return landscape.printedSheets() < portrait.printedSheets() ? landscape : portrait;
}

Tiling ComputeTiling(const PlanExtent& plan, PaperSize paper) {
    const Tiling portrait = tile(plan, paper, false);
    const Tiling landscape = tile(plan, paper, true);
    return landscape.sheets() < portrait.sheets() ? landscape : portrait;
}

void CheckSheetCount(const Tiling& t) {
    if (t.printedSheets() <= kMaxPlanSheets) return;
    throw KalmoraError(
        "Der Bauplan bräuchte %s Blätter %s; gedruckt werden höchstens %s. Bitte "
        "größeres Papier wählen oder den Bauplan als SVG oder DXF exportieren.",
        {std::to_string(t.printedSheets()), PaperName(t.paper), std::to_string(kMaxPlanSheets)});
}

namespace {

// The printed sheets of one tiled drawing, numbered on from `first` of `count`
// in the document; the map of its sheets on its first one.
void drawTiledSheets(const std::vector<PlanItem>& plan, const Tiling& t, std::string_view title,
                     int first, int count, PlanSheets& out) {
    const double stepX = t.windowWidth - kSheetOverlapMm;
    const double stepY = t.windowHeight - kSheetOverlapMm;
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.cols; ++c) {
            const int own = t.sheetNumber(r, c);
            if (own == 0) continue;
            // `own` counts within this drawing, `number` through the document: with first = 4 the
            // second sheet is 5. The first page comes from beginDocument, so only later ones ask
            // for a new page.
            const int number = first - 1 + own;
            if (number > 1) out.newPage();
            const PlanExtent w = t.window(r, c);
            // Page point of a plan point on this sheet.
            const double dx = kSheetMarginMm - w.left, dy = kSheetMarginMm - w.top;
            const PlanPoint tl{kSheetMarginMm, kSheetMarginMm};
            const PlanPoint br{kSheetMarginMm + t.windowWidth, kSheetMarginMm + t.windowHeight};
            out.clipTo(tl, br);
            ReplayPlan(plan, out, dx, dy);

            // Overlap strips: a thin frame where the neighbour's window begins, and
            // alignment marks at the same plan points on both sheets.
            out.setLayer(PlanLayer::Marks);
            out.setPen(kMarkGrey, 0.15);
            std::vector<PlanPoint> marks;
            // Toward a neighbour that is printed too.
            if (c + 1 < t.cols && t.isPrinted(r, c + 1)) {
                // On A4 portrait this line is at 190 and the mark at 195, 185 mm into this window.
                // The neighbour draws its mark at 15, 5 mm into a window starting 180 mm on: the
                // same plan point.
                const double x = w.left + stepX + dx; // the right neighbour starts here
                line(out, {x, tl.y}, {x, br.y});
                const double mx = x + kSheetOverlapMm / 2;
                for (double f : {0.25, 0.75}) marks.push_back({mx, tl.y + f * t.windowHeight});
            }
            if (c > 0 && t.isPrinted(r, c - 1)) {
                const double x = tl.x + kSheetOverlapMm;
                line(out, {x, tl.y}, {x, br.y});
                const double mx = tl.x + kSheetOverlapMm / 2;
                for (double f : {0.25, 0.75}) marks.push_back({mx, tl.y + f * t.windowHeight});
            }
            if (r + 1 < t.rows && t.isPrinted(r + 1, c)) {
                const double y = w.top + stepY + dy;
                line(out, {tl.x, y}, {br.x, y});
                const double my = y + kSheetOverlapMm / 2;
                for (double f : {0.25, 0.75}) marks.push_back({tl.x + f * t.windowWidth, my});
            }
            if (r > 0 && t.isPrinted(r - 1, c)) {
                const double y = tl.y + kSheetOverlapMm;
                line(out, {tl.x, y}, {br.x, y});
                const double my = tl.y + kSheetOverlapMm / 2;
                for (double f : {0.25, 0.75}) marks.push_back({tl.x + f * t.windowWidth, my});
            }
            out.setPen(kBlack, 0.2);
            for (const PlanPoint& m : marks) alignmentMark(out, m);
            // The cut marks and the footer lie outside the window, so the clip must end first.
            out.noClip();

            // Cut marks: the window's corners, in the unprinted-to-be margin.
            out.setPen(kBlack, 0.2);
            for (const PlanPoint& p : {tl, PlanPoint{br.x, tl.y}, br, PlanPoint{tl.x, br.y}}) {
                // Signs pointing away from the window: each mark starts 1 mm off the corner and is
                // 5 mm long. The exact comparison holds because the corners copy tl's own values.
                const double sx = p.x == tl.x ? -1 : 1, sy = p.y == tl.y ? -1 : 1;
                line(out, {p.x + sx * 1, p.y}, {p.x + sx * 6, p.y});
                line(out, {p.x, p.y + sy * 1}, {p.x, p.y + sy * 6});
            }

            // Footer: sheet number and place, paper, check bar; the map on sheet 1.
            const double fy = br.y + 5;
            out.setLayer(PlanLayer::Text);
            out.setPen(kBlack, 0);
            out.text({tl.x, fy}, 3.5,
                     "Blatt " + std::to_string(number) + "/" + std::to_string(count) + " (Zeile " +
                         std::to_string(r + 1) + ", Spalte " + std::to_string(c + 1) + ")",
                     TextAlign::Left);
            out.text({tl.x + 80, fy}, 2.5,
                     "1:1  " + std::string(PaperName(t.paper)) + (t.landscape ? " quer" : " hoch"),
                     TextAlign::Left);
            out.text({tl.x + 105, fy}, 2.5, Utf8Prefix(std::string(title), 24), TextAlign::Left);
            DrawCheckBar(out, {tl.x, br.y + 13});
            const double mapLeft = tl.x + 136;
            // Drawn only for more than one sheet and with over 8 mm of width left; A4 portrait
            // leaves 200 - 146 = 54. Starting 1 mm under the window, its 14.5 mm of height stay
            // within the 16 mm footer.
            if (own == 1 && t.printedSheets() > 1 && br.x - mapLeft > 8)
                drawSheetMap(t, 1, first - 1, {mapLeft, br.y + 1}, br.x - mapLeft,
                             kSheetFooterMm - 1.5, out);
        }
}

} // namespace

void PrintPlanSheets(const std::vector<PlanItem>& plan, const Tiling& t, std::string_view modelName,
                     PlanSheets& out) {
    // Before beginDocument, so a refused plan starts no document.
    CheckSheetCount(t);
    out.beginDocument(t.pageWidth, t.pageHeight);
    drawTiledSheets(plan, t, modelName, 1, t.printedSheets(), out);
    out.endDocument();
}

void PrintTiledDrawings(const std::vector<TiledDrawing>& drawings, PlanSheets& out) {
    if (drawings.empty()) return;
    int count = 0;
    // The cap holds for the document as a whole: 60 and 50 sheets are refused together, though
    // each would pass alone.
    for (const TiledDrawing& d : drawings) count += d.tiling.printedSheets();
    if (count > kMaxPlanSheets)
        throw KalmoraError("Die Rippen bräuchten %s Blätter %s; gedruckt werden höchstens %s. "
                           "Bitte die Rippen als SVG oder DXF schreiben.",
                           {std::to_string(count), PaperName(drawings.front().tiling.paper),
                            std::to_string(kMaxPlanSheets)});
    // The page size is given once, from the first drawing; newPage takes none, which is why the
    // tilings have to share it.
    out.beginDocument(drawings.front().tiling.pageWidth, drawings.front().tiling.pageHeight);
    int first = 1;
    for (const TiledDrawing& d : drawings) {
        drawTiledSheets(d.items, d.tiling, d.title, first, count, out);
        // Keeps the numbering running: after 3 sheets the next drawing starts at 4.
        first += d.tiling.printedSheets();
    }
    out.endDocument();
}

} // namespace kalmora
