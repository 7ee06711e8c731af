// The planform picture of "Modellgeometrie", drawn onto the recording canvas of
// the in-memory form and checked command by command.
#include "app/headless_window.h"
#include "app/messages.h"
#include "app/tform1.h"
#include "output/planform_drawing.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace kalmora;

namespace kalmora {
void PrintTo(const CanvasOp& op, std::ostream* os) {
    static const char* kinds[] = {"FillColor", "FillRect", "PenColor",
                                  "PenSolid",  "MoveTo",   "LineTo"};
    *os << kinds[op.kind] << "(" << op.x1 << "," << op.y1;
    if (op.kind == CanvasOp::FillRect) *os << "," << op.x2 << "," << op.y2;
    *os << ")";
}
} // namespace kalmora

namespace {

using Op = CanvasOp;
Op moveTo(int x, int y) {
    return {Op::MoveTo, x, y, 0, 0, {}};
}
Op lineTo(int x, int y) {
    return {Op::LineTo, x, y, 0, 0, {}};
}

// Background and axes, the same at the start of every drawing.
const std::vector<Op> kFrame = {
    {Op::FillColor, 0, 0, 0, 0, kWhite},
    {Op::FillRect, 1, 1, 1057, 689, {}},
    {Op::PenColor, 0, 0, 0, 0, kBlack},
    {Op::PenSolid, 0, 0, 0, 0, {}},
    moveTo(5, 0),
    lineTo(5, 1000),
    moveTo(0, 35),
    lineTo(680, 35),
    {Op::PenColor, 0, 0, 0, 0, kRed},
    {Op::PenSolid, 0, 0, 0, 0, {}},
};

struct Rib {
    const char* span;
    const char* chord;
    const char* sweep;
};

struct Drawing : ::testing::Test, HeadlessWindow {

    // Rows 1 "Wurzel" (span cell left as it is), 2 "Endrippe", 3.. "Knick1"..
    void ribs(GridId g, const std::vector<Rib>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = static_cast<int>(i) + 1;
            if (r != 1) form.setCell(g, 1, r, rows[i].span);
            form.setCell(g, 2, r, rows[i].chord);
            form.setCell(g, 3, r, rows[i].sweep);
        }
    }
    void wing(const char* count, const std::vector<Rib>& rows) {
        form.setText(EditId::Edit1, count);
        ribs(GridId::StringGrid1, rows);
    }
    void tail(const char* count, const char* distance, const std::vector<Rib>& rows) {
        form.setText(EditId::Edit2, count);
        form.setText(EditId::Edit3, distance);
        ribs(GridId::StringGrid2, rows);
    }
    void draw() {
        form.canvas.ops.clear();
        f.handle([&] { f.Button3Click(); });
    }
    // The commands after background and axes.
    std::vector<Op> outlines() const {
        const auto& ops = form.canvas.ops;
        EXPECT_GE(ops.size(), kFrame.size());
        EXPECT_EQ(std::vector<Op>(ops.begin(), ops.begin() + kFrame.size()), kFrame);
        return {ops.begin() + kFrame.size(), ops.end()};
    }
};

// One surface with a single trapezoid: root LE, tip LE, tip TE, root TE, back to
// the root LE, then the tip rib.
std::vector<Op> oneTrapezoid(int rootLe, int rootTe, int tipX, int tipLe, int tipTe) {
    return {moveTo(5, rootLe), lineTo(tipX, tipLe), lineTo(tipX, tipTe), lineTo(5, rootTe),
            lineTo(5, rootLe), moveTo(tipX, tipLe), lineTo(tipX, tipTe)};
}

