// The vortex lattice with its default density: building and solving it once, as
// every "Rechnen" does, on the example models (wing and tail, four-trapezoid
// wing with tail, flying wing).
#include "app/headless_window.h"
#include "app/tform1.h"
#include "lattice/vortex_lattice.h"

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
    const auto current = [&](double xOffset) {
        const Planform& p = w.f.model().planform;
        return latticeSurface(p.trapezoidCount, p.ribSpan.data(), p.ribChord.data(),
                              p.ribSweep.data(), xOffset);
    };
    w.f.ReadWingPlanform();
    const LatticeSurface wing = current(0);
    w.f.ReadTailPlanform();
    std::optional<LatticeSurface> tail;
    if (w.f.model().currentSurface == 0) tail = current(w.f.model().modelData.tailDistance);
    for (auto _ : state) {
        const LatticeSolution s = SolveLattice(wing, tail ? &*tail : nullptr);
        benchmark::DoNotOptimize(s.neutralPoint);
        state.counters["panels"] = s.panels;
    }
    state.SetLabel(kModels[state.range(0)]);
}

} // namespace

BENCHMARK(SolveLatticeExample)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
