#pragma once
// Building blocks of the worked solutions' steps.

#include "exercise.h"
#include "worked_solution.h"

#include <string>
#include <vector>

namespace reittora::exercises {

StepValue stepValue(std::string name, ValueKind kind, double value);
StepValue stepValue(const ExerciseValue& value);

// "Tunnetaan: SVS 045°, NVS 6,5 kn, ..." with the given values.
SolutionStep knownStep(const Exercise& exercise);

// The sought values as found.
SolutionStep resultStep(const Exercise& exercise);

// "SVS 045°, NVS 6,5 kn": the values as a given list reads them.
std::string givenList(const Exercise& exercise, const std::vector<std::string_view>& names);

} // namespace reittora::exercises
