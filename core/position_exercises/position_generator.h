#pragma once
// Position exercises drawn from a seed on the practice area: the same type,
// level and seed give the same exercise on every platform. The boat is in
// open water within the area, its marks at most a few miles off, and lines of
// position cross at 30° or more.

#include "generator.h"
#include "position_exercise.h"

#include <cstdint>
#include <vector>

namespace reittora::exercises {

// "helppo": the hand-bearing compass or a deviation given, no leeway or
// current; "keskitaso": the steering compass with its card, leeway, current;
// "vaativa": three bearings, the card, crossing a transit with a bearing.
PositionExercise generatePositionExercise(PositionExerciseType type, Level level, std::uint64_t exerciseSeed);

// Exercise n (from 0) has the type types[n % types.size()] and the n-th
// number of the seed as its own seed, as generateExercises deals them; all
// the position types in turn where none are named.
std::vector<PositionExercise> generatePositionExercises(
    std::uint64_t seed, const std::vector<PositionExerciseType>& types, Level level, int count);

} // namespace reittora::exercises
