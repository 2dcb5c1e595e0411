#pragma once
// The values of an exercise drawn within its level's limits, on the grid an
// exercise gives them: directions in the level's step, speeds in tenths.

#include "level_limits.h"
#include "random_numbers.h"

#include <utility>

namespace reittora::exercises {

class ValueDraws {
public:
    ValueDraws(SplitMix64& random, const LevelLimits& limits);

    double direction();
    double nvs();
    // The current's direction and speed for a speed through the water.
    std::pair<double, double> current(double nvs);
    // Leeway in whole degrees, 0 where the level has none.
    int leeway();
    // Variation in whole degrees, east positive, 0 where the level has none.
    // Its size is within the level's limits; west only where the level allows it.
    int variation();
    int between(int low, int high);

private:
    SplitMix64& random_;
    const LevelLimits& limits_;
};

} // namespace reittora::exercises
