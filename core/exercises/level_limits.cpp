#include "level_limits.h"

namespace reittora::exercises {

namespace {

constexpr LevelLimits Limits[] = {
    // helppo
    {10, 50, 100, 5, 15, 0.3, 0, 0, 0, 0, false, 0, 0},
    // keskitaso: currents exaggerated from Finnish waters' tenths of a knot so
    // that the triangle shows, yet no stronger than in a strait; east
    // variation as in Finland
    {1, 40, 120, 5, 20, 0.5, 3, 8, 6, 12, false, 5, 1},
    // vaativa: currents up to 3 kn (stronger ones belong to tidal waters);
    // west variation too, for drilling the sign
    {1, 30, 150, 5, 30, 0.6, 2, 12, 6, 12, true, 7, 3},
};

} // namespace

const LevelLimits& levelLimits(Level level)
{
    return Limits[static_cast<int>(level)];
}

std::uint64_t levelSeed(std::uint64_t exerciseSeed, Level level)
{
    // helppo keeps the exercise's own seed; the others are moved far from it.
    return exerciseSeed ^ (static_cast<std::uint64_t>(level) * 0xd1b54a32d192ed03ULL);
}

} // namespace reittora::exercises
