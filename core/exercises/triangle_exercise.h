#pragma once
// The current triangle of an exercise, through the solver: the main window's
// mode of each triangle type, its state built from given values, and the
// sought values the solver finds.

#include "calculations.h"
#include "exercise.h"

#include <optional>
#include <vector>

namespace reittora::exercises {

// The main window's mode that solves the type (0, 1, 2), or none for the
// current found from two vectors and for the leg.
std::optional<int> solverMode(ExerciseType type);

// A value of the triangle as an exercise value: "SVS" a direction, "NVS" a speed.
ExerciseValue triangleValue(Quantity quantity, const SolverState& state);

// The solver's state with the given values of the triangle's quantities set.
SolverState stateFromValues(const std::vector<ExerciseValue>& values);

// The sought values of a triangle type from its given values: the solver's
// results, or the current found from the water and ground vectors. Throws
// SolverError where the solver refuses.
std::vector<ExerciseValue> solveTriangle(ExerciseType type, const std::vector<ExerciseValue>& given);

// The correct triangle of any exercise that has one, as the main window's
// mode would draw it.
std::optional<SolvedTriangle> exerciseTriangle(const Exercise& exercise);

} // namespace reittora::exercises
