/*
 * Splits both vectors into east and north parts, subtracts, and turns the difference back into a
 * direction and a speed.
 */
#include "current_from_vectors.h"

#include "angles.h"

#include <cmath>

namespace reittora::exercises {

CurrentVector currentFromVectors(double svs, double nvs, double sps, double nps)
{
    const double east = nps * std::sin(toRadians(sps)) - nvs * std::sin(toRadians(svs));
    const double north = nps * std::cos(toRadians(sps)) - nvs * std::cos(toRadians(svs));
    double direction = toDegrees(std::atan2(east, north));
    // atan2 gives -180 to 180; due west comes out as -90 and becomes 270.
    if (direction < 0)
        direction += 360;
    return {east, north, direction, std::hypot(east, north)};
}

} // namespace reittora::exercises
