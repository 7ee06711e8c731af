// "Modellgeometrie" and "Drucken" of the worked model on the in-memory form, onto
// the recording canvases: gathering the texts, the layout and the commands; and
// the command line's PDF files of the example glider (--pdf, --plan), whole
// steps in the process: opening, "Rechnen", drawing, the PDF written.
#include "app/cli.h"
#include "app/headless_window.h"
#include "app/tform1.h"
#include "tests/app/model_fixtures.h"
#include "tests/support/temp_dir.h"

#include <sstream>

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

static void CommandLinePdf(benchmark::State& state) {
    kalmora::testing::TempDir dir;
    const bool plan = state.range(0) != 0;
    const cli::PageOptions o{dir.path(plan ? "plan.pdf" : "seite.pdf"),
                             std::string(kalmora_test_paths::SourceDir()) + "/examples/segler.dam"};
    for (auto _ : state) {
        std::ostringstream err;
        if ((plan ? cli::runPlan(o, err) : cli::runPdf(o, err)) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
}
BENCHMARK(CommandLinePdf)->ArgName("plan")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
