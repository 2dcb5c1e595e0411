/*
 * Turns an observed direction into a true bearing and pairs it with the worked step that shows the
 * sum. Each of the three functions wraps its result with wrapDegrees, so callers may pass sums
 * that run past north. The step keeps the values as they were passed in, before wrapping.
 */
#include "bearing_correction.h"

#include "compass_angles.h"
#include "position.h"

#include <cmath>

namespace reittora {

CorrectedBearing correctBearing(double observed, const CompassSetting& setting)
{
    switch (setting.compass) {
    case BearingCompass::True:
        return {wrapDegrees(observed), {WorkKind::Given, "", {{"ts", observed, WorkUnit::Direction}}}};
    case BearingCompass::HandBearing: {
        const double bearing = wrapDegrees(observed + setting.variation);
        return {bearing,
            {WorkKind::Formula, "ts = ms + er",
                {{"ms", observed, WorkUnit::Direction}, {"er", setting.variation, WorkUnit::Correction},
                    {"ts", bearing, WorkUnit::Direction}}}};
    }
    case BearingCompass::Steering:
        break;
    }
    // Steering leaves the switch to reach this point; the other two compasses have returned and
    // never look at heading, deviation or card.
    if (!setting.deviation && !setting.card)
        throw PositionError("Ohjauskompassin suuntimaan tarvitaan eksymä tai eksymätaulukko");
    // A card wins over a stated deviation when both are set. It is read at the boat's heading, not
    // at the observed bearing.
    const double deviation = setting.card ? setting.card->deviationAt(setting.heading) : *setting.deviation;
    const double bearing = wrapDegrees(observed + deviation + setting.variation);
    return {bearing,
        {WorkKind::Formula, "ts = ks + eks(KS) + er",
            {{"ks", observed, WorkUnit::Direction}, {"KS", setting.heading, WorkUnit::Direction},
                {"eks(KS)", deviation, WorkUnit::Correction}, {"er", setting.variation, WorkUnit::Correction},
                {"ts", bearing, WorkUnit::Direction}}}};
}

CorrectedBearing bearingFromBowAngle(double trueHeading, const BowAngle& bowAngle)
{
    const bool starboard = bowAngle.side == BowSide::Starboard;
    // Port subtracts: TS 30 with 45 to port gives -15, which wraps to 345. The step shows kk
    // unsigned, since the formula text carries the sign.
    const double bearing = wrapDegrees(trueHeading + (starboard ? bowAngle.angle : -bowAngle.angle));
    const char* formula = starboard ? "ts = TS + kk oikealle" : "ts = TS − kk vasemmalle";
    WorkedStep step{WorkKind::Formula, formula,
        {{"TS", trueHeading, WorkUnit::Direction}, {"kk", bowAngle.angle, WorkUnit::Angle},
            {"ts", bearing, WorkUnit::Direction}}};
    if (std::fabs(bowAngle.angle - 90) < 1e-9)
        step.formula += " (suoraan sivulla, kk = 90°)";
    return {bearing, step};
}

CorrectedBearing bearingFromRelative(double trueHeading, double relativeBearing)
{
    // TS 100 and a relative bearing of 300 add up to 400, which wraps to 40.
    const double bearing = wrapDegrees(trueHeading + relativeBearing);
    return {bearing,
        {WorkKind::Formula, "ts = TS + keulasuuntima",
            {{"TS", trueHeading, WorkUnit::Direction}, {"keulasuuntima", relativeBearing, WorkUnit::Direction},
                {"ts", bearing, WorkUnit::Direction}}}};
}

} // namespace reittora
