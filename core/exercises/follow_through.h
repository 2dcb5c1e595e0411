#pragma once
// The chain of an exercise's sought values as a student works it: which
// earlier value each is found from, and the later values worked again from a
// student's own answer to an earlier one, so that a value carried correctly
// from a wrong one can be told apart (a follow-through error, "jatkovirhe").

#include "exercise.h"

#include <optional>
#include <string>
#include <vector>

namespace reittora::exercises {

// The earlier sought value this one is worked from (TS from SVS, KS from MS,
// the running time from NPS, the arrival from the running time); none for a
// value worked from the given ones alone.
std::optional<LegQuantity> workedFrom(ExerciseType type, LegQuantity quantity);

// The later sought values worked from this value of an earlier one, all else
// as the exercise gives it; none where the chain cannot take it.
std::optional<std::vector<ExerciseValue>> chainFrom(const Exercise& exercise, LegQuantity from, double value);

// A time worked from the speed over ground before it is rounded to 0,1 kn, as
// a student who keeps more decimals works it; none for other values.
std::optional<ExerciseValue> timeFromUnroundedSpeed(const Exercise& exercise, LegQuantity quantity);

// "SVS:n", "ajoajan": the value's name in the genitive, for "TS oikein SVS:n 294,5° mukaan".
std::string genitiveName(LegQuantity quantity);

} // namespace reittora::exercises
