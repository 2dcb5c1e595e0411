#pragma once
// A Mercator chart plane round an origin, in nautical miles at the origin's
// latitude: x east, y north. Rhumb lines are straight and directions true, as
// on the chart; a mile elsewhere is cos(origin) / cos(latitude) units long,
// which a distance circle takes at its centre (off by under 0,1 % within 10 M).

#include "position.h"

namespace reittora {

struct MercatorPoint {
    double x;
    double y;
};

class ChartPlane {
public:
    explicit ChartPlane(const Position& origin);

    MercatorPoint toPlane(const Position& position) const;
    Position toPosition(const MercatorPoint& point) const;
    // Plane units in one nautical mile at this latitude.
    double unitsPerMile(double latitude) const;

private:
    Position origin_;
    double originCosine_;
    double originParts_;
};

} // namespace reittora
