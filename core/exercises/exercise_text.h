#pragma once
// The exercise as a teacher writes it on the board, from its type and given values.

#include "exercise.h"

#include <string>

namespace reittora::exercises {

std::string exerciseText(const Exercise& exercise);

// "6,5 solmua", "045°": a given value as a sentence writes it; empty when not given.
std::string givenInText(const Exercise& exercise, LegQuantity quantity);

} // namespace reittora::exercises
