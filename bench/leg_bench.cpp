// Cost of a whole leg each way, its values checked by the input reader and
// without, of the deviation card's inverse, and of writing a leg's worked solution.

#include "deviation_card.h"
#include "leg_chain.h"
#include "leg_text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace reittora;

// A card every 10°, as a boat's card is usually given.
const DeviationCard& card()
{
    static const DeviationCard instance = [] {
        std::string text;
        for (int heading = 0; heading < 360; heading += 10)
            text += std::to_string(heading) + ";" + (heading < 180 ? "+" : "-") + "2\n";
        return DeviationCard::parse(text);
    }();
    return instance;
}

PlanInput plan()
{
    PlanInput input{90, 5.0, CurrentGiven{210, 2.0}, {WindGiven{3, 0}, 8, std::nullopt, card()}, 10.0, 570.0};
    return input;
}

void BM_PlanLeg(benchmark::State& bench)
{
    const PlanInput input = plan();
    for (auto _ : bench)
        benchmark::DoNotOptimize(planLeg(input));
}
BENCHMARK(BM_PlanLeg);

// The chain alone, on values already checked: what the input reader adds is the difference.
void BM_PlanChain(benchmark::State& bench)
{
    const PlanGiven input{90, WindGiven{3, 0}, MagneticGiven{8, card()},
        PlanWaterGiven{5.0, CurrentGiven{210, 2.0}, PassageGiven{10.0, 570.0}}};
    for (auto _ : bench)
        benchmark::DoNotOptimize(planLeg(input));
}
BENCHMARK(BM_PlanChain);

void BM_ReverseLeg(benchmark::State& bench)
{
    const ReverseInput input{LegQuantity::Ks, 195, {WindGiven{2, 248}, -13, std::nullopt, card()}, 6.0,
        CurrentGiven{135, 1.5}, 10.0, 570.0, std::nullopt};
    for (auto _ : bench)
        benchmark::DoNotOptimize(reverseLeg(input));
}
BENCHMARK(BM_ReverseLeg);

void BM_CardInverse(benchmark::State& bench)
{
    double magnetic = 0;
    for (auto _ : bench) {
        benchmark::DoNotOptimize(card().compassHeadingFor(magnetic));
        magnetic = magnetic >= 359 ? 0 : magnetic + 1;
    }
}
BENCHMARK(BM_CardInverse);

void BM_SolutionLines(benchmark::State& bench)
{
    const LegResult result = planLeg(plan());
    for (auto _ : bench)
        benchmark::DoNotOptimize(solutionLines(result));
}
BENCHMARK(BM_SolutionLines);

} // namespace
