// The building plan in millimetres: geometry at 1:1, what is marked after a run,
// the tiling over sheets, the sheets themselves, SVG text and safe file writing.
#include "calc/errors.h"
#include "calc/number_text.h"
#include "calc/stability.h"
#include "output/building_plan.h"
#include "output/output_files.h"
#include "output/plan_files.h"
#include "output/plan_sheets.h"
#include "platform/plan_recording.h"

#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#ifndef _WIN32 // rlimit
#include <sys/resource.h>
#endif

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kalmora {
namespace {

// The two-trapezoid wing of the geometry table (root 250; kink 1000/220/10;
// tip 2400/140/60, spans between the ribs of a pair) and a two-trapezoid tail
// 800 mm behind it.
BuildingPlanInput gliderInput() {
    BuildingPlanInput in;
    in.modelName = "Testsegler";
    in.date = "16.12.2026";
    // Each station is half span, chord and leading-edge offset. The table's full spans 1000 and
    // 2400 are halved to 500 and 1200.
    in.geometry.wing.stations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
    // The offsets count from the tail's own root leading edge. The tail distance is added only
    // when drawing, so the station at 150 appears at y = 800 + 10 = 810.
    in.geometry.tail = SurfacePlanform{{{0, 150, 0}, {150, 130, 10}, {400, 90, 40}}};
    in.geometry.tailDistance = 800;
    return in;
}

// Results of a run as it stores them: each neutral point with the CG positions
// at the policy's margins of the mean chord.
CalculationResults runResults(bool withTail, float meanChord, float wingNeutralPoint,
                              std::vector<std::pair<NeutralPointMethod, float>> points) {
    CalculationResults r;
    r.complete = true;
    r.withTail = withTail;
    r.margins = StabilityMarginsFor(withTail);
    r.wing.meanChord = meanChord;
    r.wing.neutralPoint = wingNeutralPoint;
    // Widens the float before multiplying, so the positions are worked out in double from the
    // value the results really store.
    const double cw = meanChord;
    // A CG position is the neutral point minus margin times mean chord. For 100.77 and 208.23 the
    // slope margin of 8 % gives 84.11 and the thermal margin of 16 % gives 67.45. The initialiser
    // depends on this field order: slope before thermal.
    for (const auto& [method, np] : points)
        r.neutralPoints.push_back(
            {method, np, double(np) - r.margins.slope * cw, double(np) - r.margins.thermal * cw});
    return r;
}

// The Rußow point must stay at index 2, because the band test below reads its CG positions from
// there.
CalculationResults gliderResults() {
    return runResults(true, 208.23f, 71.57f,
                      {{NeutralPointMethod::Schenk, 107.87f},
                       {NeutralPointMethod::Altenkirch, 103.01f},
                       {NeutralPointMethod::Russow, 100.77f}});
}

// Runs the drawing code against a canvas that only records, and returns the items by value, in
// drawing order, after the canvas is gone.
std::vector<PlanItem> draw(const BuildingPlanInput& in) {
    RecordingPlanCanvas rec;
    DrawBuildingPlan(in, rec);
    return rec.items;
}

// The result points into `items`, so the caller must keep that vector alive and unchanged; passing
// draw(...) directly would leave dangling pointers. Drawing order is kept, which lets tests
// address the wing as 0 and the tail as 1.
std::vector<const PlanItem*> onLayer(const std::vector<PlanItem>& items, PlanLayer layer,
                                     PlanItem::Kind kind) {
    std::vector<const PlanItem*> out;
    for (const PlanItem& it : items)
        if (it.layer == layer && it.kind == kind) out.push_back(&it);
    return out;
}

// Matches the whole text of an item, not a part of it, so the expected string must include units
// and spacing.
bool hasText(const std::vector<PlanItem>& items, const std::string& text) {
    return std::any_of(items.begin(), items.end(), [&](const PlanItem& it) {
        return it.kind == PlanItem::Text && it.text == text;
    });
}

// The points must agree in order and starting corner too, not just as a set.
void expectPoints(const std::vector<PlanPoint>& got, const std::vector<PlanPoint>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "point " << i;
    }
}

TEST(BuildingPlan, OutlinesAndRibsLieAtTheExactRibCoordinates) {
    const auto items = draw(gliderInput());
    const auto outlines = onLayer(items, PlanLayer::Outline, PlanItem::Polyline);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_TRUE(outlines[0]->closed);
    // Half spans to the right, leading edges at their sweep, trailing edges a chord behind.
    expectPoints(outlines[0]->points,
                 {{0, 0}, {500, 10}, {1200, 60}, {1200, 200}, {500, 230}, {0, 250}});
    // The leading edge runs from root to tip and the trailing edge back to the root. Everything is
    // shifted by the tail distance: at the kink 800 + 10 = 810, and one chord behind it 810 + 130
    // = 940.
    expectPoints(outlines[1]->points,
                 {{0, 800}, {150, 810}, {400, 840}, {400, 930}, {150, 940}, {0, 950}});
    const auto ribs = onLayer(items, PlanLayer::Ribs, PlanItem::Polyline);
    // Three stations on each of two surfaces, the wing's first, so index 1 is the wing's kink rib.
    ASSERT_EQ(ribs.size(), 6u);
    expectPoints(ribs[1]->points, {{500, 10}, {500, 230}});
    EXPECT_TRUE(hasText(items, "Wurzelrippe 250.0 mm"));
    EXPECT_TRUE(hasText(items, "Knick1 220.0 mm"));
    EXPECT_TRUE(hasText(items, "Endrippe 140.0 mm"));
    EXPECT_TRUE(hasText(items, "HLW Knick1 130.0 mm"));
    EXPECT_TRUE(hasText(items, "Maßstab 1:1   Datum 16.12.2026   Maße in mm"));
}

TEST(BuildingPlan, WithoutARunOnlyOutlinesRibsAndTheTitleBlock) {
    // The input has no results set, which is the state before any run.
    const auto items = draw(gliderInput());
    EXPECT_TRUE(onLayer(items, PlanLayer::Mac, PlanItem::Polyline).empty());
    EXPECT_TRUE(onLayer(items, PlanLayer::Marks, PlanItem::Fill).empty());
    for (const PlanItem& it : items)
        if (it.kind == PlanItem::Text) {
            // The trailing space in both search strings matters: the title block's note ends in
            // "Schwerpunkt" and names "Neutralpunkte", and neither may count as a mark.
            EXPECT_EQ(it.text.find("NP "), std::string::npos) << it.text;
            EXPECT_EQ(it.text.find("Schwerpunkt "), std::string::npos) << it.text;
        }
    EXPECT_TRUE(hasText(items, "Nicht gerechnet: ohne MAC, Neutralpunkte und Schwerpunkt"));
}

TEST(BuildingPlan, AfterARunTheNeutralPointsAndTheCentreOfGravityBandAreMarked) {
    BuildingPlanInput in = gliderInput();
    in.results = gliderResults();
    // A fourth point with its thermal CG position set to 0. If the band were taken from this last
    // entry instead of the Rußow one, its top would fall at 0.
    in.results->neutralPoints.push_back(
        {NeutralPointMethod::VortexLattice, 99.5f, 99.5f - 0.08 * 208.23f, 0});
    const auto items = draw(in);
    for (const char* t : {"NP Schenk 107.9 mm", "NP Altenkirch 103.0 mm", "NP Rußow 100.8 mm",
                          "NP Wirbelgitter 99.5 mm", "MAC 208.2 mm"})
        EXPECT_TRUE(hasText(items, t)) << t;
    // Band 16 % .. 8 % of the mean chord ahead of the Rußow point, values in mm.
    const double cw = static_cast<float>(208.23f), np = static_cast<float>(100.77f);
    const auto band = onLayer(items, PlanLayer::Marks, PlanItem::Fill);
    ASSERT_EQ(band.size(), 1u);
    // Start values outside every coordinate of the plan. As y grows towards the trailing edge, the
    // top of the band is the smallest y.
    double top = 1e9, bottom = -1e9;
    for (const PlanPoint& p : band[0]->points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // The band is the run's CG positions at the Rußow point, not a copy of their figures.
    EXPECT_NEAR(top, in.results->neutralPoints[2].cgAtThermal, 1e-9);
    EXPECT_NEAR(bottom, in.results->neutralPoints[2].cgAtSlope, 1e-9);
    // The thermal margin is the larger one, 16 %, so it gives the forward edge of the band and the
    // slope margin the rear edge.
    EXPECT_NEAR(top, np - kTailedMargins.thermal * cw, 1e-9);
    EXPECT_NEAR(bottom, np - kTailedMargins.slope * cw, 1e-9);
    for (double m : {kTailedMargins.slope, kTailedMargins.thermal})
        EXPECT_TRUE(hasText(items, "Schwerpunkt " + MarginPercent(m) +
                                       " %: " + FormatFixed(np - m * cw, 0, 1) + " mm"))
            << m;
    // The worked figures of that policy.
    EXPECT_TRUE(hasText(items, "Schwerpunkt 16 %: 67.5 mm"));
    EXPECT_TRUE(hasText(items, "Schwerpunkt 8 %: 84.1 mm"));
    // Each neutral point is a tick across the root rib at its position.
    int ticks = 0;
    // A tick is recognised by its shape: two points at the same height, one left of the root rib
    // at x = 0 and one right of it. This leaves out other lines on the same layer.
    for (const PlanItem* it : onLayer(items, PlanLayer::Marks, PlanItem::Polyline))
        if (it->points.size() == 2 && it->points[0].y == it->points[1].y && it->points[0].x < 0 &&
            it->points[1].x > 0)
            for (double y : {107.87f, 103.01f, 100.77f, 99.5f})
                if (std::fabs(it->points[0].y - static_cast<double>(static_cast<float>(y))) < 1e-6)
                    ++ticks;
    // Exactly four, so a tick drawn twice fails the test as well as a missing one.
    EXPECT_EQ(ticks, 4);
}

TEST(BuildingPlan, TheMeanChordStandsAtTheCentroidOfTheHalfWing) {
    // Tapered wing, 2000 mm span, root 300, tip 150: station b/6 (1 + 2λ)/(1 + λ).
    BuildingPlanInput in;
    in.geometry.wing.stations = {{0, 300, 0}, {1000, 150, 75}};
    // With withTail false the flying wing's margins are stored, and the neutral point of the wing
    // is also the only one in the list.
    in.results = runResults(false, 233.33f, 102.78f, {{NeutralPointMethod::FlyingWing, 102.78f}});
    const double cw = 233.33f, np = 102.78f;
    const auto items = draw(in);
    const auto mac = onLayer(items, PlanLayer::Mac, PlanItem::Polyline);
    ASSERT_EQ(mac.size(), 1u);
    // The span b is 2000 and the taper λ is 150 / 300 = 0.5, so the station is 333.33 * 2 / 1.5 =
    // 444.44 mm from the root.
    const double station = 2000.0 / 6 * (1 + 2 * 0.5) / (1 + 0.5);
    // The chord line is placed so that the neutral point lies a quarter of the way along it: from
    // 102.78 - 58.33 = 44.45 to 102.78 + 175.00 = 277.78.
    expectPoints(mac[0]->points, {{station, np - cw / 4}, {station, np + cw * 0.75}});
    // A flying wing: its own neutral point and the flying wing's band.
    EXPECT_TRUE(hasText(items, "NP Nurflügel 102.8 mm"));
    for (double m : {kFlyingWingMargins.slope, kFlyingWingMargins.thermal})
        EXPECT_TRUE(hasText(items, "Schwerpunkt " + MarginPercent(m) +
                                       " %: " + FormatFixed(np - m * cw, 0, 1) + " mm"))
            << m;
    // 102.78 - 0.08 * 233.33 = 84.11, and with 4 % it is 93.45 before rounding to one decimal.
    EXPECT_TRUE(hasText(items, "Schwerpunkt 8 %: 84.1 mm"));
    EXPECT_TRUE(hasText(items, "Schwerpunkt 4 %: 93.4 mm"));
}

TEST(BuildingPlan, CoordinatesBeyondTheLimitAreRefused) {
    BuildingPlanInput huge = gliderInput();
    huge.geometry.wing.stations.back().halfSpan = 1.5e5; // 150 m half span
    RecordingPlanCanvas rec;
    EXPECT_THROW(DrawBuildingPlan(huge, rec), KalmoraError);
    // The refusal has to come before the first drawing call, so a canvas never holds half a plan.
    EXPECT_TRUE(rec.items.empty());
}

// ---- tiling

struct TilingCase {
    const char* name;
    // Each further sheet adds the printable size less the overlap. For 1200 x 400 on upright A4
    // that is 1190 / 180, rounded up to 7 columns, and 390 / 251, rounded up to 2 rows: 14 sheets.
    double width, height; // plan extent, mm
    PaperSize paper;
    int sheets;
    // The orientation that needs fewer sheets. For 1200 x 400, A4 needs 14 upright and 15 across,
    // while A3 needs 10 upright and 8 across. Where both need one sheet, as for 100 x 100, upright
    // is expected.
    bool landscape;
};

class PlanTiling : public ::testing::TestWithParam<TilingCase> {};

TEST_P(PlanTiling, SheetCountFollowsExtentPrintableAreaAndOverlap) {
    const TilingCase& c = GetParam();
    // Starts at negative coordinates, so the windows must follow the plan's own corner instead of
    // assuming that it begins at the origin.
    const PlanExtent e{-30, -20, -30 + c.width, -20 + c.height};
    const Tiling t = ComputeTiling(e, c.paper);
    EXPECT_EQ(t.sheets(), c.sheets);
    EXPECT_EQ(t.landscape, c.landscape);
    // The sheets cover the plan, and neighbours share exactly the overlap: no gap.
    EXPECT_LE(t.window(0, 0).left, e.left);
    EXPECT_LE(t.window(0, 0).top, e.top);
    EXPECT_GE(t.window(t.rows - 1, t.cols - 1).right, e.right);
    EXPECT_GE(t.window(t.rows - 1, t.cols - 1).bottom, e.bottom);
    // With a single column this loop does not run, as there is no neighbour to compare with.
    for (int col = 0; col + 1 < t.cols; ++col)
        EXPECT_NEAR(t.window(0, col).right - t.window(0, col + 1).left, kSheetOverlapMm, 1e-9);
    for (int row = 0; row + 1 < t.rows; ++row)
        EXPECT_NEAR(t.window(row, 0).bottom - t.window(row + 1, 0).top, kSheetOverlapMm, 1e-9);
    // ComputeTiling returns a tiling however many sheets it needs; the limit is applied separately
    // by CheckSheetCount, so both sides of it are checked here.
    if (c.sheets > kMaxPlanSheets)
        EXPECT_THROW(CheckSheetCount(t), KalmoraError);
    else
        EXPECT_NO_THROW(CheckSheetCount(t));
}

// Printable windows: A4 190 x 261 (landscape 277 x 174), A3 277 x 384 (400 x 261),
// Letter 195.9 x 243.4 (259.4 x 179.9); 10 mm overlap.
INSTANTIATE_TEST_SUITE_P(
    SpansAndPapers, PlanTiling,
    ::testing::Values(TilingCase{"SmallOnA4", 100, 100, PaperSize::A4, 1, false},
                      TilingCase{"ExactlyOneA4", 190, 261, PaperSize::A4, 1, false},
                      TilingCase{"JustWiderTurnsA4", 191, 100, PaperSize::A4, 1, true},
                      TilingCase{"HalfWing1200OnA4", 1200, 400, PaperSize::A4, 14, false},
                      TilingCase{"HalfWing1200OnA3", 1200, 400, PaperSize::A3, 8, true},
                      TilingCase{"HalfWing2000OnLetter", 2000, 600, PaperSize::Letter, 32, true},
                      TilingCase{"TenMetreHalfWingOnA4", 5000, 1500, PaperSize::A4, 168, false},
                      TilingCase{"TenMetreHalfWingOnA3", 5000, 1500, PaperSize::A3, 76, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks along each outline edge and looks for a window holding each sample, which tests the
// coverage on real plan geometry rather than on the extent alone.
TEST(PlanTiling, NoPieceOfTheOutlineFallsBetweenSheets) {
    BuildingPlanInput in = gliderInput();
    in.results = gliderResults();
    const auto items = draw(in);
    for (PaperSize paper : {PaperSize::A4, PaperSize::A3, PaperSize::Letter}) {
        const Tiling t = ComputeTiling(MeasurePlan(items), paper);
        for (const PlanItem* o : onLayer(items, PlanLayer::Outline, PlanItem::Polyline))
            for (std::size_t i = 0; i < o->points.size(); ++i) {
                // The modulo joins the last point to the first, because the outline is closed
                // without repeating its starting point.
                const PlanPoint a = o->points[i], b = o->points[(i + 1) % o->points.size()];
                // 201 samples per edge. The longest edge, from (500, 10) to (1200, 60), is about
                // 702 mm, so samples lie about 3.5 mm apart, closer than the 10 mm overlap.
                for (int k = 0; k <= 200; ++k) {
                    const double f = k / 200.0;
                    const PlanPoint p{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
                    bool covered = false;
                    for (int r = 0; r < t.rows && !covered; ++r)
                        for (int c = 0; c < t.cols && !covered; ++c) {
                            const PlanExtent w = t.window(r, c);
                            // The borders count as inside, so a point exactly on a window's edge
                            // is covered.
                            covered =
                                p.x >= w.left && p.x <= w.right && p.y >= w.top && p.y <= w.bottom;
                        }
                    EXPECT_TRUE(covered) << PaperName(paper) << " " << p.x << "," << p.y;
                }
            }
    }
}

TEST(PlanSheetsTest, EverySheetShowsItsPartAtFullSizeWithNumberBarAndMarks) {
    BuildingPlanInput in = gliderInput();
    in.results = gliderResults();
    const auto items = draw(in);
    // Measured from the same items that are printed. The test repeats the windows of this tiling
    // to work out where each sheet's outline should lie.
    const Tiling t = ComputeTiling(MeasurePlan(items), PaperSize::A4);
    RecordingPlanSheets out;
    PrintPlanSheets(items, t, "Testsegler", out);
    // Must stop here on a mismatch, since the loop below indexes the recorded sheets by number.
    ASSERT_EQ(static_cast<int>(out.sheets.size()), t.sheets());
    EXPECT_TRUE(out.ended);
    // The page width in millimetres of A4, 297 when turned and 210 when upright.
    EXPECT_EQ(out.pageWidth, t.landscape ? 297 : 210);
    const auto planOutline = onLayer(items, PlanLayer::Outline, PlanItem::Polyline);
    for (int r = 0; r < t.rows; ++r)
        for (int c = 0; c < t.cols; ++c) {
            // Sheets are printed row by row. With 7 columns, the first sheet of the second row has
            // n = 7 and is labelled as sheet 8.
            const int n = r * t.cols + c;
            const RecordedSheet& s = out.sheets[static_cast<std::size_t>(n)];
            const std::string label =
                "Blatt " + std::to_string(n + 1) + "/" + std::to_string(t.sheets()) + " (Zeile " +
                std::to_string(r + 1) + ", Spalte " + std::to_string(c + 1) + ")";
            EXPECT_TRUE(hasText(s.items, label)) << label;
            EXPECT_TRUE(hasText(s.items, "100 mm (Prüfmaß)")) << label;
            int bars = 0, outlines = 0;
            const PlanExtent w = t.window(r, c);
            for (std::size_t i = 0; i < s.items.size(); ++i) {
                const PlanItem& it = s.items[i];
                // Items of the plan are drawn with a clip rectangle. A clip left at its default
                // marks what the sheet adds itself, such as the label and the check bar.
                const bool sheetsOwn = s.clips[i] == std::pair<PlanPoint, PlanPoint>{};
                // The check bar is a horizontal line of exactly 100 mm. Restricting it to
                // unclipped items keeps plan lines of that length from being counted.
                if (sheetsOwn && it.kind == PlanItem::Polyline && it.points.size() == 2 &&
                    it.points[0].y == it.points[1].y &&
                    std::fabs(it.points[1].x - it.points[0].x - 100) < 1e-9)
                    ++bars;
                if (it.layer != PlanLayer::Outline) continue;
                // The outline at 1:1, shifted so the sheet's window starts at the margin,
                // and drawn only inside the window.
                const PlanItem& src = *planOutline[static_cast<std::size_t>(outlines++)];
                for (std::size_t k = 0; k < it.points.size(); ++k) {
                    // Shift only, without any scaling: a point 20 mm right of the window's left
                    // edge must lie 20 mm right of the margin.
                    EXPECT_NEAR(it.points[k].x, src.points[k].x - w.left + kSheetMarginMm, 0.05);
                    EXPECT_NEAR(it.points[k].y, src.points[k].y - w.top + kSheetMarginMm, 0.05);
                }
                EXPECT_EQ(s.clips[i].first, (PlanPoint{kSheetMarginMm, kSheetMarginMm}));
                EXPECT_EQ(s.clips[i].second, (PlanPoint{kSheetMarginMm + t.windowWidth,
                                                        kSheetMarginMm + t.windowHeight}));
            }
            EXPECT_EQ(bars, 1) << label;
            EXPECT_EQ(outlines, 2) << label;
            // The map of all sheets only on the first: one box per sheet, the first filled.
            const auto fills = std::count_if(s.items.begin(), s.items.end(), [](const auto& it) {
                // The colour is needed to tell the map's filled box from the centre-of-gravity
                // band, which is also a fill on the Marks layer.
                return it.kind == PlanItem::Fill && it.layer == PlanLayer::Marks &&
                       it.color == Rgb{200, 200, 200};
            });
            EXPECT_EQ(fills, n == 0 ? 1 : 0) << label;
        }
}

TEST(PlanSheetsTest, TooManySheetsAreRefusedBeforeAnyPageIsStarted) {
    BuildingPlanInput in = gliderInput();
    // A half span of 6000 mm passes the coordinate limit, so the plan itself can be drawn, but
    // upright A4 already needs 34 columns for it.
    in.geometry.wing.stations.back().halfSpan = 6000;
    const auto items = draw(in);
    const Tiling t = ComputeTiling(MeasurePlan(items), PaperSize::A4);
    RecordingPlanSheets out;
    try {
        PrintPlanSheets(items, t, "", out);
        // Reached only if nothing was thrown; FAIL then leaves the test at once.
        FAIL();
    } catch (const KalmoraError& e) {
        EXPECT_NE(std::string(e.what()).find("höchstens 100"), std::string::npos) << e.what();
    }
    // The count must be checked before the first page begins, otherwise a printer would already
    // have received part of the plan.
    EXPECT_TRUE(out.sheets.empty());
}

TEST(PlanSvg, SizeAndViewBoxInMillimetresAndTextEscaped) {
    BuildingPlanInput in = gliderInput();
    // Contains the characters that would break the markup if they were written unescaped.
    in.modelName = "A&B <Test>";
    const auto items = draw(in);
    const std::string svg = FormatPlanSvg(items);
    const PlanExtent e = MeasurePlan(items);
    // A border of 5 mm on each side adds 10 to width and height and moves the view box's corner by
    // -5. Size in mm and view box carry the same numbers, so one drawing unit is one millimetre.
    const std::string size = "width=\"" + PlanNumber(e.width() + 10) + "mm\" height=\"" +
                             PlanNumber(e.height() + 10) + "mm\" viewBox=\"" +
                             PlanNumber(e.left - 5) + " " + PlanNumber(e.top - 5) + " " +
                             PlanNumber(e.width() + 10) + " " + PlanNumber(e.height() + 10) + "\"";
    EXPECT_NE(svg.find(size), std::string::npos) << svg.substr(0, 300);
    EXPECT_NE(svg.find("Bauplan A&amp;B &lt;Test&gt;"), std::string::npos);
    EXPECT_NE(svg.find("points=\"0,0 500,10 1200,60 1200,200 500,230 0,250\""), std::string::npos);
    // Numbers are rounded to three decimals with trailing zeros dropped, and a tiny negative value
    // must not come out as "-0".
    EXPECT_EQ(PlanNumber(-0.0001), "0");
    EXPECT_EQ(PlanNumber(1234.5678), "1234.568");
}

// ---- writing files

#ifndef _WIN32 // rlimit, /dev/full
std::string readFile(const std::string& path) {
    // A file that cannot be opened yields an empty string instead of an error, which then fails
    // the comparison in the test.
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(PlanFile, AFailedWriteKeepsTheOldFileAndLeavesNoScratchFile) {
    testing::TempDir dir;
    const std::string path = dir.write("plan.svg", "old plan");
    // First the ordinary case: an existing file is replaced. Its new content is what the failed
    // write below must leave untouched.
    WriteOutputFile(path, "new plan");
    EXPECT_EQ(readFile(path), "new plan");

    // A file size limit makes the write fail half way, as a full disk would.
    const std::string big(64 * 1024, 'x');
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Exceeding the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write call returns an error that the writer can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    // The exception is caught here so that the limit and the signal handler are restored before
    // the checks run; they apply to the whole process and would affect later tests. Without a
    // throw the message stays empty and the search in it fails.
    try {
        WriteOutputFile(path, big);
    } catch (const FileError& e) {
        message = e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_NE(message.find("kann nicht geschrieben werden"), std::string::npos) << message;
    EXPECT_EQ(readFile(path), "new plan");
    // Counts the entries of the directory. One means that only plan.svg is there and no temporary
    // file was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.substr(0, path.rfind('/'))),
                            std::filesystem::directory_iterator()),
              1);

    // The folders do not exist, and the writer is expected to report that rather than create them.
    EXPECT_THROW(WriteOutputFile(dir.path("kein/ordner/plan.svg"), "x"), FileError);
    try {
        // This device opens normally but fails each write as a full disk does. With buffered
        // output a single byte may fail only on flushing or closing, so those results have to be
        // checked too.
        WriteOutputFile("/dev/full", "x");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("/dev/full"), std::string::npos);
    }
}
#endif

} // namespace
} // namespace kalmora
