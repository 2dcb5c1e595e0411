#pragma once
// Exercises of the whole leg, through the leg chain: planned from the course
// to make good (ohjaus) or worked from the compass course steered (pohja).

#include "exercise.h"
#include "leg_chain.h"
#include "value_draws.h"

#include <optional>
#include <string>
#include <vector>

namespace reittora::exercises {

std::vector<ValueSlot> legGivenSlots(ExerciseType type);
std::vector<ValueSlot> legSoughtSlots(ExerciseType type);

// A card of the exams' kind, every 10°: whole degrees that swing smoothly round
// the compass, once and twice round, within the level's swings.
DeviationCard drawCard(ValueDraws& draw, const LevelLimits& limits);

Exercise legExercise(ExerciseType type, Level level, std::uint64_t exerciseSeed);

std::string legExerciseText(const Exercise& exercise);

// The leg chain run on given values (and a card), checked first by the leg's
// input reader: the plan for ohjaus, the reverse for pohja. Throws LegError.
LegResult runLeg(ExerciseType type, const std::vector<ExerciseValue>& given, const std::optional<DeviationCard>& card);

// The sought values of the leg's result, the ones an exercise asks for marked.
std::vector<ExerciseValue> legAnswers(ExerciseType type, const LegResult& result);

// runLeg, then legAnswers.
std::vector<ExerciseValue> solveLeg(
    ExerciseType type, const std::vector<ExerciseValue>& given, const std::optional<DeviationCard>& card);

// The leg's current triangle as an exercise of its own: SVS? - NPS? for the
// plan, SPS? - NPS? for the reverse; none without a current.
std::optional<Exercise> legTriangleExercise(const Exercise& exercise);

// The course through the water (SVS) that an answered heading of the chain
// (TS, MS or KS) would give with the exercise's corrections; none where the
// chain cannot take it back.
std::optional<double> steeredWaterTrack(const Exercise& exercise, LegQuantity heading, double value);

} // namespace reittora::exercises
