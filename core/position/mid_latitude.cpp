/*
 * Solves the two plane-sailing problems of the mid-latitude method: course and distance between
 * two positions, and the position a course and distance lead to. Both treat the run as a right
 * triangle whose legs are minutes of latitude and departure, one minute counting as one mile, and
 * use the cosine at the middle latitude to turn longitude into departure or back. Each computes
 * its numbers first and then lists them as worked steps, so the steps show the very values behind
 * the result.
 */
#include "mid_latitude.h"

#include "angles.h"
#include "compass_angles.h"

#include <cmath>

namespace reittora {

MidLatitudeCourse midLatitudeCourse(const Position& from, const Position& to)
{
    const double latitudeDifference = (to.latitude - from.latitude) * 60;
    // Wrapping takes the short way round across the 180° meridian; the plain subtraction from
    // 179°E to 179°W would give −358° instead of 2°.
    const double longitudeDifference = wrapLongitude(to.longitude - from.longitude) * 60;
    const double midLatitude = (from.latitude + to.latitude) / 2;
    const double departure = longitudeDifference * std::cos(toRadians(midLatitude));
    // With the east leg first, atan2 gives the angle clockwise from north in the right quadrant
    // and copes with a due east or west run, where the quotient in the written step would divide
    // by zero.
    const double course = wrapDegrees(toDegrees(std::atan2(departure, latitudeDifference)));
    const double distance = std::hypot(latitudeDifference, departure);

    MidLatitudeCourse result{{course, distance}, {}};
    result.steps = {
        {WorkKind::Given, "", {positionValue("alku", from), positionValue("loppu", to)}},
        {WorkKind::Formula, "Δφ = φ₂ − φ₁", {{"Δφ", latitudeDifference, WorkUnit::ArcMinutes}}},
        {WorkKind::Formula, "Δλ = λ₂ − λ₁", {{"Δλ", longitudeDifference, WorkUnit::ArcMinutes}}},
        {WorkKind::Formula, "φm = (φ₁ + φ₂) / 2", {{"φm", midLatitude, WorkUnit::Latitude}}},
        {WorkKind::Formula, "lähtö = Δλ · cos φm", {{"lähtö", departure, WorkUnit::ArcMinutes}}},
        {WorkKind::Formula, "suunta = atan(lähtö / Δφ)", {{"suunta", course, WorkUnit::Angle}}},
        {WorkKind::Formula, "matka = √(Δφ² + lähtö²)", {{"matka", distance, WorkUnit::Miles}}},
    };
    return result;
}

MidLatitudePosition midLatitudePosition(const Position& from, double course, double distance)
{
    const double latitudeDifference = distance * std::cos(toRadians(course));
    const double departure = distance * std::sin(toRadians(course));
    const double latitude = from.latitude + latitudeDifference / 60;
    // The check must come before the division by the cosine below, which grows without bound
    // towards a pole.
    if (std::fabs(latitude) >= 89.99)
        throw PositionError("Kulku veisi navalle: merkintälasku ei ulotu sinne");
    const double midLatitude = (from.latitude + latitude) / 2;
    // From 60°N on course 60° for 10 miles the departure is 8,66 and the mid-latitude about
    // 60,04°, so the longitude changes by about 17,3'.
    const double longitudeDifference = departure / std::cos(toRadians(midLatitude));
    const Position reached{latitude, wrapLongitude(from.longitude + longitudeDifference / 60)};

    MidLatitudePosition result{reached, {}};
    result.steps = {
        {WorkKind::Given, "",
            {positionValue("alku", from), {"suunta", course, WorkUnit::Angle}, {"matka", distance, WorkUnit::Miles}}},
        {WorkKind::Formula, "Δφ = matka · cos suunta", {{"Δφ", latitudeDifference, WorkUnit::ArcMinutes}}},
        {WorkKind::Formula, "lähtö = matka · sin suunta", {{"lähtö", departure, WorkUnit::ArcMinutes}}},
        {WorkKind::Formula, "φm = φ₁ + Δφ / 2", {{"φm", midLatitude, WorkUnit::Latitude}}},
        {WorkKind::Formula, "Δλ = lähtö / cos φm", {{"Δλ", longitudeDifference, WorkUnit::ArcMinutes}}},
        {WorkKind::Formula, "φ₂ = φ₁ + Δφ, λ₂ = λ₁ + Δλ", {positionValue("paikka", reached)}},
    };
    return result;
}

} // namespace reittora
