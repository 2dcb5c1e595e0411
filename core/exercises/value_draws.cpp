/*
 * Draws random exercise values within a level's limits, speeds as whole tenths and directions as
 * whole steps. The object holds references to the generator and the limits, so both must outlive
 * it. Each draw that uses the generator advances shared state, so reordering calls changes the
 * values drawn.
 */
#include "value_draws.h"

#include <algorithm>
#include <cmath>

namespace reittora::exercises {

ValueDraws::ValueDraws(SplitMix64& random, const LevelLimits& limits)
    : random_(random)
    , limits_(limits)
{
}

double ValueDraws::direction()
{
    // The upper bound stops one step short of the full circle: a step of 5 gives at most 71 · 5 =
    // 355, so north is 0 and not also 360.
    return random_.between(0, 360 / limits_.directionStep - 1) * limits_.directionStep;
}

double ValueDraws::nvs()
{
    return random_.between(limits_.minimumNvsTenths, limits_.maximumNvsTenths) / 10.0;
}

std::pair<double, double> ValueDraws::current(double nvs)
{
    // A share of 0.5 at 5.0 knots caps the current at 25 tenths. The small addend keeps floor from
    // losing a tenth to binary rounding, and the level's minimum wins over a lower cap.
    const int shareTenths = static_cast<int>(std::floor(limits_.maximumVnShare * nvs * 10 + 1e-9));
    const int maximum = std::max(limits_.minimumVnTenths, std::min(limits_.maximumVnTenths, shareTenths));
    const double vs = direction();
    return {vs, random_.between(limits_.minimumVnTenths, maximum) / 10.0};
}

int ValueDraws::leeway()
{
    if (limits_.maximumLeeway == 0)
        return 0;
    return random_.between(limits_.minimumLeeway, limits_.maximumLeeway);
}

int ValueDraws::variation()
{
    if (limits_.minimumVariation == 0 && limits_.maximumVariation == 0)
        return 0;
    const int size = random_.between(limits_.minimumVariation, limits_.maximumVariation);
    // Mostly east, as in Finland; one in three west where the level drills the sign.
    return limits_.westVariationToo && random_.chance(1, 3) ? -size : size;
}

int ValueDraws::between(int low, int high)
{
    return random_.between(low, high);
}

} // namespace reittora::exercises
