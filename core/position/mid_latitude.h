#pragma once
// Merkintälasku, the mid-latitude sailing students work by hand: the
// difference of latitude, the departure and the mid-latitude. On a sheet's
// distances (tens of miles) it agrees with the Mercator sailing within 0,1'.
// Each result carries its worked steps.

#include "position.h"
#include "sailing.h"
#include "worked_step.h"

#include <vector>

namespace reittora {

struct MidLatitudeCourse {
    CourseDistance courseDistance;
    std::vector<WorkedStep> steps;
};

struct MidLatitudePosition {
    Position position;
    std::vector<WorkedStep> steps;
};

// The course and distance from one position to another.
MidLatitudeCourse midLatitudeCourse(const Position& from, const Position& to);

// Where a course and a distance lead; throws PositionError past a pole.
MidLatitudePosition midLatitudePosition(const Position& from, double course, double distance);

} // namespace reittora
