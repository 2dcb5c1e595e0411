#include "level_limits.h"

namespace reittora::exercises {

namespace {

constexpr LevelLimits Limits[] = {
    // helppo
    {10, 50, 100, 5, 15, 0.3, 0, 0, 0, 0, 0, 0},
    // keskitaso: east variation as in Finnish waters
    {1, 40, 120, 5, 25, 0.5, 3, 8, 6, 10, 5, 1},
    // vaativa: west variation too, for drilling the sign
    {1, 30, 150, 5, 90, 0.6, 2, 12, -10, 10, 7, 3},
};

} // namespace

const LevelLimits& levelLimits(Level level)
{
    return Limits[static_cast<int>(level)];
}

} // namespace reittora::exercises
