// Cost of one calculation of each mode and of formatting one result.

#include "number_format.h"
#include "solver.h"

#include <benchmark/benchmark.h>

namespace {

using reittora::SolverState;

template <void (*Routine)(SolverState&)> void benchRoutine(benchmark::State& bench, SolverState inputs)
{
    for (auto _ : bench) {
        // A fresh copy each round, since the routine writes its results into the state; the copy
        // is part of the time measured.
        SolverState s = inputs;
        // Hides the inputs from the compiler, which could otherwise work out the result
        // beforehand; the second call keeps the result from being dropped as unused.
        benchmark::DoNotOptimize(s);
        Routine(s);
        benchmark::DoNotOptimize(s);
    }
}

void BM_LaskeSpsNps(benchmark::State& bench)
{
    SolverState s;
    s.Svs = 90;
    s.Nvs = 10.0f;
    s.Vs = 180;
    s.Vn = 2.0f;
    benchRoutine<reittora::LaskeSpsNps>(bench, s);
}
BENCHMARK(BM_LaskeSpsNps);

void BM_LaskeSvsNps(benchmark::State& bench)
{
    SolverState s;
    s.Sps = 90;
    s.Nvs = 10.0f;
    s.Vs = 0;
    s.Vn = 2.0f;
    benchRoutine<reittora::LaskeSvsNps>(bench, s);
}
BENCHMARK(BM_LaskeSvsNps);

void BM_LaskeNvs(benchmark::State& bench)
{
    SolverState s;
    s.Nps = 9.8f;
    s.Sps = 90;
    s.Svs = 102;
    s.Vs = 0;
    s.Vn = 2.0f;
    benchRoutine<reittora::LaskeNvs>(bench, s);
}
BENCHMARK(BM_LaskeNvs);

void BM_FormatFixed(benchmark::State& bench)
{
    // The direction BM_LaskeSpsNps seeks: 10 knots east and 2 south give 90° + atan(2/10), about
    // 101.31°.
    float value = 101.30993f;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(reittora::formatFixed(value, ','));
    }
}
BENCHMARK(BM_FormatFixed);

} // namespace
