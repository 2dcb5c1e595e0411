#pragma once
// What the window and the page write after a student's answer field.

#include "leg_quantities.h"

#include <string_view>

namespace reittora::exercises {

// The unit written after the field, "°", "kn", "M"; empty for times.
std::string_view answerUnit(LegQuantity quantity);

} // namespace reittora::exercises
