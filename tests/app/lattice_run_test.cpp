// The vortex-lattice line of "Rechnen": shown beside the three handbook lines,
// converged on the example models, and a model the lattice refuses changes
// nothing but that line.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "lattice/vortex_lattice.h"
#include "model_fixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace kalmora;
using namespace kalmora::fixtures;

namespace {

struct Window : HeadlessWindow {
    void run() { f.handle([&] { f.Button1MouseDown(); }); }
};

// The rib tables of the model in the form as lattice surfaces, read by the
// run's own steps.
std::pair<LatticeSurface, std::optional<LatticeSurface>> surfacesOf(TForm1& f) {
    const auto current = [&](double xOffset) {
        const Planform& p = f.model().planform;
        return latticeSurface(p.trapezoidCount, p.ribSpan.data(), p.ribChord.data(),
                              p.ribSweep.data(), xOffset);
    };
    f.ReadWingPlanform();
    const LatticeSurface wing = current(0);
    f.ReadTailPlanform();
    if (f.model().currentSurface == 1) return {wing, std::nullopt};
    return {wing, current(f.model().modelData.tailDistance)};
}

class ExampleLattice : public testing::TestWithParam<const char*> {};

} // namespace

TEST_P(ExampleLattice, DefaultLatticeIsWithinAThirdPercentOfAFourTimesFinerOne) {
    Window w;
    w.f.handle([&] { w.f.openModelFile(std::string(KALMORA_SOURCE_DIR) + "/examples/" + GetParam()); });
    w.run();
    ASSERT_TRUE(w.form.messages.empty());
    const LatticeResult& r = w.f.model().latticeResult;
    ASSERT_TRUE(r.solved) << r.failure.value_or("");
    const double mac = w.f.model().wingGeometry.meanChord;

    const auto [wing, tail] = surfacesOf(w.f);
    const LatticeSolution fine =
        SolveLattice(wing, tail ? &*tail : nullptr, LatticeDensity{}.finer(4));
    EXPECT_NEAR(r.neutralPoint, fine.neutralPoint, 0.003 * mac);
    EXPECT_NEAR(r.liftSlope, fine.liftSlope, 0.01 * fine.liftSlope);
}

INSTANTIATE_TEST_SUITE_P(Samples, ExampleLattice,
                         testing::Values("segler.dam", "vierfach.dam", "nurfluegel.dam"),
                         [](const auto& info) {
                             const std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });
