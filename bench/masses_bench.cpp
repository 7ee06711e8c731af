// The ballast plan: every combination of four slots of 0–10 pieces (14 641)
// checked against the CG and sorted by ballast, with a tolerance that keeps
// most of them and with one that keeps few; and the whole balance as the
// masses' window computes it on each keystroke.
#include "model/mass_balance.h"

#include <benchmark/benchmark.h>

using namespace kalmora;

namespace {

BalanceGeometry geometry() {
    BalanceGeometry g;
    g.meanChordMm = 208.2;
    g.wingAreaDm2 = 48.7;
    g.tailAreaDm2 = 6;
    g.neutralPoints = {{NeutralPointMethod::Schenk, 118.6},
                       {NeutralPointMethod::Altenkirch, 115.5},
                       {NeutralPointMethod::Russow, 112.7},
                       {NeutralPointMethod::VortexLattice, 112.5}};
    return g;
}

const std::vector<BallastSlot> kFourSlots = {
    {"Verbinder", 70, 50, 10}, {"Rohr", 120, 30, 10}, {"Nase", 20, 20, 10}, {"Flügel", 95, 40, 10}};

void combinations(benchmark::State& state, double tolerance) {
    const BalanceGeometry g = geometry();
    std::size_t rows = 0;
    for (auto _ : state) {
        const std::vector<BallastRow> r =
            BallastCombinations({1300, 92.5}, kFourSlots, tolerance, g);
        rows = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.counters["rows"] = double(rows);
}

} // namespace

static void BallastFourSlotsOfTenKeepMost(benchmark::State& state) {
    combinations(state, 50);
}
BENCHMARK(BallastFourSlotsOfTenKeepMost)->Unit(benchmark::kMillisecond);

static void BallastFourSlotsOfTenKeepFew(benchmark::State& state) {
    combinations(state, 0.5);
}
BENCHMARK(BallastFourSlotsOfTenKeepFew)->Unit(benchmark::kMillisecond);

static void WholeBalanceFourSlots(benchmark::State& state) {
    Masses m;
    m.components = {
        {"Fläche", 620, 100, {}, {}}, {"Rumpf", 380, 150, {}, {}}, {"Akku", 95, -150, {}, {}}};
    m.trim = TrimMass{"Blei Nase", -280, 1, 60.0};
    m.ballast = kFourSlots;
    m.target = MassTarget{NeutralPointMethod::VortexLattice, 10, 0.5, 34.0};
    const BalanceGeometry g = geometry();
    for (auto _ : state) benchmark::DoNotOptimize(BalanceOf(m, g));
}
BENCHMARK(WholeBalanceFourSlots)->Unit(benchmark::kMillisecond);
