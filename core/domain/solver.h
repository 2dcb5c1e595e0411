#pragma once
// The vector triangle: ground = water + current. SolverState holds the six
// quantities, the calculation mode and the working values; each routine reads the
// known quantities of its mode and stores the sought ones. Every stored value is
// rounded to single precision, while each formula runs at extended precision.

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>

namespace reittora {

struct SolverState {
    float Nps = 0;             // speed over ground, knots
    float Nvs = 0;             // speed through the water, knots
    float Svs = 0;             // course through the water (heading), degrees
    float Vs = 0;              // direction the current flows towards, degrees
    float Vn = 0;              // speed of the current, knots
    float Sps = 0;             // course over ground, degrees
    std::int32_t Laskenta = 0; // calculation mode: 0, 1 or 2
    float EastSum = 0;         // modes 0 and 1, knots
    float NorthSum = 0;        // mode 0, knots
    float BaseAngle = 0;       // mode 0: an angle in degrees; mode 1: a sine ratio
    float Correction = 0;      // mode 1, degrees
};

// The formulas carry their intermediates in long double: the x87 extended
// format (64-bit mantissa) on x86, a 113-bit software format elsewhere, such as
// WebAssembly. A long double no wider than a double would lose the extended
// precision the stored values are rounded from.
static_assert(
    std::numeric_limits<long double>::digits >= 64, "the solver needs a long double with at least a 64-bit mantissa");

// The texts a failed calculation reports.
inline constexpr std::string_view CurrentTooStrongMessage = "Virta on liian voimakas: haluttuun suuntaan ei pääse!";
inline constexpr std::string_view NoTriangleMessage = "Annetut arvot eivät muodosta virtakolmiota!";
// The arithmetic's own failures, found by checking each formula's result.
inline constexpr std::string_view InvalidOperationMessage = "Laskussa syntyi määrittelemätön luku";
inline constexpr std::string_view DivisionByZeroMessage = "Laskussa jaettiin nollalla";
inline constexpr std::string_view OverflowMessage = "Laskun tulos on liian suuri";

// A failed calculation. Fields stored before the failure keep their new values.
class SolverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The program's one state, alive from start to end.
SolverState& solverState();

// Mode 0: course and speed over ground (Sps, Nps) from the water track and the current.
void LaskeSpsNps(SolverState& state);
// Mode 1: heading to steer (Svs) and speed over ground (Nps) for a wanted course Sps.
void LaskeSvsNps(SolverState& state);
// Mode 2: speed through the water (Nvs) for a given ground track, heading and current.
void LaskeNvs(SolverState& state);

} // namespace reittora
