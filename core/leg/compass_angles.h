#pragma once
// Headings as the leg adds them: plain sums of degrees brought back into the circle.

#include <cmath>

namespace reittora {

// Into 0 <= degrees < 360.
inline double wrapDegrees(double degrees)
{
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0)
        wrapped += 360;
    // A tiny negative remainder rounds up to a full turn.
    return wrapped >= 360 ? 0 : wrapped;
}

// The turn from one heading to another, -180 < turn <= 180.
inline double turnBetween(double from, double to)
{
    const double turn = wrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

} // namespace reittora
