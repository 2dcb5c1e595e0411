/*
 * Solves the rhumb line both ways, from two positions to course and distance and from course and
 * distance to a position. Both ways work in minutes, take the course from meridional parts, and
 * use one shared factor to convert between longitude difference and departure.
 */
#include "sailing.h"

#include "angles.h"
#include "compass_angles.h"

#include <cmath>
#include <numbers>

namespace reittora {

namespace {

constexpr double MinutesPerRadian = 10800 / std::numbers::pi;

// The ratio of latitude difference to meridional difference; along a
// parallel, where both vanish, the cosine of the latitude.
double departureFactor(double latitude, double latitudeMinutes, double meridionalMinutes)
{
    // Near zero the quotient would be 0/0 or mostly rounding error, so the cosine, its limit, is
    // used.
    if (std::fabs(meridionalMinutes) > 1e-9)
        return latitudeMinutes / meridionalMinutes;
    return std::cos(toRadians(latitude));
}

} // namespace

double meridionalParts(double latitude)
{
    // atanh(sin φ) equals ln tan(45° + φ/2) and is exactly zero at the equator; it grows without
    // bound towards the poles.
    return MinutesPerRadian * std::atanh(std::sin(toRadians(latitude)));
}

double wrapLongitude(double longitude)
{
    double wrapped = std::fmod(longitude + 180, 360.0);
    // fmod keeps the sign of its argument, hence the shift. Including zero makes −180 come out as
    // 180, while 190 gives 10 and then −170.
    if (wrapped <= 0)
        wrapped += 360;
    return wrapped - 180;
}

CourseDistance rhumbLine(const Position& from, const Position& to)
{
    const double latitudeMinutes = (to.latitude - from.latitude) * 60;
    const double longitudeMinutes = wrapLongitude(to.longitude - from.longitude) * 60;
    const double meridionalMinutes = meridionalParts(to.latitude) - meridionalParts(from.latitude);
    const double factor = departureFactor(from.latitude, latitudeMinutes, meridionalMinutes);
    // East comes first and north second, so the angle runs clockwise from north. Identical
    // positions give course 0 and distance 0.
    const double course = wrapDegrees(toDegrees(std::atan2(longitudeMinutes, meridionalMinutes)));
    return {course, std::hypot(latitudeMinutes, factor * longitudeMinutes)};
}

Position rhumbDestination(const Position& from, double course, double distance)
{
    const double latitudeMinutes = distance * std::cos(toRadians(course));
    const double latitude = from.latitude + latitudeMinutes / 60;
    // Must precede meridionalParts, which is infinite at a pole.
    if (std::fabs(latitude) >= 89.99)
        throw PositionError("Kulku veisi navalle: Mercator-purjehdus ei ulotu sinne");
    const double meridionalMinutes = meridionalParts(latitude) - meridionalParts(from.latitude);
    const double factor = departureFactor(from.latitude, latitudeMinutes, meridionalMinutes);
    // Departure back to longitude: 10 M due east at 60° has factor 0,5 and gives 20'.
    const double longitudeMinutes = distance * std::sin(toRadians(course)) / factor;
    return {latitude, wrapLongitude(from.longitude + longitudeMinutes / 60)};
}

} // namespace reittora
