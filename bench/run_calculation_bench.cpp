// One "Rechnen" of the worked model with tail on the in-memory form: reading the
// grids, both geometries, the three neutral points, the panel and the trim table.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "tests/app/model_fixtures.h"

#include <benchmark/benchmark.h>

using namespace kalmora;

static void RunCalculationWorkedModel(benchmark::State& state) {
    HeadlessWindow w;
    MemoryForm& form = w.form;
    TForm1& f = w.f;
    fixtures::typeWorkedModel(form);
    for (auto _ : state) {
        f.RunCalculation();
        benchmark::DoNotOptimize(f.model().neutralPoints.russow);
    }
    if (!form.messages.empty()) state.SkipWithError("the run reported a message");
}
BENCHMARK(RunCalculationWorkedModel);
