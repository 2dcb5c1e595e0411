#pragma once
// The current triangle of an exercise: the main window's mode of each
// triangle type, the solver's state built from values, the sought values the
// solver (or, for the current found, the leg library) finds, and the triangle
// a picture draws.

#include "calculations.h"
#include "exercise.h"
#include "triangle_geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace reittora::exercises {

// The main window's mode that solves the type (0, 1, 2), or none for the
// current found from two vectors and for the leg.
std::optional<int> solverMode(ExerciseType type);

// The solver's state with the triangle's quantities among the values set.
SolverState stateFromValues(const std::vector<ExerciseValue>& values);

// The sought values of a triangle type from its given values. Throws
// SolverError or LegError where there is no answer.
std::vector<ExerciseValue> solveTriangle(ExerciseType type, const std::vector<ExerciseValue>& given);

// The correct triangle of any exercise that has one, as the main window's
// mode would draw it; none for a leg without current.
std::optional<SolvedTriangle> exerciseTriangle(const Exercise& exercise);

// The labels of an exercise's triangle: each value it seeks as its answer
// reads, in the results' colour, whatever the main window's mode would seek;
// the others as given.
TriangleLabels exerciseTriangleLabels(
    const SolvedTriangle& triangle, std::span<const ExerciseValue> sought, char decimalSeparator);

} // namespace reittora::exercises
