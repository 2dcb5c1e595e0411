#pragma once
// What the practice sheet shows of a position exercise: before a check only
// what the exercise gives (its start), which gives nothing of the answer
// away; after it the key's whole construction, with the student's answered
// positions as points of their own.

#include "position_exercise.h"
#include "position_judging.h"
#include "sheet_layout.h"

#include <vector>

namespace reittora::exercises {

// The key's starting points, without its lines, runs or found positions.
SheetConstruction givenConstruction(const PositionExercise& exercise);

// Each position answer that can be read, labelled "vastaus", or "vastaus
// Paikka 2" by its value's name where the exercise seeks more than one
// position. Answers that cannot be read, or to other values, are left out.
std::vector<SheetAnswer> answeredPositions(const PositionExercise& exercise, const std::vector<PositionAnswer>& answers);

} // namespace reittora::exercises
