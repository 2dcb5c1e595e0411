#include "solver.h"

#include "angles.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

namespace reittora {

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

long double ext(float value)
{
    return value;
}

long double radians(long double degrees)
{
    return degrees / DegPerRad;
}

// Kept out of line, so that the checks around every formula stay small enough
// to be inlined.
[[noreturn]] [[gnu::noinline]] void fail(std::string_view message)
{
    throw SolverError(std::string(message));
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

// The sine and cosine of an angle in degrees: std::sin and std::cos of its
// radians, and nothing else. The sines are the routines' main cost, and the
// directions the fields hold are whole degrees, so each whole degree from -360
// to 360 (every direction and every difference of two) is computed once, by
// the same calls, and looked up after that.
struct SineCosine {
    long double sine;
    long double cosine;
};

constexpr int TabulatedDegrees = 360;

SineCosine computedSineCosine(long double degrees)
{
    const long double angle = radians(degrees);
    return {std::sin(angle), std::cos(angle)};
}

const std::array<SineCosine, 2 * TabulatedDegrees + 1>& wholeDegrees()
{
    static const auto table = [] {
        std::array<SineCosine, 2 * TabulatedDegrees + 1> values{};
        for (int degrees = -TabulatedDegrees; degrees <= TabulatedDegrees; ++degrees)
            values[static_cast<std::size_t>(degrees + TabulatedDegrees)] = computedSineCosine(degrees);
        return values;
    }();
    return table;
}

// The table's entry for an angle of whole degrees; none for any other angle,
// nor for -0, whose sine is -0.
const SineCosine* tabulated(long double degrees)
{
    if (!(std::fabs(degrees) <= TabulatedDegrees))
        return nullptr;
    const int whole = static_cast<int>(degrees);
    if (whole != degrees || (whole == 0 && std::signbit(degrees)))
        return nullptr;
    return &wholeDegrees()[static_cast<std::size_t>(whole + TabulatedDegrees)];
}

SineCosine sineCosine(long double degrees)
{
    if (const SineCosine* entry = tabulated(degrees))
        return *entry;
    return computedSineCosine(degrees);
}

long double sine(long double degrees)
{
    if (const SineCosine* entry = tabulated(degrees))
        return entry->sine;
    return std::sin(radians(degrees));
}

long double cosine(long double degrees)
{
    if (const SineCosine* entry = tabulated(degrees))
        return entry->cosine;
    return std::cos(radians(degrees));
}

} // namespace

SolverState& solverState()
{
    static SolverState state;
    return state;
}

void LaskeSpsNps(SolverState& s)
{
    const SineCosine heading = sineCosine(s.Svs);
    const SineCosine current = sineCosine(s.Vs);
    const long double east = heading.sine * ext(s.Nvs) + current.sine * ext(s.Vn);
    const long double north = heading.cosine * ext(s.Nvs) + current.cosine * ext(s.Vn);
    s.EastSum = single(east);
    s.NorthSum = single(north);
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

    // The speed divides the east sum, the same extended value as above, by the
    // sine of the stored course.
    const long double sineOfCourse = sine(s.Sps);
    if (std::fabs(sineOfCourse) < NearMeridianSine)
        s.Nps = single(std::sqrt(east * east + north * north));
    else
        s.Nps = single(std::fabs(quotient(east, sineOfCourse)));
}

void LaskeSvsNps(SolverState& s)
{
    const SineCosine offCourse = sineCosine(ext(s.Sps) - ext(s.Vs));
    s.EastSum = single(offCourse.sine * ext(s.Vn));
    if (s.Nvs == 0.0f)
        s.Nvs = ZeroReplacement;
    s.BaseAngle = single(quotient(s.EastSum, s.Nvs));

    // The arcsine of the ratio. Beyond 1 either way the current's cross-track
    // component exceeds the speed through the water: no heading holds the
    // course, the same as a current that sets the vessel astern along it. A
    // ratio of exactly 1 or -1 is the heading square to the course.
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

    const long double madeGood = checked(offCourse.cosine * ext(s.Vn) + cosine(ext(s.Sps) - ext(s.Svs)) * ext(s.Nvs));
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
    const SineCosine ground = sineCosine(ext(s.Sps) - ext(s.Svs));
    const long double along = checked(ground.cosine * ext(s.Nps) - cosine(ext(s.Svs) - ext(s.Vs)) * ext(s.Vn));
    const long double across = checked(ground.sine * ext(s.Nps) - sine(ext(s.Vs) - ext(s.Svs)) * ext(s.Vn));
    const long double length = checked(std::sqrt(along * along + across * across));
    if (along <= AsternSpeed || std::fabs(across) > AcrossSlack + length * sine(AcrossSlackDegrees))
        fail(NoTriangleMessage);
    s.Nvs = single(std::fabs(along));
}

} // namespace reittora
