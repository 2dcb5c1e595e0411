#pragma once
// Degrees and radians: the one factor between them, for the solver in long
// double and for the drawing in double.

namespace reittora {

// 180/pi rounded to a 64-bit mantissa, 57.295779513082320877, written exactly so
// that a wider long double holds the same value.
inline constexpr long double DegPerRad = 0xe.52ee0d31e0fbdc3p+2L;

// The same factor rounded to double: 180/pi to the nearest double.
inline constexpr double DegreesPerRadian = static_cast<double>(DegPerRad);

constexpr double toRadians(double degrees)
{
    return degrees / DegreesPerRadian;
}

constexpr double toDegrees(double radians)
{
    return radians * DegreesPerRadian;
}

} // namespace reittora
