#pragma once
// Exercises of the whole leg, through the leg chain: planned from the course
// to make good (ohjaus) or worked from the compass course steered (pohja).

#include "exercise.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::exercises {

std::vector<ValueSlot> legGivenSlots(ExerciseType type);
std::vector<ValueSlot> legSoughtSlots(ExerciseType type);

Exercise legExercise(ExerciseType type, Level level, std::uint64_t exerciseSeed);

std::string legExerciseText(const Exercise& exercise);

// The sought values of a leg exercise from given values (and a card), through the chain.
std::vector<ExerciseValue> solveLeg(
    ExerciseType type, const std::vector<ExerciseValue>& given, const std::vector<CardRow>& card);

// The course through the water (SVS) that an answered heading of the chain
// (TS, MS or KS) would steer, with the exercise's corrections; none where the
// chain cannot take it back.
std::optional<double> steeredWaterTrack(const Exercise& exercise, std::string_view name, double heading);

} // namespace reittora::exercises
