#pragma once
// Building blocks of the worked solutions' steps.

#include "exercise.h"
#include "worked_solution.h"

#include <string>

namespace reittora::exercises {

// A value of a step: an exercise's, or a working value of a quantity's kind.
StepValue stepValue(const ExerciseValue& value);
StepValue stepValue(std::string name, LegQuantity kindOf, double value);
// A working value on the way to an answer, with two decimals: "itä −0,18 kn".
StepValue workingValue(std::string name, LegQuantity kindOf, double value);

// "Tunnetaan: SVS 045°, NVS 6,5 kn, ..." with the given values.
SolutionStep knownStep(const Exercise& exercise);

// The asked values as found.
SolutionStep resultStep(const Exercise& exercise);

} // namespace reittora::exercises
