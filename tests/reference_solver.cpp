// The solver's routines as plainly written formulas, each sine and cosine
// called where the formula names it: the measure the routines in core/ are held
// to. They must store the same bits and fail the same way.

#include "reference_solver.h"

#include "angles.h"

#include <cmath>
#include <string>

namespace reittora::reference {

namespace {

// A field that holds exactly zero is replaced by this before it divides.
constexpr float ZeroReplacement = 0.01f;

// The program's deliberate departures from the classic formulas, each with an
// example, are listed in docs/numerics.md.

// The sine below which mode 0 takes the speed over ground from the vector's
// length (a course due north or south).
constexpr long double NearMeridianSine = 0.001L;

// A speed along a track of this or less goes astern; a negative speed above it
// would show as 0,0 kn and is rounding noise around zero.
constexpr long double AsternSpeed = -0.05L;

// How far across the heading the water vector of mode 2 may point, as rounding
// whole degrees and tenths of knots leaves a triangle open, with a wide margin.
constexpr long double AcrossSlack = 0.1L;
constexpr long double AcrossSlackDegrees = 10;

[[noreturn]] void fail(std::string_view message)
{
    throw SolverError(std::string(message));
}

long double ext(float value)
{
    return value;
}

long double radians(long double degrees)
{
    return degrees / DegPerRad;
}

// The failures the arithmetic reports as exceptions where it can trap them,
// found instead by looking at each formula's result: a NaN comes from an
// invalid operation, an infinity from an overflow. Every build, with or
// without floating-point exception flags, takes this one path.
long double checked(long double value)
{
    if (std::isnan(value))
        fail(InvalidOperationMessage);
    if (std::isinf(value))
        fail(OverflowMessage);
    return value;
}

// A quotient checked before anything else uses it: a finite non-zero value
// divided by zero is a division by zero, where an arctangent would otherwise
// turn the infinity into a plain 90 degrees.
long double quotient(long double dividend, long double divisor)
{
    if (divisor == 0 && dividend != 0 && std::isfinite(dividend))
        fail(DivisionByZeroMessage);
    return checked(dividend / divisor);
}

// Rounds a formula's checked result to single precision for storing; a value
// beyond the single range overflows.
float single(long double value)
{
    const float rounded = static_cast<float>(checked(value));
    if (std::isinf(rounded))
        fail(OverflowMessage);
    return rounded;
}

long double eastComponent(const SolverState& s)
{
    return std::sin(radians(s.Svs)) * ext(s.Nvs) + std::sin(radians(s.Vs)) * ext(s.Vn);
}

long double northComponent(const SolverState& s)
{
    return std::cos(radians(s.Svs)) * ext(s.Nvs) + std::cos(radians(s.Vs)) * ext(s.Vn);
}

} // namespace

void LaskeSpsNps(SolverState& s)
{
    s.EastSum = single(eastComponent(s));
    s.NorthSum = single(northComponent(s));
    if (s.NorthSum == 0.0f)
        s.NorthSum = ZeroReplacement;
    s.BaseAngle = single(std::atan(quotient(s.EastSum, s.NorthSum)) * DegPerRad);

    if (s.NorthSum < 0.0f)
        s.Sps = single(ext(s.BaseAngle) + 180);
    else if (s.EastSum < 0.0f)
        s.Sps = single(ext(s.BaseAngle) + 360);
    else
        s.Sps = s.BaseAngle;
    if (s.Sps == 0.0f)
        s.Sps = ZeroReplacement;

    const long double east = eastComponent(s);
    const long double sineOfCourse = std::sin(radians(s.Sps));
    if (std::fabs(sineOfCourse) < NearMeridianSine) {
        const long double north = northComponent(s);
        s.Nps = single(std::sqrt(east * east + north * north));
    } else {
        s.Nps = single(std::fabs(quotient(east, sineOfCourse)));
    }
}

void LaskeSvsNps(SolverState& s)
{
    s.EastSum = single(std::sin(radians(ext(s.Sps) - ext(s.Vs))) * ext(s.Vn));
    if (s.Nvs == 0.0f)
        s.Nvs = ZeroReplacement;
    s.BaseAngle = single(quotient(s.EastSum, s.Nvs));

    // The arcsine of the ratio: beyond 1 either way the current is too strong
    // across the course. A ratio of exactly 1 or -1 is the heading square to
    // the course.
    const long double ratio = s.BaseAngle;
    if (std::fabs(ratio) > 1)
        fail(CurrentTooStrongMessage);
    if (std::fabs(ratio) == 1)
        s.Correction = single(ratio * 90);
    else
        s.Correction = single(std::atan(quotient(ratio, std::sqrt(1 - ratio * ratio))) * DegPerRad);

    s.Svs = single(ext(s.Sps) + ext(s.Correction));
    if (s.Svs < 0.0f)
        s.Svs = single(ext(s.Svs) + 360);
    if (s.Svs > 360.0f)
        s.Svs = single(ext(s.Svs) - 360);

    const long double madeGood = checked(std::cos(radians(ext(s.Sps) - ext(s.Vs))) * ext(s.Vn)
        + std::cos(radians(ext(s.Sps) - ext(s.Svs))) * ext(s.Nvs));
    // A clearly negative speed made good means the current sets the vessel
    // astern along the wanted course: no heading makes that course good.
    if (madeGood <= AsternSpeed)
        fail(CurrentTooStrongMessage);
    s.Nps = madeGood > 0 ? single(madeGood) : 0.0f;
}

void LaskeNvs(SolverState& s)
{
    // The water vector that closes the triangle, ground minus current, along
    // the heading and across it.
    const long double along = checked(std::cos(radians(ext(s.Sps) - ext(s.Svs))) * ext(s.Nps)
        - std::cos(radians(ext(s.Svs) - ext(s.Vs))) * ext(s.Vn));
    const long double across = checked(std::sin(radians(ext(s.Sps) - ext(s.Svs))) * ext(s.Nps)
        - std::sin(radians(ext(s.Vs) - ext(s.Svs))) * ext(s.Vn));
    const long double length = checked(std::sqrt(along * along + across * across));
    if (along <= AsternSpeed || std::fabs(across) > AcrossSlack + length * std::sin(radians(AcrossSlackDegrees)))
        fail(NoTriangleMessage);
    s.Nvs = single(std::fabs(along));
}

} // namespace reittora::reference
