#pragma once
// The current that set the vessel off its water track: ground minus water.

namespace reittora::exercises {

struct CurrentVector {
    double east;      // knots
    double north;     // knots
    double direction; // where it flows to, degrees
    double speed;     // knots
};

CurrentVector currentFromVectors(double svs, double nvs, double sps, double nps);

} // namespace reittora::exercises
