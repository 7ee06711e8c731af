// The printed rib templates: each nested sheet tiled over pages at 1:1, the
// pages numbered through the document, every part on its sheet's pages with y
// turned downwards, and the page cap over all sheets together.
#include "output/rib_sheets.h"
#include "platform/plan_recording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using namespace kalmora;

namespace {

// Two square parts per sheet on `sheets` sheets of w x h.
ribs::Layout squares(double w, double h, int sheets) {
    ribs::Layout l;
    l.sheet = {w, h};
    l.sheets = sheets;
    l.kerf = 2;
    for (int s = 0; s < sheets; ++s)
        for (int k = 0; k < 2; ++k) {
            const double x = s * (w + ribs::kSheetGap) + 10 + 60 * k, y = 10;
            ribs::PlacedPart p;
            p.label = "WR" + std::to_string(2 * s + k + 1);
            p.outline = {{x, y}, {x + 50, y}, {x + 50, y + 20}, {x, y + 20}};
            p.labelAt = {x + 25, y + 10};
            p.labelHeight = 4;
            p.sheet = s;
            l.parts.push_back(p);
        }
    return l;
}

std::vector<std::string> texts(const RecordedSheet& page) {
    std::vector<std::string> out;
    for (const PlanItem& it : page.items)
        if (it.kind == PlanItem::Text) out.push_back(it.text);
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
}

} // namespace

TEST(RibSheets, ByDefaultEachSheetIsOneLandscapePage) {
    const ribs::Sheet s = RibPrintSheet(PaperSize::A4);
    EXPECT_DOUBLE_EQ(s.width, 297 - 2 * kSheetMarginMm);
    EXPECT_DOUBLE_EQ(s.height, 210 - 2 * kSheetMarginMm - kSheetFooterMm);
    RecordingPlanSheets out;
    PrintTiledDrawings(RibSheetDrawings(squares(s.width, s.height, 3), PaperSize::A4), out);
    EXPECT_TRUE(out.ended);
    EXPECT_DOUBLE_EQ(out.pageWidth, 297);
    EXPECT_DOUBLE_EQ(out.pageHeight, 210);
    ASSERT_EQ(out.sheets.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        const std::vector<std::string> t = texts(out.sheets[static_cast<std::size_t>(p)]);
        const std::string n = std::to_string(p + 1);
        EXPECT_TRUE(has(t, "Blatt " + n + "/3 (Zeile 1, Spalte 1)")) << p;
        EXPECT_TRUE(has(t, "Rippenblatt " + n + "/3")) << p;
        EXPECT_TRUE(has(t, "100 mm (Prüfmaß)")) << p;
        // The sheet's own two parts, nobody else's.
        EXPECT_TRUE(has(t, "WR" + std::to_string(2 * p + 1)));
        EXPECT_TRUE(has(t, "WR" + std::to_string(2 * p + 2)));
        EXPECT_EQ(
            std::count_if(t.begin(), t.end(), [](const std::string& x) { return x[0] == 'W'; }), 2);
    }
    // 1:1 on the page: a part 10 mm from the sheet's left and bottom edge lies
    // 10 mm right of the window's corner and 10 mm above its lower edge.
    const RecordedSheet& first = out.sheets[0];
    const auto part = std::find_if(first.items.begin(), first.items.end(), [](const PlanItem& it) {
        return it.kind == PlanItem::Polyline && it.color == Rgb{255, 0, 0};
    });
    ASSERT_NE(part, first.items.end());
    ASSERT_EQ(part->points.size(), 4u);
    EXPECT_DOUBLE_EQ(part->points[0].x, kSheetMarginMm + 10);
    EXPECT_DOUBLE_EQ(part->points[0].y, kSheetMarginMm + s.height - 10);
    EXPECT_DOUBLE_EQ(part->points[2].y - part->points[0].y, -20);
}

TEST(RibSheets, ALargerSheetIsTiledAndThePagesNumberedThrough) {
    RecordingPlanSheets out;
    PrintTiledDrawings(RibSheetDrawings(squares(600, 400, 2), PaperSize::A4), out);
    // 600 x 400 mm needs 4 x 2 portrait pages; two sheets, 16 pages.
    ASSERT_EQ(out.sheets.size(), 16u);
    EXPECT_DOUBLE_EQ(out.pageWidth, 210);
    const std::vector<std::string> ninth = texts(out.sheets[8]);
    EXPECT_TRUE(has(ninth, "Blatt 9/16 (Zeile 1, Spalte 1)"));
    EXPECT_TRUE(has(ninth, "Rippenblatt 2/2"));
    EXPECT_TRUE(has(texts(out.sheets[15]), "Blatt 16/16 (Zeile 2, Spalte 4)"));
    // Each sheet's first page maps its pages by their numbers in the document.
    const auto mapped = [&](std::size_t page) {
        std::vector<std::string> numbers;
        for (const std::string& t : texts(out.sheets[page]))
            if (!t.empty() && std::all_of(t.begin(), t.end(), ::isdigit)) numbers.push_back(t);
        return numbers;
    };
    EXPECT_EQ(mapped(0), (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    EXPECT_EQ(mapped(8), (std::vector<std::string>{"9", "10", "11", "12", "13", "14", "15", "16"}));
    EXPECT_TRUE(mapped(1).empty());
}

TEST(RibSheets, MoreThanTheCapOfPagesIsRefusedBeforeAnyIsDrawn) {
    RecordingPlanSheets out;
    try {
        PrintTiledDrawings(RibSheetDrawings(squares(600, 400, 13), PaperSize::A4), out);
        FAIL() << "printed";
    } catch (const KalmoraError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Die Rippen bräuchten 104 Blätter A4; gedruckt werden höchstens 100. Bitte die "
                  "Rippen als SVG oder DXF schreiben.");
    }
    EXPECT_TRUE(out.sheets.empty());
}
