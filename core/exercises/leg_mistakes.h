#pragma once
// The mistakes of the whole leg worked through: each the sought values a
// student gets by making it.

#include "mistakes.h"

#include <vector>

namespace reittora::exercises {

std::vector<MistakenSolution> legMistakes(const Exercise& exercise);

} // namespace reittora::exercises
