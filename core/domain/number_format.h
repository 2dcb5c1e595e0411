#pragma once
// Number to text, as results and repaired field values are written.

#include <cstdint>
#include <string>

namespace reittora {

// Fixed-point with precision 5 and one decimal: the single's exact value taken to
// 18 significant digits, rounded half away from zero to one decimal but to no more
// than 5 significant digits; exponent form ("1E5") from 99999.5 up.
std::string formatFixed(float value, char decimalSeparator);

// General form: the single's exact value taken to 18 significant digits, then to 15,
// no trailing zeros, no separator for whole numbers (40 is "40"); exponent form
// ("1E-5", "1,5E16") below 0.0001 and from 16 integer digits up.
std::string formatGeneral(float value, char decimalSeparator);

// Fixed-point with this many decimals, rounded half away from zero, whatever
// the C library's locale: "-0,18" for -0.175 with two decimals and ','.
std::string formatDecimals(double value, int decimals, char decimalSeparator);

// Plain decimal with a leading "-" for negative values.
std::string formatInt(std::int32_t value);

} // namespace reittora
