#pragma once
// Mercator sailing on the sphere: the rhumb line between two positions and
// the position a rhumb line reaches. Meridional parts in minutes of arc,
// 10800/pi * ln tan(45° + lat/2); a minute of latitude is one nautical mile.
// The sphere against the ellipsoid differs by under 0,5 % in distance, well
// within the 0,1 M a plotting sheet shows; no result is rounded here.

#include "position.h"

namespace reittora {

// In minutes of arc; latitude within -90 < lat < 90.
double meridionalParts(double latitude);

struct CourseDistance {
    double course;   // true, 0 <= course < 360
    double distance; // M
};

CourseDistance rhumbLine(const Position& from, const Position& to);

// Throws PositionError when the line would pass a pole.
Position rhumbDestination(const Position& from, double course, double distance);

// The longitude brought into -180 < lon <= 180.
double wrapLongitude(double longitude);

} // namespace reittora
