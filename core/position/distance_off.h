#pragma once
// Distance off by two bow angles on the same side: d₂ = matka · sin A₁ /
// sin(A₂ − A₁), the angles A measured from the track over ground, and the
// distance when abeam of the track, d₂ · sin A₂. With leeway the bow angles
// are not those angles, and the doubling rule (the distance equals the run
// when the bow angle doubles) does not hold: the result says so.

#include "bearing_correction.h"
#include "worked_step.h"

#include <string>
#include <vector>

namespace reittora {

struct DistanceOff {
    double distance; // d₂ at the second bow angle, M
    double abeam;    // from the track when the object is abeam of it, M
    std::vector<std::string> notes;
    std::vector<WorkedStep> steps;
};

// trackOffset = SPS − TS, the leeway (and current) turning the track from the
// bow; run in M over ground. Throws PositionError for angles that give no triangle.
DistanceOff distanceOff(const BowAngle& first, const BowAngle& second, double run, double trackOffset);

} // namespace reittora
