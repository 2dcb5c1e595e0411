#pragma once
// A worked solution's step as one line of plain text, for the command line and
// printed answer keys: the words, then the formula with its result.

#include "worked_solution.h"

#include <string>

namespace reittora::exercises {

// "Korjauskulma: korjaus = arcsin(VN · sin(SPS − VS) / NVS) = -17,9°"
std::string solutionLine(const SolutionStep& step);

} // namespace reittora::exercises
