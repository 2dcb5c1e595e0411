#pragma once
// The exercise as a teacher writes it on the board, from its type and given values.

#include "exercise.h"

#include <string>

namespace reittora::exercises {

std::string exerciseText(const Exercise& exercise);

} // namespace reittora::exercises
