// The vortex lattice with its default density: building and solving it once, as
// every "Rechnen" does, on the example models (wing and tail, four-trapezoid
// wing with tail, flying wing) with the tail in the wing's plane and 50 mm above
// it (no core), and on a forward-swept wing split into three trapezoids.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "lattice/vortex_lattice.h"
#include "model/geometry.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

using namespace kalmora;

namespace {

const char* const kModels[] = {"segler.dam", "vierfach.dam", "nurfluegel.dam"};

void SolveLatticeExample(benchmark::State& state) {
    HeadlessWindow w;
    w.f.handle([&] {
        w.f.openModelFile(std::string(KALMORA_SOURCE_DIR) + "/examples/" + kModels[state.range(0)]);
    });
    const ModelGeometry g = GeometryOf(w.f.currentModel());
    const LatticeSurface wing = MakeLatticeSurface(g.wing, 0, 0);
    std::optional<LatticeSurface> tail;
    if (g.tail) tail = MakeLatticeSurface(*g.tail, g.tailDistance, double(state.range(1)));
    for (auto _ : state) {
        const LatticeSolution s = SolveLattice(wing, tail ? &*tail : nullptr);
        benchmark::DoNotOptimize(s.neutralPoint);
        state.counters["panels"] = s.panels;
    }
    state.SetLabel(kModels[state.range(0)]);
}

// Forward-swept wing (300/150 mm chords, 2000 mm span, tip 150 mm ahead) in three
// trapezoids, tail 150/100 x 600 at 850 mm, range(0) mm above the wing.
void SolveLatticeForwardSwept(benchmark::State& state) {
    const SurfacePlanform wingPlanform{{{0, 300, 0},
                                        {666.6667f / 2.0, 250, -50},
                                        {1333.3334f / 2.0, 200, -100},
                                        {1000, 150, -150}}};
    const SurfacePlanform tailPlanform{{{0, 150, 0}, {300, 100, 0}}};
    const LatticeSurface wing = MakeLatticeSurface(wingPlanform, 0);
    const LatticeSurface tail = MakeLatticeSurface(tailPlanform, 850, double(state.range(0)));
    for (auto _ : state) {
        const LatticeSolution s = SolveLattice(wing, &tail);
        benchmark::DoNotOptimize(s.neutralPoint);
        state.counters["panels"] = s.panels;
    }
}

} // namespace

BENCHMARK(SolveLatticeExample)->ArgsProduct({{0, 1, 2}, {0, 50}})->Unit(benchmark::kMillisecond);
BENCHMARK(SolveLatticeForwardSwept)->Arg(0)->Arg(50)->Unit(benchmark::kMillisecond);
