#pragma once
// The worked solution of the whole leg: the current triangle, then the chain
// of corrections as exam solutions write it, then the time.

#include "worked_solution.h"

#include <vector>

namespace reittora::exercises {

std::vector<SolutionStep> legSteps(const Exercise& exercise, Method method);

} // namespace reittora::exercises
