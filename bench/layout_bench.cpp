// The triangle's layout, which the window runs on every paint: an everyday
// triangle and a crowded one at the window's least size.

#include "solver.h"
#include "triangle_layout.h"

#include <benchmark/benchmark.h>

namespace {

// About the window's font: two lines of some ten characters.
constexpr reittora::LabelSizes Sizes{{70, 28}, {60, 28}, {70, 28}, {62, 14}, {32, 14}, {10, 14}};
constexpr reittora::BoxSize LeastView{298, 265};

reittora::TriangleGeometry everyday()
{
    reittora::SolverState state;
    state.Svs = 90;
    state.Nvs = 10;
    state.Vs = 180;
    state.Vn = 2;
    reittora::LaskeSpsNps(state);
    return reittora::triangleGeometry({0, state}, ',');
}

// Heading, current and ground track all one way: every label on one line.
reittora::TriangleGeometry crowded()
{
    reittora::SolverState state;
    state.Nps = 9.8f;
    state.Sps = 90;
    state.Svs = 90;
    state.Vs = 90;
    state.Vn = 2;
    reittora::LaskeNvs(state);
    return reittora::triangleGeometry({2, state}, ',');
}

void BM_LayoutEveryday(benchmark::State& bench)
{
    const reittora::TriangleGeometry geometry = everyday();
    for (auto _ : bench)
        benchmark::DoNotOptimize(reittora::layoutTriangle(geometry, Sizes, LeastView));
}
BENCHMARK(BM_LayoutEveryday);

void BM_LayoutCrowded(benchmark::State& bench)
{
    const reittora::TriangleGeometry geometry = crowded();
    for (auto _ : bench)
        benchmark::DoNotOptimize(reittora::layoutTriangle(geometry, Sizes, LeastView));
}
BENCHMARK(BM_LayoutCrowded);

} // namespace
