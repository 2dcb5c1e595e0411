/*
 * Picks the scale of a drawn solution from its longest speed, words it for the student, and bounds
 * the error of a current drawn at that scale.
 */
#include "drawing_scale.h"

#include "number_format.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace reittora::exercises {

int centimetresPerKnot(const std::vector<ExerciseValue>& given, const std::vector<ExerciseValue>& sought)
{
    double longest = 0;
    for (const auto* values : {&given, &sought}) {
        for (const auto& value : *values) {
            if (value.quantity == LegQuantity::Nvs || value.quantity == LegQuantity::Nps
                || value.quantity == LegQuantity::Vn)
                longest = std::max(longest, value.value);
        }
    }
    // The limit itself still counts as short: 7.5 knots gives 2, 7.6 gives 1. Without any speed
    // the longest stays 0, which also gives 2.
    return longest <= ShortTriangleKnots ? 2 : 1;
}

std::string scaleSentence(int centimetresPerKnot)
{
    if (centimetresPerKnot == 1)
        return "Piirrä mittakaavassa 1 cm = 1 kn.";
    return "Piirrä mittakaavassa " + std::to_string(centimetresPerKnot)
        + " cm = 1 kn: kolmio on lyhyt, sen pisin sivu enintään " + formatDecimals(ShortTriangleKnots, 1, ',')
        + " kn.";
}

double drawnCurrentDirectionError(double currentKnots, int centimetresPerKnot)
{
    // A tip moved by e turns the line from the other tip by at most asin(e / length).
    const double length = currentKnots * centimetresPerKnot;
    // Beyond this the ratio would exceed 1, where asin has no value. It also catches a zero
    // current before the division.
    if (length <= DrawnTipError)
        return 180;
    // A current of 1 knot may turn by about 2.9° at 1 cm to the knot, and by about 1.4° at 2 cm.
    return std::asin(DrawnTipError / length) * 180 / std::numbers::pi;
}

} // namespace reittora::exercises
