// The vortex-lattice line of "Rechnen": shown beside the three handbook lines,
// converged on the example models, and a model the lattice refuses changes
// nothing but that line.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "calc/checked.h"
#include "calc/number_text.h"
#include "lattice/vortex_lattice.h"
#include "model/geometry.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace kalmora;
using namespace kalmora::fixtures;
using namespace kalmora::result_label;

namespace {

// Runs the calculation on example files or typed models and compares the stored latticeResult with
// the captions and with surfaces solved separately. The run goes through handle, so an error that
// stops it turns up in form.messages; that is why the tests look there before they trust a figure.
// Where only the lattice line may change, two windows are run and their screens compared after the
// lattice labels have been taken out.
struct Window : HeadlessWindow {
    void run() {
        f.handle([&] { f.Button1MouseDown(); });
    }
};

// The model in the form as lattice surfaces, from its geometry as the run takes it.
std::pair<LatticeSurface, std::optional<LatticeSurface>> surfacesOf(TForm1& f) {
    // Wing and tail share one lengthwise axis: the wing is placed at 0, the tail at its distance.
    // A model without a tail yields nullopt, which callers hand to the solver as a null pointer.
    const ModelGeometry g = GeometryOf(f.currentModel());
    const LatticeSurface wing = MakeLatticeSurface(g.wing, 0);
    if (!g.tail) return {wing, std::nullopt};
    return {wing, MakeLatticeSurface(*g.tail, g.tailDistance)};
}

class ExampleLattice : public ::testing::TestWithParam<const char*> {};

} // namespace

TEST_P(ExampleLattice, DefaultLatticeIsWithinAThirdPercentOfAFourTimesFinerOne) {
    Window w;
    w.f.handle(
        [&] { w.f.openModelFile(std::string(KALMORA_SOURCE_DIR) + "/examples/" + GetParam()); });
    w.run();
    ASSERT_TRUE(w.form.messages.empty());
    const LatticeResult& r = w.f.model().latticeResult;
    ASSERT_TRUE(r.solved) << r.failure.value_or("");
    const double mac = w.f.model().wingGeometry.meanChord;

    const auto [wing, tail] = surfacesOf(w.f);
    // The reference is solved from the same geometry, but on a lattice four times finer than the
    // default density, so the difference measured is what the coarser division costs.
    const LatticeSolution fine =
        SolveLattice(wing, tail ? &*tail : nullptr, LatticeDensity{}.finer(4));
    // The neutral point's tolerance is a share of the mean chord, not of its own value: with a 200
    // mm chord it may be off by 0.6 mm. The lift slope gets 1 % of itself.
    EXPECT_NEAR(r.neutralPoint, fine.neutralPoint, 0.003 * mac);
    EXPECT_NEAR(r.liftSlope, fine.liftSlope, 0.01 * fine.liftSlope);
}

INSTANTIATE_TEST_SUITE_P(Samples, ExampleLattice,
                         ::testing::Values("segler.dam", "vierfach.dam", "nurfluegel.dam"),
                         [](const auto& info) {
                             const std::string n = info.param;
                             // GoogleTest allows no dot in a parameterized test's name, so
                             // segler.dam becomes segler.
                             return n.substr(0, n.find('.'));
                         });

TEST(LatticeLine, ShowsBesideTheHandbookLinesWithTheirMargins) {
    Window w;
    typeWorkedModel(w.form);
    w.run();
    ASSERT_TRUE(w.form.messages.empty());
    const LatticeResult& r = w.f.model().latticeResult;
    ASSERT_TRUE(r.solved);
    EXPECT_NEAR(r.neutralPoint, 108.5, 2.0); // independent lattice result, ±1 % MAC
    EXPECT_GT(r.panels, 0);
    EXPECT_EQ(w.form.caption(kLatticeRowTitle), "nach Wirbelgitter");
    const std::string np = w.form.caption(kLatticeNeutralPoint);
    EXPECT_EQ(np, FormatFixed(r.neutralPoint, 6, 1));
    // The margins are 8 % and 16 % of the 200 mm mean chord. A neutral point at 108.5 gives 92.5
    // here and 76.5 in the next line.
    EXPECT_EQ(w.form.caption(kLatticeForwardCg), FormatFixed(r.neutralPoint - 0.08 * 200.0, 6, 1));
    EXPECT_EQ(w.form.caption(kLatticeRearCg), FormatFixed(r.neutralPoint - 0.16 * 200.0, 6, 1));
    // Handbook 107.87 / 103.01 / 100.77: the lattice is the largest, Rußow the smallest.
    const double spread = (double(r.neutralPoint) - double(w.f.model().neutralPoints.russow)) / 2;
    // Dividing by 2 above turns millimetres into percent of a 200 mm chord: (108.5 - 100.77) / 2
    // is about 3.9 %.
    EXPECT_EQ(w.form.caption(kNeutralPointSpread),
              "Streuung der vier Neutralpunkte: " + FormatFixed(spread, 1, 1) +
                  " % der mittleren Flügeltiefe");
    EXPECT_EQ(w.form.caption(Label(20)), " 100.8");
}

