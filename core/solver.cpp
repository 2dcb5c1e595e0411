#include "solver.h"

#include <cfenv>
#include <cmath>

namespace reittora {

namespace {

// A field that holds exactly zero is replaced by this before it divides.
constexpr float ZeroReplacement = 0.01f;

// The sine below which mode 0 takes the speed over ground from the vector's
// length: dividing the east sum by the sine of a course within a hair of north
// or south only divides noise by noise.
constexpr long double NearMeridianSine = 0.001L;

constexpr const char* InvalidOperationMessage = "Invalid floating point operation";
constexpr const char* DivisionByZeroMessage = "Floating point division by zero";
constexpr const char* OverflowMessage = "Floating point overflow";
constexpr const char* CurrentTooStrongMessage = "Virta on liian voimakas: haluttuun suuntaan ei pääse!";

long double ext(float value)
{
    return value;
}

long double radians(long double degrees)
{
    return degrees / DegPerRad;
}

// The arithmetic traps on invalid operations, division by zero and overflow:
// a condition raised by a formula ends the routine before its value is stored.
void raiseTrappedCondition()
{
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (raised == 0)
        return;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (raised & FE_INVALID)
        throw SolverError(InvalidOperationMessage);
    if (raised & FE_DIVBYZERO)
        throw SolverError(DivisionByZeroMessage);
    throw SolverError(OverflowMessage);
}

// Rounds a formula's result to single precision for storing, after checking
// that neither the formula nor the rounding trapped.
float single(long double value)
{
    // volatile keeps the rounding ahead of the flag test.
    volatile float rounded = static_cast<float>(value);
    raiseTrappedCondition();
    return rounded;
}

// Starts a routine with no condition left over from earlier arithmetic.
void clearConditions()
{
    std::feclearexcept(FE_ALL_EXCEPT);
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

SolverState& solverState()
{
    static SolverState state;
    return state;
}

void LaskeSpsNps(SolverState& s)
{
    clearConditions();
    s.EastSum = single(eastComponent(s));
    s.NorthSum = single(northComponent(s));
    if (s.NorthSum == 0.0f)
        s.NorthSum = ZeroReplacement;
    s.BaseAngle = single(std::atan(ext(s.EastSum) / ext(s.NorthSum)) * DegPerRad);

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
        s.Nps = single(std::fabs(east / sineOfCourse));
    }
}

void LaskeSvsNps(SolverState& s)
{
    clearConditions();
    s.EastSum = single(std::sin(radians(ext(s.Sps) - ext(s.Vs))) * ext(s.Vn));
    if (s.Nvs == 0.0f)
        s.Nvs = ZeroReplacement;
    s.BaseAngle = single(ext(s.EastSum) / ext(s.Nvs));

    // The arcsine of the ratio: fails when the current's cross-track component
    // reaches or exceeds the speed through the water.
    const long double ratio = s.BaseAngle;
    s.Correction = single(std::atan(ratio / std::sqrt(1 - ratio * ratio)) * DegPerRad);

    s.Svs = single(ext(s.Sps) + ext(s.Correction));
    if (s.Svs < 0.0f)
        s.Svs = single(ext(s.Svs) + 360);
    if (s.Svs > 360.0f)
        s.Svs = single(ext(s.Svs) - 360);

    const long double madeGood = std::cos(radians(ext(s.Sps) - ext(s.Vs))) * ext(s.Vn)
        + std::cos(radians(ext(s.Sps) - ext(s.Svs))) * ext(s.Nvs);
    raiseTrappedCondition();
    // A negative speed made good means the current sets the vessel astern along
    // the wanted course: there is no heading that makes that course good.
    if (madeGood < 0)
        throw SolverError(CurrentTooStrongMessage);
    s.Nps = single(std::fabs(madeGood));
}

void LaskeNvs(SolverState& s)
{
    clearConditions();
    s.Nvs = single(std::fabs(std::cos(radians(ext(s.Sps) - ext(s.Svs))) * ext(s.Nps)
        - std::cos(radians(ext(s.Svs) - ext(s.Vs))) * ext(s.Vn)));
}

void LaskeSpsNps()
{
    LaskeSpsNps(solverState());
}

void LaskeSvsNps()
{
    LaskeSvsNps(solverState());
}

void LaskeNvs()
{
    LaskeNvs(solverState());
}

} // namespace reittora
