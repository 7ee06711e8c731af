// "Modellgeometrie" and "Drucken" of the worked model on the in-memory form, onto
// the recording canvases: gathering the texts, the layout and the commands.
#include "app/headless_window.h"
#include "app/tform1.h"
#include "tests/app/model_fixtures.h"

#include <benchmark/benchmark.h>

using namespace kalmora;

namespace {

struct Session : HeadlessWindow {
    Session() {
        fixtures::typeWorkedModel(form);
        f.RunCalculation();
    }
};

} // namespace

static void DrawPlanformWorkedModel(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        s.form.canvas.ops.clear();
        s.f.Zeichnen_FL();
        benchmark::DoNotOptimize(s.form.canvas.ops.data());
    }
    if (!s.form.messages.empty()) state.SkipWithError("a message was shown");
}
BENCHMARK(DrawPlanformWorkedModel);

static void PrintResultsWorkedModel(benchmark::State& state) {
    Session s;
    for (auto _ : state) {
        s.f.ErgebnisDrucken1Click();
        benchmark::DoNotOptimize(s.printer.canvas.texts.data());
    }
    if (!s.form.messages.empty()) state.SkipWithError("a message was shown");
}
BENCHMARK(PrintResultsWorkedModel);
