// 100 sheeted and notched ribs of the example glider's planform: the geometry,
// the nesting onto A4, and the DXF and SVG bytes (the whole --ribs run less the
// process and the file write).
#include "app/headless_window.h"
#include "app/tform1.h"
#include "output/rib_dxf.h"
#include "output/rib_files.h"
#include "ribs/nesting.h"
#include "ribs/rib_geometry.h"
#include "tests/support/temp_dir.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

using namespace kalmora;

namespace {

struct Wing {
    ribs::RibBuildData d = ribs::DefaultBuildData();
    ribs::SurfaceGeometry g;
    Wing() {
        const std::string examples = std::string(KALMORA_SOURCE_DIR) + "/examples/";
        d.wing.airfoils = {examples + "mh32.dat", examples + "mh32.dat", examples + "rg15.dat"};
        d.wing.top = {1.5, 0, 25};
        d.wing.bottom = {1.5, 0, 25};
        d.wing.trailingEdgeStock = 8;
        d.wing.trapezoids = {{12.5, 0, 0, {{60, 55, 10, 3, ribs::SparSide::Both}}},
                             {12.5, 0, 1.5, {{55, 35, 10, 3, ribs::SparSide::Both}}}};
        g.stations = {{0, 250, 0}, {500, 220, 10}, {1200, 140, 60}};
        g.sections = ribs::LoadSections(d.wing, 3, true);
    }
};

} // namespace

static void HundredRibsToDxfAndSvg(benchmark::State& state) {
    const Wing w;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<ribs::Rib> r = ribs::BuildRibs(w.g, w.d.wing, w.d, "WR");
        const ribs::Layout layout = ribs::NestRibs(r, *ribs::ParseSheet("A4"));
        bytes = FormatRibDxf(layout, DxfVersion::R2000).size() + FormatRibSvg(layout).size();
        benchmark::DoNotOptimize(bytes);
        state.counters["ribs"] = static_cast<double>(r.size());
    }
}
BENCHMARK(HundredRibsToDxfAndSvg)->Unit(benchmark::kMillisecond);

// What the window "Rippen" does on every keystroke: the build data to the
// model, every rib of the example project made anew (its airfoil files read
// again), as ribView() gives them to the list and the preview.
static void RibWindowRedraw(benchmark::State& state) {
    HeadlessWindow w;
    w.open(std::string(KALMORA_SOURCE_DIR) + "/examples/segler.kalmora");
    ribs::RibBuildData d = *w.f.buildData();
    std::size_t ribs = 0;
    for (auto _ : state) {
        d.wing.top.thickness = d.wing.top.thickness == 1.5 ? 1.6 : 1.5;
        w.f.setBuildData(d);
        const RibView v = w.f.ribView();
        ribs = v.ribs.size();
        benchmark::DoNotOptimize(ribs);
    }
    state.counters["ribs"] = static_cast<double>(ribs);
}
BENCHMARK(RibWindowRedraw)->Unit(benchmark::kMillisecond);

// An airfoil file of 65 535 points (a dense export): read and resampled once,
// then about 100 ribs, as --ribs makes them.
static void HundredRibsFromADenseFile(benchmark::State& state) {
    kalmora::testing::TempDir dir;
    std::string file = "dicht\n";
    const int n = 65535, half = n / 2;
    char line[64];
    for (int k = 0; k < n; ++k) {
        const double t = std::abs(k - half) / static_cast<double>(half);
        const double x = (1 - std::cos(t * 3.141592653589793)) / 2;
        const double h = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                0.2843 * x * x * x - 0.1036 * x * x * x * x);
        std::snprintf(line, sizeof line, "%.10f %.10f\n", x, k <= half ? h : -h);
        file += line;
    }
    Wing w;
    w.d.wing.airfoils = {dir.write("dicht.dat", file)};
    std::size_t ribs = 0;
    for (auto _ : state) {
        w.g.sections = ribs::LoadSections(w.d.wing, 3, true, SystemFileSystem(), 250);
        const std::vector<ribs::Rib> r = ribs::BuildRibs(w.g, w.d.wing, w.d, "WR");
        ribs = r.size();
        benchmark::DoNotOptimize(ribs);
    }
    state.counters["ribs"] = static_cast<double>(ribs);
}
BENCHMARK(HundredRibsFromADenseFile)->Unit(benchmark::kMillisecond);
