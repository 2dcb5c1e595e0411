#pragma once
// The worked solution of a single current triangle, by calculation or on the chart.

#include "worked_solution.h"

#include <vector>

namespace reittora::exercises {

// The layout of the triangle and the steps that find the sought values,
// without the known values and the result.
std::vector<SolutionStep> triangleSteps(const Exercise& exercise, Method method);

} // namespace reittora::exercises
