#pragma once
// The mistakes of a single current triangle worked through: each the sought
// values a student gets by making it.

#include "mistakes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::exercises {

std::vector<MistakenSolution> triangleMistakes(const Exercise& exercise);

// The sought values of a triangle exercise worked with a calculator set for
// radians; none where the formula has no value.
std::optional<std::vector<ExerciseValue>> inRadians(const Exercise& exercise);

// The explanation of a left-out step, naming it: "… vaihe pois: virta."
std::string stepLeftOutExplanation(std::string_view step);

} // namespace reittora::exercises
