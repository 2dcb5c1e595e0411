#pragma once
// An exercise's answers worked from what it gives by the position library's
// own calculations, right or with one mistake made, all else right.

#include "position_exercise.h"
#include "position_mistake.h"
#include "sheet_construction.h"

#include <optional>
#include <vector>

namespace reittora::exercises {

struct PositionSolution {
    std::vector<PositionSought> values; // in the order the exercise asks them
    std::vector<WorkedStep> steps;
    // What the key draws on the practice sheet: the lines of position, the
    // runs and the positions found; nothing for the transits' arithmetic.
    SheetConstruction construction;
};

// A mistake the exercise gives no chance for leaves the answers right. Throws
// PositionError, FixError or LegError where the values, or the mistake made
// with them, give no answer.
PositionSolution solvePositionExercise(
    PositionExerciseType type, const PositionGiven& given, std::optional<PositionMistake> mistake = std::nullopt);

} // namespace reittora::exercises