// The tail's height reaches the lattice, and only the lattice: the handbook
// methods know no height.
TEST(LatticeLine, TailHeightMovesTheLatticeLineOnly) {
    Window flat, raised;
    for (Window* w : {&flat, &raised})
        w->f.handle(
            [&] { w->f.openModelFile(std::string(KALMORA_SOURCE_DIR) + "/examples/segler.dam"); });
    raised.form.setText(EditId::Edit12, "50");
    flat.run();
    raised.run();
    ASSERT_TRUE(raised.form.messages.empty());
    const LatticeResult& r = raised.f.model().latticeResult;
    ASSERT_TRUE(r.solved);
    auto [wing, tail] = surfacesOf(raised.f);
    ASSERT_TRUE(tail);
    tail->zOffset = 50;
    // Exact equality holds only if both sides use the default density and the same height, hence
    // the zOffset set above to match Edit12; f32 rounds the solution before it is compared.
    EXPECT_EQ(r.neutralPoint, f32(SolveLattice(wing, &*tail).neutralPoint));
    EXPECT_GT(r.neutralPoint, flat.f.model().latticeResult.neutralPoint);

    Screen a = screenOf(flat.form), b = screenOf(raised.form);
    // Label48 is one of the four labels erased below. Requiring a difference first shows that the
    // height had a visible effect, so the equality at the end is not met by two identical runs.
    EXPECT_NE(a["Label48"], b["Label48"]);
    for (LabelId l :
         {kLatticeNeutralPoint, kLatticeForwardCg, kLatticeRearCg, kNeutralPointSpread}) {
        a.erase("Label" + std::to_string(index(l)));
        b.erase("Label" + std::to_string(index(l)));
    }
    EXPECT_EQ(a, b);
}

TEST(LatticeLine, FlyingWingShowsTheLatticeWithItsMargins) {
    Window w;
    typeWorkedModel(w.form);
    w.form.setText(EditId::Edit3, "0");
    w.run();
    ASSERT_TRUE(w.form.messages.empty());
    const LatticeResult& r = w.f.model().latticeResult;
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(w.form.caption(kLatticeNeutralPoint), FormatFixed(r.neutralPoint, 6, 2));
    // Without a tail the margins are halved to 4 % and 8 % of the chord, 8 and 16 mm, and the
    // neutral point is shown with two decimals instead of one.
    EXPECT_EQ(w.form.caption(kLatticeForwardCg), FormatFixed(r.neutralPoint - 0.04 * 200.0, 6, 1));
    EXPECT_EQ(w.form.caption(kLatticeRearCg), FormatFixed(r.neutralPoint - 0.08 * 200.0, 6, 1));
    EXPECT_EQ(
        w.form.caption(kNeutralPointSpread).rfind("Unterschied der beiden Neutralpunkte: ", 0), 0u);
}

TEST(LatticeLine, OverlappingTailFailsTheLatticeLineOnly) {
    Window ok, bad;
    typeWorkedModel(ok.form);
    typeWorkedModel(bad.form);
    ok.form.setText(EditId::Edit3, "150");
    bad.form.setText(EditId::Edit3, "150"); // tail leading edge under the wing
    ok.run();
    bad.run();
    // A refused lattice is no error of the run: the reason goes into latticeResult.failure and the
    // spread label, not into a message, and the three lattice figures become a single blank.
    EXPECT_TRUE(bad.form.messages.empty());
    const LatticeResult& r = bad.f.model().latticeResult;
    EXPECT_FALSE(r.solved);
    EXPECT_EQ(r.failure, std::optional<std::string>(kLatticeOverlap));
    EXPECT_EQ(bad.form.caption(kNeutralPointSpread),
              std::string("Wirbelgitter nicht möglich: ") + kLatticeOverlap);
    for (LabelId l : {kLatticeNeutralPoint, kLatticeForwardCg, kLatticeRearCg})
        EXPECT_EQ(bad.form.caption(l), " ");
    // Everything else as the handbook run gives it.
    Screen a = screenOf(ok.form), b = screenOf(bad.form);
    for (LabelId l :
         {kLatticeNeutralPoint, kLatticeForwardCg, kLatticeRearCg, kNeutralPointSpread}) {
        a.erase("Label" + std::to_string(index(l)));
        b.erase("Label" + std::to_string(index(l)));
    }
    EXPECT_EQ(a, b);
    EXPECT_TRUE(nonFiniteTexts(screenOf(bad.form)).empty());
}

TEST(LatticeLine, RunStoppedBeforeTheLatticeLeavesNoResult) {
    Window w;
    typeWorkedModel(w.form);
    w.run();
    // The first run must leave a solved result, otherwise the checks at the end could not tell a
    // cleared result from one that was never filled.
    ASSERT_TRUE(w.f.model().latticeResult.solved);
    w.form.setCell(GridId::StringGrid1, 1, 2, ""); // tip span 0
    w.run();
    ASSERT_EQ(w.form.messages.size(), 1u);
    EXPECT_FALSE(w.f.model().latticeResult.solved);
    // Neither solved nor a failure text means the lattice was not reached; a refusal would have
    // set failure.
    EXPECT_FALSE(w.f.model().latticeResult.failure);
}
