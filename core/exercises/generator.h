#pragma once
// Exercises made from a seed a teacher can write on the board: the same seed,
// types and level give the same exercises on every platform.

#include "exercise.h"

#include <cstdint>
#include <vector>

namespace reittora::exercises {

struct ExerciseRequest {
    std::uint64_t seed = 1;
    std::vector<ExerciseType> types; // taken in turn; all types when empty
    Level level = Level::Keskitaso;
    int count = 10;
};

// Exercise n (from 0) has the type types[n % types.size()] and its own seed,
// the n-th number of the request's seed. Each solves without refusal and within
// its level's limits.
std::vector<Exercise> generateExercises(const ExerciseRequest& request);

// One exercise from its own seed.
Exercise generateExercise(ExerciseType type, Level level, std::uint64_t exerciseSeed);

// An exercise of values a teacher chose, solved as a generated one: the level is
// "keskitaso" and the seed 0. Throws SolverError or LegError where the values
// have no answer.
Exercise exerciseFromGiven(
    ExerciseType type, std::vector<ExerciseValue> given, std::optional<DeviationCard> card = std::nullopt);

} // namespace reittora::exercises
