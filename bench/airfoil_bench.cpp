// Reading and evaluating an airfoil coordinate file: a usual 160-point file and
// the largest contour a file may hold (65535 points); and the whole "Profildatei"
// command with the exact values and the airfoil window's picture.
#include "airfoil/t_prof.h"
#include "airfoil/thin_airfoil.h"
#include "app/headless_window.h"
#include "output/airfoil_drawing.h"
#include "platform/airfoil_view.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <unistd.h>

namespace {

// A NACA 2412 in the usual order, cosine spacing, `count` points (odd). Written
// like XFoil writes it (x fixed, y with exponent; x with ten decimals, which the
// densest spacing needs to stay distinct), or with 16 digits in each number.
std::string writeNaca2412(int count, bool longNumbers) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("kalmora-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count) +
                       (longNumbers ? "-long" : "") + ".dat");
    std::ofstream out(path, std::ios::binary);
    out << "NACA 2412\n";
    const int perSurface = (count + 1) / 2;
    const double pi = std::numbers::pi;
    char line[96];
    for (int k = 0; k < count; ++k) {
        const int i = k < perSurface ? perSurface - 1 - k : k - perSurface + 1;
        const int side = k < perSurface ? 1 : -1;
        const double x = (1 - std::cos(pi * i / (perSurface - 1))) / 2;
        const double yt = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                 0.2843 * x * x * x - 0.1036 * x * x * x * x);
        const double yc =
            x < 0.4 ? 0.02 / 0.16 * (0.8 * x - x * x) : 0.02 / 0.36 * (0.2 + 0.8 * x - x * x);
        std::snprintf(line, sizeof line, longNumbers ? "%20.15f %20.15E\n" : "%14.10f %16.7E\n", x,
                      yc + side * yt);
        out << line;
    }
    return path.string();
}

void BM_LoadAndEvaluate(benchmark::State& state) {
    const std::string path = writeNaca2412(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        kalmora::TProfil2 airfoil;
        if (airfoil.LoadCoordinates(path) != kalmora::LoadOutcome::Complete)
            state.SkipWithError("reading stopped");
        airfoil.Evaluate();
        benchmark::DoNotOptimize(airfoil.zeroLiftAngle);
    }
    state.counters["points"] = static_cast<double>(state.range(0));
    std::filesystem::remove(path);
}
// Second argument: 1 for 16-digit numbers.
BENCHMARK(BM_LoadAndEvaluate)
    ->Args({161, 0})
    ->Args({65535, 0})
    ->Args({65535, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_Evaluate(benchmark::State& state) {
    const std::string path = writeNaca2412(static_cast<int>(state.range(0)), false);
    kalmora::TProfil2 airfoil;
    (void)airfoil.LoadCoordinates(path);
    std::filesystem::remove(path);
    for (auto _ : state) {
        airfoil.Evaluate();
        benchmark::DoNotOptimize(airfoil.zeroLiftAngle);
    }
}
BENCHMARK(BM_Evaluate)->Arg(161)->Arg(65535)->Unit(benchmark::kMicrosecond);

void BM_ExactValues(benchmark::State& state) {
    const std::string path = writeNaca2412(static_cast<int>(state.range(0)), false);
    kalmora::TProfil2 airfoil;
    (void)airfoil.LoadCoordinates(path);
    std::filesystem::remove(path);
    for (auto _ : state) {
        const auto exact = kalmora::airfoil::EvaluateThinAirfoil(airfoil.Points());
        benchmark::DoNotOptimize(exact.zeroLiftAngle);
    }
}
BENCHMARK(BM_ExactValues)->Arg(161)->Arg(65535)->Unit(benchmark::kMicrosecond);

// "Profildatei" on the in-memory form: reading, the quick and the exact values,
// the three fields and the airfoil window with its picture.
void BM_AirfoilCommandWithWindow(benchmark::State& state) {
    const std::string path = writeNaca2412(static_cast<int>(state.range(0)), false);
    kalmora::HeadlessWindow w;
    for (auto _ : state) {
        w.dialogs.answers.push_back(path);
        w.f.Button2MouseDown();
        benchmark::DoNotOptimize(w.form.airfoilWindow.drawing.ops.size());
    }
    if (w.form.airfoilWindow.exactA0.empty()) state.SkipWithError("no exact values");
    std::filesystem::remove(path);
}
BENCHMARK(BM_AirfoilCommandWithWindow)->Arg(161)->Arg(65535)->Unit(benchmark::kMicrosecond);

} // namespace
