/*
 * Turns a nested rib layout into drawings for the printer, one per sheet, and gives the sheet size
 * that fits a page. Each drawing is recorded on its own canvas from the parts of that sheet, and
 * all of them share one tiling, since the sheets are of one size. For one page per sheet the
 * layout must be nested on RibPrintSheet's size for the same paper.
 */
#include "output/rib_sheets.h"

#include "platform/plan_recording.h"

namespace kalmora {

namespace {

constexpr Rgb kCutRed{255, 0, 0};
constexpr Rgb kEngraveBlue{0, 0, 255};
constexpr Rgb kFrameGrey{150, 150, 150};

} // namespace

// The page lies landscape, so d.y becomes the width; the footer takes its strip off the height
// only.
ribs::Sheet RibPrintSheet(PaperSize paper) {
    const PlanPoint d = PaperDimensions(paper);
    return {d.y - 2 * kSheetMarginMm, d.x - 2 * kSheetMarginMm - kSheetFooterMm};
}

std::vector<TiledDrawing> RibSheetDrawings(const ribs::Layout& layout, PaperSize paper) {
    const double w = layout.sheet.width, h = layout.sheet.height;
    const Tiling tiling = ComputeTiling(PlanExtent{0, 0, w, h}, paper);
    std::vector<TiledDrawing> out;
    for (int s = 0; s < layout.sheets; ++s) {
        // The sheets lie side by side along x with kSheetGap between them, so the third (s = 2)
        // starts at 2 * (w + gap); page() takes that off again, and each drawing begins at x = 0.
        const double left = s * (w + ribs::kSheetGap);
        // The layout has y upwards, the pages downwards.
        const auto page = [&](const ribs::Point& p) { return PlanPoint{p.x - left, h - p.y}; };
        const auto draw = [&](const ribs::Polyline& line, RecordingPlanCanvas& c) {
            std::vector<PlanPoint> pts;
            pts.reserve(line.size());
            for (const ribs::Point& p : line) pts.push_back(page(p));
            c.polyline(pts, true);
        };
        RecordingPlanCanvas c;
        c.setLayer(PlanLayer::Marks);
        c.setPen(kFrameGrey, 0.1);
        const PlanPoint frame[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        c.polyline(frame, true);
        c.setLayer(PlanLayer::Outline);
        c.setPen(kCutRed, 0.1);
        for (const ribs::PlacedPart& p : layout.parts) {
            if (p.sheet != s) continue;
            draw(p.outline, c);
            for (const ribs::Polyline& hole : p.holes) draw(hole, c);
        }
        c.setPen(kEngraveBlue, 0.1);
        for (const ribs::PlacedPart& p : layout.parts) {
            if (p.sheet != s || p.leader.empty()) continue;
            std::vector<PlanPoint> pts;
            for (const ribs::Point& q : p.leader) pts.push_back(page(q));
            c.polyline(pts, false);
        }
        c.setLayer(PlanLayer::Text);
        c.setPen(kEngraveBlue, 0);
        for (const ribs::PlacedPart& p : layout.parts) {
            if (p.sheet != s) continue;
            // The label's middle given; the text stands on its baseline.
            const PlanPoint mid = page(p.labelAt);
            // With y downwards, adding half the height lowers the baseline below the middle: a
            // middle at 50 and a height of 6 put it at 53.
            c.text({mid.x, mid.y + p.labelHeight / 2}, p.labelHeight, p.label, TextAlign::Centre);
        }
        out.push_back(
            {std::move(c.items), tiling,
             "Rippenblatt " + std::to_string(s + 1) + "/" + std::to_string(layout.sheets)});
    }
    return out;
}

} // namespace kalmora