std::vector<Op> concat(std::vector<Op> a, const std::vector<Op>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// The half span takes 700 pixels when it reaches further than the tail: with a
// span of 2000 against 600 + 150 the scale is 0.7 and the wing tip lies at x 705.
TEST_F(Drawing, SpanSetsTheScale) {
    wing("1", {{"", "200", "0"}, {"2000", "100", "50"}});
    tail("1", "600", {{"", "150", "0"}, {"500", "100", "20"}});
    draw();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_TRUE(form.geometryVisible);
    EXPECT_EQ(outlines(),
              concat(oneTrapezoid(35, 175, 705, 70, 140), oneTrapezoid(455, 560, 180, 469, 539)));
}

// Otherwise the tail root's trailing edge comes to y 635: span 1000 against
// 600 + 150 gives 0.8, the tail root's leading edge at y 515.
TEST_F(Drawing, TailSetsTheScale) {
    wing("1", {{"", "200", "0"}, {"1000", "100", "50"}});
    tail("1", "600", {{"", "150", "0"}, {"500", "100", "20"}});
    draw();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(outlines(),
              concat(oneTrapezoid(35, 195, 405, 75, 155), oneTrapezoid(515, 635, 205, 531, 611)));
}

// A flying wing: no tail, but the tail grid's root chord still counts for the
// scale: 200 <= 250, so s = 2.4 and the tip lies at x 485.
TEST_F(Drawing, FlyingWingIsScaledByTheTailRootChordAndDrawsNoTail) {
    wing("1", {{"", "100", "0"}, {"400", "50", "25"}});
    tail("", "0", {{"", "250", "0"}});
    draw();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(outlines(), oneTrapezoid(35, 275, 485, 95, 215));
    EXPECT_EQ(f.model().currentSurface, 1);
    EXPECT_EQ(f.model().modelData.tailDistance, 0.0f);
    EXPECT_EQ(f.model().planform.trapezoidCount, 1);
    EXPECT_EQ(f.model().planform.ribSpan[4], 0.0f); // cleared after the wing
}

// Coordinates are rounded once after scaling, a half to the even neighbour: at
// scale 1 a kink at span 5 lies at x 7 (2.5 -> 2) and one at span 7 at x 9
// (3.5 -> 4); sweeps of 0.5 and 1.5 give y 35 and 37, trailing edges at 100.5
// and 101.5 give 135 and 137.
TEST_F(Drawing, HalvesGoToTheEvenNeighbour) {
    wing("3", {{"", "100", "0"}, {"1000", "100", "0"}, {"5", "100", "0.5"}, {"7", "100", "1.5"}});
    tail("1", "450", {{"", "150", "0"}, {"100", "150", "0"}});
    draw();
    EXPECT_TRUE(form.messages.empty());
    const auto ops = outlines();
    const std::vector<Op> wingOps(ops.begin(), ops.begin() + 12);
    EXPECT_EQ(wingOps,
              (std::vector<Op>{moveTo(5, 35), lineTo(7, 35), lineTo(9, 37), lineTo(505, 35),
                               lineTo(505, 135), lineTo(9, 137), lineTo(7, 135), lineTo(5, 135),
                               lineTo(5, 35), moveTo(7, 35), lineTo(7, 135), moveTo(9, 37)}));
    EXPECT_DOUBLE_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_DOUBLE_EQ(RoundHalfEven(-3.5), -4.0);
    EXPECT_DOUBLE_EQ(RoundHalfEven(2.4999999999999996), 2.0);
}

// The outline runs over the leading edges of the kinks in use ("Knick1" first)
// and the tip, back over the trailing edges, to the root; then the rib lines.
// Kinks beyond the count are read but not drawn.
class DrawingLineOrder : public Drawing, public ::testing::WithParamInterface<int> {};

TEST_P(DrawingLineOrder, FollowsTheRibTable) {
    const int n = GetParam();
    const std::string count = std::to_string(n);
    // Scale 1: tail distance 450 + root chord 150.
    wing(count.c_str(), {{"", "200", "0"},
                         {"1000", "100", "40"},
                         {"200", "180", "10"},
                         {"400", "160", "20"},
                         {"600", "140", "30"}});
    tail("1", "450", {{"", "150", "0"}, {"100", "150", "0"}});
    draw();
    ASSERT_TRUE(form.messages.empty());

    const std::map<std::string, std::pair<int, int>> pt = {
        {"rootLE", {5, 35}}, {"rootTE", {5, 235}}, {"LE1", {105, 45}}, {"TE1", {105, 225}},
        {"LE2", {205, 55}},  {"TE2", {205, 215}},  {"LE3", {305, 65}}, {"TE3", {305, 205}},
        {"LE4", {505, 75}},  {"TE4", {505, 175}},
    };
    const std::map<int, std::vector<std::string>> outline = {
        {1, {"LE4", "TE4", "rootTE", "rootLE"}},
        {2, {"LE1", "LE4", "TE4", "TE1", "rootTE", "rootLE"}},
        {3, {"LE1", "LE2", "LE4", "TE4", "TE2", "TE1", "rootTE", "rootLE"}},
        {4, {"LE1", "LE2", "LE3", "LE4", "TE4", "TE3", "TE2", "TE1", "rootTE", "rootLE"}},
    };
    const std::map<int, std::vector<std::string>> ribLines = {
        {1, {"4"}}, {2, {"1", "4"}}, {3, {"1", "2", "4"}}, {4, {"1", "2", "3", "4"}}};

    std::vector<Op> expected{moveTo(5, 35)};
    for (const auto& name : outline.at(n))
        expected.push_back(lineTo(pt.at(name).first, pt.at(name).second));
    for (const auto& i : ribLines.at(n)) {
        expected.push_back(moveTo(pt.at("LE" + i).first, pt.at("LE" + i).second));
        expected.push_back(lineTo(pt.at("TE" + i).first, pt.at("TE" + i).second));
    }
    const auto ops = outlines();
    ASSERT_GE(ops.size(), expected.size());
    EXPECT_EQ(std::vector<Op>(ops.begin(), ops.begin() + static_cast<long>(expected.size())),
              expected);
    // The tail (one trapezoid) follows.
    EXPECT_EQ(ops.size(), expected.size() + 7);
}

INSTANTIATE_TEST_SUITE_P(Counts, DrawingLineOrder, ::testing::Values(1, 2, 3, 4),
                         [](const auto& info) { return "n" + std::to_string(info.param); });

TEST_F(Drawing, TailWithAKinkAndTheTableLeftWithTheTail) {
    wing("1", {{"", "200", "0"}, {"1000", "100", "0"}});
    tail("2", "450", {{"", "150", "0"}, {"300", "80", "40"}, {"100", "120", "20"}});
    draw();
    ASSERT_TRUE(form.messages.empty());
    const auto ops = outlines();
    const std::vector<Op> tailOps(ops.begin() + 7, ops.end());
    EXPECT_EQ(tailOps,
              (std::vector<Op>{moveTo(5, 485), lineTo(55, 505), lineTo(155, 525), lineTo(155, 605),
                               lineTo(55, 625), lineTo(5, 635), lineTo(5, 485), moveTo(55, 505),
                               lineTo(55, 625), moveTo(155, 525), lineTo(155, 605)}));
    const ModelState& m = f.model();
    EXPECT_EQ(m.currentSurface, 0);
    EXPECT_EQ(m.modelData.tailDistance, 450.0f);
    EXPECT_EQ(m.planform.trapezoidCount, 2);
    // The tip stays in slot 4.
    EXPECT_EQ(m.planform.ribSpan[4], 300.0f);
    EXPECT_EQ(m.planform.ribSpan[1], 100.0f);
    EXPECT_EQ(m.planform.ribChord[0], 150.0f);
}

// A count outside 1..4 (wing) or 1..2 (tail) draws nothing for that surface, and
// no message; the other surface is still drawn.
TEST_F(Drawing, CountsOutOfRangeDrawNothingForThatSurface) {
    wing("5", {{"", "200", "0"}, {"1000", "100", "50"}});
    tail("1", "600", {{"", "150", "0"}, {"500", "100", "20"}});
    draw();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(outlines(), oneTrapezoid(515, 635, 205, 531, 611));

    form.setText(EditId::Edit1, "0");
    form.setText(EditId::Edit2, "3");
    draw();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_TRUE(outlines().empty());
    EXPECT_EQ(f.model().planform.trapezoidCount, 3);
}

// Right after start-up every table is empty: the scale's divisor is zero, the
// drawing ends after the axes with the division error.
TEST_F(Drawing, EmptyModelEndsAfterTheAxesWithTheDivisionError) {
    draw();
    EXPECT_TRUE(form.geometryVisible);
    EXPECT_EQ(form.canvas.ops, kFrame);
    EXPECT_EQ(form.messages, std::vector<std::string>{"Gleitkommadivision durch Null"});
}

TEST_F(Drawing, CountsThatAreNoIntegersEndTheDrawingWhereTheyAreRead) {
    wing("x", {{"", "200", "0"}, {"1000", "100", "50"}});
    tail("1", "600", {{"", "150", "0"}, {"500", "100", "20"}});
    draw();
    EXPECT_EQ(form.canvas.ops, kFrame);
    EXPECT_EQ(form.messages, std::vector<std::string>{"'x' ist kein gültiger Integerwert"});

    form.messages.clear();
    form.setText(EditId::Edit1, "1");
    form.setText(EditId::Edit2, "y");
    draw();
    EXPECT_EQ(outlines(), oneTrapezoid(35, 195, 405, 75, 155)); // the wing, complete
    EXPECT_EQ(form.messages, std::vector<std::string>{"'y' ist kein gültiger Integerwert"});
    EXPECT_EQ(f.model().modelData.tailDistance, 600.0f);
}

// A flying wing never reads the tail count.
TEST_F(Drawing, FlyingWingIgnoresTheTailCount) {
    wing("1", {{"", "100", "0"}, {"400", "50", "25"}});
    tail("kein", "", {{"", "", ""}});
    draw();
    EXPECT_TRUE(form.messages.empty());
    // Span alone: s = 1400 / 400 = 3.5; sweep 25 gives 87.5 -> 88, 75 gives 262.5 -> 262.
    EXPECT_EQ(outlines(), oneTrapezoid(35, 385, 705, 123, 297));
}

// A negative distance is an input error: the wing is drawn (scaled as if there
// were no tail), then the message; no tail is drawn.
TEST_F(Drawing, NegativeTailDistanceDrawsTheWingThenRefusesTheTail) {
    wing("1", {{"", "200", "0"}, {"1000", "100", "50"}});
    tail("1", "-600", {{"", "150", "0"}, {"500", "100", "20"}});
    draw();
    EXPECT_EQ(outlines(), oneTrapezoid(35, 315, 705, 105, 245));
    EXPECT_EQ(form.messages, std::vector<std::string>{kNegativeTailDistance});
    EXPECT_EQ(f.model().modelData.tailDistance, -600.0f);
}

// Inputs whose picture leaves the integer range end the drawing with a message
// instead of wrapping; what was drawn before stays.
TEST_F(Drawing, CoordinatesBeyondTheIntegerRangeEndTheDrawing) {
    wing("1", {{"", "200", "0"}, {"1000", "100", "50"}});
    tail("1", "600", {{"", "150", "0"}, {"500", "100", "3e9"}});
    draw();
    EXPECT_EQ(outlines(), oneTrapezoid(35, 195, 405, 75, 155));
    EXPECT_EQ(form.messages, std::vector<std::string>{kDrawingTooLarge});

    form.messages.clear();
    form.setCell(GridId::StringGrid1, 3, 2, "-1e30");
    draw();
    EXPECT_TRUE(outlines().empty());
    EXPECT_EQ(form.messages, std::vector<std::string>{kDrawingTooLarge});
}

// Pressing the button again draws from the current inputs, without "Rechnen".
TEST_F(Drawing, RedrawFollowsChangedInputs) {
    wing("1", {{"", "200", "0"}, {"2000", "100", "50"}});
    tail("1", "600", {{"", "150", "0"}, {"500", "100", "20"}});
    draw();
    form.setCell(GridId::StringGrid1, 1, 2, "1000");
    draw();
    EXPECT_TRUE(form.messages.empty());
    EXPECT_EQ(outlines(),
              concat(oneTrapezoid(35, 195, 405, 75, 155), oneTrapezoid(515, 635, 205, 531, 611)));
}

// While the window is open its drawing follows every input as it is typed; an
// input half typed draws what it can and shows no message; a closed window is
// left alone.
TEST_F(Drawing, OpenWindowFollowsTheInputsAsTheyAreTyped) {
    wing("1", {{"", "200", "0"}, {"2000", "100", "50"}});
    tail("1", "600", {{"", "150", "0"}, {"500", "100", "20"}});
    draw();
    form.canvas.ops.clear();
    form.setCell(GridId::StringGrid1, 1, 2, "1000");
    EXPECT_EQ(outlines(),
              concat(oneTrapezoid(35, 195, 405, 75, 155), oneTrapezoid(515, 635, 205, 531, 611)));

    form.setText(EditId::Edit1, "x");
    form.setText(EditId::Edit3, "-");
    EXPECT_TRUE(form.messages.empty());

    form.setText(EditId::Edit1, "1");
    f.handle([&] { f.Form3Button1Click(); });
    form.canvas.ops.clear();
    form.setCell(GridId::StringGrid1, 1, 2, "2000");
    form.setText(EditId::Edit3, "600");
    EXPECT_TRUE(form.canvas.ops.empty());
}

namespace {

// "Bild speichern…" asks for the file through the dialogs and saves the
// picture shown; cancelled, nothing is written; a file that cannot be written
// is reported.
TEST_F(Drawing, SavePictureGoesThroughTheDialog) {
    dialogs.answers = {std::nullopt, std::string("/tmp/plan.svg"), std::string("/x/plan.png")};
    f.handle([&] { f.Form3Button2Click(); });
    EXPECT_TRUE(form.savedPictures.empty());
    f.handle([&] { f.Form3Button2Click(); });
    EXPECT_EQ(form.savedPictures, std::vector<std::string>{"/tmp/plan.svg"});
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].first, DialogId::SaveDialog3);
    EXPECT_EQ(dialogs.requests[1].second.filter, "PNG-Bild(*.png)|*.png|SVG-Grafik(*.svg)|*.svg");
    EXPECT_EQ(dialogs.requests[1].second.defaultExt, "png");
    EXPECT_TRUE(form.messages.empty());
    form.pictureWriteFails = true;
    f.handle([&] { f.Form3Button2Click(); });
    EXPECT_EQ(form.messages,
              std::vector<std::string>{"Die Datei /x/plan.png konnte nicht geschrieben werden."});
}

} // namespace
