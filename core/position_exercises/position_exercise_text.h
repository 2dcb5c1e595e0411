#pragma once
// A position exercise as a teacher writes it on the sheet, in Finnish.

#include "position_exercise.h"

#include <string>

namespace reittora::exercises {

std::string positionExerciseText(const PositionExercise& exercise);

// A clock time as the exercises write it: "klo 9.36".
std::string clockText(double minutes);

// A transit's chart direction to a tenth: "014,0°".
std::string transitDirectionText(double degrees);

} // namespace reittora::exercises
