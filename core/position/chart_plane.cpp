/*
 * Projects positions to a flat Mercator plane and back, so that lines can be crossed with plane
 * geometry. Both directions use the cosine and meridional parts computed once for the origin, so
 * points from planes with different origins must not be mixed.
 */
#include "chart_plane.h"

#include "angles.h"
#include "sailing.h"

#include <cmath>
#include <numbers>

namespace reittora {

ChartPlane::ChartPlane(const Position& origin)
    : origin_(origin)
    , originCosine_(std::cos(toRadians(origin.latitude)))
    , originParts_(meridionalParts(origin.latitude))
{
}

MercatorPoint ChartPlane::toPlane(const Position& position) const
{
    // One degree of longitude from an origin at 60° is 60 · 0,5 = 30 units.
    return {wrapLongitude(position.longitude - origin_.longitude) * 60 * originCosine_,
        (meridionalParts(position.latitude) - originParts_) * originCosine_};
}

Position ChartPlane::toPosition(const MercatorPoint& point) const
{
    // The inverse of the meridional parts: lat = asin(tanh(parts in radians)).
    const double parts = originParts_ + point.y / originCosine_;
    const double latitude = toDegrees(std::asin(std::tanh(parts * std::numbers::pi / 10800)));
    return {latitude, wrapLongitude(origin_.longitude + point.x / originCosine_ / 60)};
}

double ChartPlane::unitsPerMile(double latitude) const
{
    return originCosine_ / std::cos(toRadians(latitude));
}

} // namespace reittora
