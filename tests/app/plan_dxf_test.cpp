// The building plan's DXF drawing is made in memory with dxflib's own number and
// group formatting: byte for byte what dxflib's file writer gives, and without
// any scratch file.
#include "output/plan_dxf.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kalmora {
namespace {

// Every kind of item the plan draws: a line, a closed and an open polyline, a
// filled mark and texts in the three alignments with characters inside and
// outside the drawing's code page.
std::vector<PlanItem> everyKindOfItem() {
    std::vector<PlanItem> items;
    PlanItem line;
    line.layer = PlanLayer::Ribs;
    line.color = {0, 0, 255};
    line.width = 0.35;
    line.points = {{0, 0}, {120.5, -3.25}};
    items.push_back(line);
    PlanItem outline;
    outline.layer = PlanLayer::Outline;
    outline.width = 0.5;
    outline.closed = true;
    outline.points = {{0, 0}, {1000, 25}, {1000, 125}, {0, 200}};
    items.push_back(outline);
    PlanItem open = outline;
    open.layer = PlanLayer::Mac;
    open.closed = false;
    open.points = {{10, 10}, {20, 30.125}, {40, 15}};
    items.push_back(open);
    PlanItem fill;
    fill.kind = PlanItem::Fill;
    fill.layer = PlanLayer::Marks;
    fill.color = {255, 0, 0};
    fill.points = {{5, 5}, {15, 5}, {15, 8}, {5, 8}};
    items.push_back(fill);
    const TextAlign aligns[] = {TextAlign::Left, TextAlign::Centre, TextAlign::Right};
    const char* texts[] = {"NP Rußow 100.8 mm", "Maß – 1:1 € ✓", "Blatt\t1/2"};
    for (int i = 0; i < 3; ++i) {
        PlanItem t;
        t.kind = PlanItem::Text;
        t.layer = PlanLayer::Text;
        t.height = 3.5;
        t.points = {{100.0 * i, 250}};
        t.text = texts[i];
        t.align = aligns[i];
        items.push_back(t);
    }
    return items;
}

TEST(PlanDxf, IsWhatDxflibsFileWriterWritesAndNeedsNoTemporaryFolder) {
    const std::string expected =
        testing::readBytes(std::string(KALMORA_TEST_DATA) + "/plan/items.dxf");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FormatPlanDxf(everyKindOfItem()), expected);

#ifndef _WIN32 // setenv; Windows has no TMPDIR
    // A temporary folder that is not there changes nothing.
    const char* saved = std::getenv("TMPDIR");
    const std::string previous = saved ? saved : "";
    ::setenv("TMPDIR", "/nicht/vorhanden", 1);
    const std::string made = FormatPlanDxf(everyKindOfItem());
    if (saved)
        ::setenv("TMPDIR", previous.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_EQ(made, expected);
#endif
}

} // namespace
} // namespace kalmora
