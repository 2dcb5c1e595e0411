/*
 * Solves the triangle formed by the run and two sightings of one object. The bow angles are first
 * turned into angles from the track, then checked, and only then used in the sine rule. Notes on
 * the doubling rule are gathered last and repeated as steps.
 */
#include "distance_off.h"

#include "angles.h"
#include "position.h"

#include <cmath>

namespace reittora {

namespace {

// The angle between the track and the line to the object.
double fromTrack(const BowAngle& bowAngle, double trackOffset)
{
    // A positive offset turns the track to starboard, nearer to an object on that side: 45° with
    // an offset of 5 becomes 40° to starboard but 50° to port.
    return bowAngle.side == BowSide::Starboard ? bowAngle.angle - trackOffset : bowAngle.angle + trackOffset;
}

} // namespace

DistanceOff distanceOff(const BowAngle& first, const BowAngle& second, double run, double trackOffset)
{
    if (first.side != second.side)
        throw PositionError("Keulakulmat otetaan samalta puolelta");
    const double a1 = fromTrack(first, trackOffset);
    const double a2 = fromTrack(second, trackOffset);
    // These limits keep A₂ − A₁ between 0 and 180°, so the sine divided by below is positive.
    // Written as negations, the tests refuse NaN as well.
    if (!(a1 > 0) || !(a2 > a1) || !(a2 < 180))
        throw PositionError("Toisen keulakulman pitää olla suurempi kuin ensimmäisen ja alle 180°");
    if (!(run > 0))
        throw PositionError("Kuljettu matka puuttuu tai on 0");

    DistanceOff result{};
    // A run of 2 M with angles 30° and 60° gives d₂ = 2 · 0,5 / 0,5 = 2 M, and 1,73 M abeam.
    result.distance = run * std::sin(toRadians(a1)) / std::sin(toRadians(a2 - a1));
    result.abeam = result.distance * std::sin(toRadians(a2));
    result.steps.push_back({WorkKind::Given, "",
        {{"kk₁", first.angle, WorkUnit::Angle}, {"kk₂", second.angle, WorkUnit::Angle},
            {"matka", run, WorkUnit::Miles}}});
    if (trackOffset != 0)
        result.steps.push_back({WorkKind::Formula, "A = kk ∓ (SPS − TS)",
            {{"SPS − TS", trackOffset, WorkUnit::Correction}, {"A₁", a1, WorkUnit::Angle},
                {"A₂", a2, WorkUnit::Angle}}});
    result.steps.push_back({WorkKind::Formula, "d₂ = matka · sin A₁ / sin(A₂ − A₁)",
        {{"d₂", result.distance, WorkUnit::Miles}}});
    result.steps.push_back(
        {WorkKind::Formula, "sivulla = d₂ · sin A₂", {{"sivulla", result.abeam, WorkUnit::Miles}}});

    // The bow angles are compared, not the track angles, as the rule is applied to what was read.
    // With an offset of 5 to starboard, 45° and 90° become 40° and 85°, and the distance is about
    // 0,91 of the run.
    const bool doubled = std::fabs(second.angle - 2 * first.angle) < 1e-9;
    if (doubled && trackOffset != 0) {
        result.notes.emplace_back("Sorron tai virran takia keulakulman kaksinkertaistuminen ei anna etäisyyttä: "
                                  "etäisyys ei ole kuljettu matka");
    } else if (doubled) {
        result.notes.emplace_back(std::fabs(first.angle - 45) < 1e-9
                ? "Keulakulma 45° → 90°: etäisyys sivulla on kuljettu matka"
                : "Keulakulma kaksinkertaistui: etäisyys on kuljettu matka");
    }
    for (const std::string& note : result.notes)
        result.steps.push_back({WorkKind::Note, note, {}});
    return result;
}

} // namespace reittora
