#pragma once
// Results as they are shown: one decimal and the unit.

#include <string>

namespace reittora {

// "101,3°": a direction in fixed-point form with the degree sign.
std::string degreesText(float value, char decimalSeparator);

// "10,2 kn": a speed in fixed-point form with the unit after a blank.
std::string knotsText(float value, char decimalSeparator);

} // namespace reittora
