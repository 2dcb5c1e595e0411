#pragma once
// The mistakes of a single current triangle worked through: each the sought
// values a student gets by making it.

#include "mistakes.h"

#include <vector>

namespace reittora::exercises {

std::vector<MistakenSolution> triangleMistakes(const Exercise& exercise);

// The explanation of a left-out step, naming it: "… vaihe pois: virta."
std::string stepLeftOutExplanation(std::string_view step);

} // namespace reittora::exercises
