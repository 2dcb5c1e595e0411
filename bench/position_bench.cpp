// Cost of a fix from two and from three bearings, and of a running fix.

#include "fix.h"
#include "running_fix.h"
#include "sailing.h"

#include <array>

#include <benchmark/benchmark.h>

namespace {

using namespace reittora;

const Position Lighthouse{60.1, 24.5};
const Position Cairn{60.02, 24.62};
const Position Beacon{60.15, 24.75};
const Position Boat{60.05, 24.55};

// The bearing of the object from the boat, as taken.
LineOfPosition seen(const Position& object)
{
    // The course is worked out from the boat but the line is laid through the object, so the lines
    // made here all lead back to the one Boat.
    return bearingLine(object, rhumbLine(Boat, object).course);
}

void BM_FixTwoBearings(benchmark::State& bench)
{
    // Built before the loop, so that only fixFromLines is timed.
    const std::array lines{seen(Lighthouse), seen(Cairn)};
    for (auto _ : bench)
        benchmark::DoNotOptimize(fixFromLines(lines));
}
BENCHMARK(BM_FixTwoBearings);

void BM_FixThreeBearings(benchmark::State& bench)
{
    const std::array lines{seen(Lighthouse), seen(Cairn), seen(Beacon)};
    for (auto _ : bench)
        benchmark::DoNotOptimize(fixFromLines(lines));
}
BENCHMARK(BM_FixThreeBearings);

void BM_FixBearingAndDistance(benchmark::State& bench)
{
    // The radius is the distance from the same Boat, so the circle and the bearing share that
    // point.
    const std::array lines{seen(Lighthouse), distanceCircle(Cairn, rhumbLine(Boat, Cairn).distance)};
    for (auto _ : bench)
        benchmark::DoNotOptimize(fixFromLines(lines));
}
BENCHMARK(BM_FixBearingAndDistance);

void BM_RunningFix(benchmark::State& bench)
{
    const GroundTrack track = trackOverGround(20, 6);
    const RunLength run = runForTime(track, 40);
    // 200° is the track's 20° reversed: going back from Boat by the run's distance gives the place
    // of the first bearing, and the run then ends at Boat.
    const Position earlier = rhumbDestination(Boat, 200, run.distance);
    const LineOfPosition first = bearingLine(Lighthouse, rhumbLine(earlier, Lighthouse).course);
    for (auto _ : bench)
        benchmark::DoNotOptimize(runningFix(first, seen(Beacon), track, run));
}
BENCHMARK(BM_RunningFix);

} // namespace
