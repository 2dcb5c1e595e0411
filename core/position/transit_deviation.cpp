/*
 * Derives a compass deviation from a transit's known direction and lays out the working as it
 * goes. The true direction is made magnetic, turned round if the reciprocal fits the bearing
 * better, and compared with the bearing; the other methods carry a deviation to a second compass
 * and put it into words.
 */
#include "transit_deviation.h"

#include "compass_angles.h"
#include "number_format.h"
#include "worked_step_text.h"

#include <cmath>
#include <cstdint>

namespace reittora {

TransitDeviation deviationFromTransit(const TransitObservation& observation, double variation)
{
    const double bearing = observation.bearing();
    const double magnetic = wrapDegrees(observation.lineTrue - variation);
    const double reciprocal = wrapDegrees(magnetic + 180);
    // With the transit at 10° and variation +7° the magnetic direction is 3° and the reciprocal
    // 183°. A bearing of 185° is nearer 183°, so the deviation is −2°. A tie keeps the line's own
    // direction.
    const bool useReciprocal = std::fabs(turnBetween(bearing, reciprocal)) < std::fabs(turnBetween(bearing, magnetic));
    const double lineMagnetic = useReciprocal ? reciprocal : magnetic;

    TransitDeviation result{turnBetween(bearing, lineMagnetic), lineMagnetic, useReciprocal, {}, {}};
    result.steps.push_back({WorkKind::Given, "",
        {{"linjan ts", observation.lineTrue, WorkUnit::Direction}, {"er", variation, WorkUnit::Correction},
            {"KS", observation.compassHeading, WorkUnit::Direction}, {"ks", bearing, WorkUnit::Direction}}});
    result.steps.push_back({WorkKind::Formula, "linjan ms = linjan ts − er", {{"ms", magnetic, WorkUnit::Direction}}});
    if (useReciprocal)
        result.steps.push_back({WorkKind::Formula, "vastasuunta on lähempänä suuntimaa: ms + 180°",
            {{"ms", lineMagnetic, WorkUnit::Direction}}});
    result.steps.push_back({WorkKind::Formula, "eks(KS) = linjan ms − ks",
        {{"eks", result.deviation, WorkUnit::Correction}}});
    // Exactly 20° gives no warning. The text goes into both the notes and the steps, so either
    // list is complete by itself.
    if (std::fabs(result.deviation) > LargeDeviation) {
        result.notes.push_back("Eksymä yli " + formatInt(static_cast<std::int32_t>(LargeDeviation))
            + "°: tarkista linjan suunta ja kompassin lukema");
        result.steps.push_back({WorkKind::Note, result.notes.back(), {}});
    }
    return result;
}

double secondCompassDeviation(double compassHeading, double deviation, double secondHeading)
{
    // The first compass gives the magnetic heading: 100° with +3° is 103°. A second compass
    // showing 105° then has a deviation of −2°.
    return turnBetween(secondHeading, compassHeading + deviation);
}

std::string deviationLine(double deviation)
{
    return "Eksymä " + correctionText(deviation);
}

} // namespace reittora
