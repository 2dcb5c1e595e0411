#pragma once
// A worked solution's step as text: its words, and as one line of plain text
// for the command line and printed answer keys, the words, then the formula
// with its result.

#include "worked_solution.h"

#include <string>

namespace reittora::exercises {

// The step in words, a leg's chain laid out after them by the leg library:
// "Suunnat kompassista karttaan: ...: KS = 322°, eks = +2°, MS = 324°, ...".
// What every front end shows as the step's text.
std::string stepWords(const SolutionStep& step);

// "Korjauskulma: korjaus = arcsin(VN · sin(SPS − VS) / NVS) = -17,9°"
std::string solutionLine(const SolutionStep& step);

} // namespace reittora::exercises
