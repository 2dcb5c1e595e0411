#pragma once
// The worked steps as an exam solution writes them, one line a step:
// "ts = ks + eks(KS) + er: ks = 192°, eks(KS) = +2°, er = −6°, ts = 188°".

#include "worked_step.h"

#include <string>
#include <string_view>
#include <vector>

namespace reittora {

// A value with its unit: "192°", "+3°", "8,7'", "2,4 M", "klo 12.24".
std::string workValueText(const WorkValue& value);

// One line a step. A window passes a no-break space as `space`, so that a line
// breaks only between a step's values, never inside "ts = 225°".
std::vector<std::string> workedStepLines(const std::vector<WorkedStep>& steps, std::string_view space = " ");

// An east-positive correction in whole degrees with its side: "+3° (itäinen)",
// "−2° (läntinen)", "0°".
std::string correctionText(double degrees);

// A distance in M to one decimal with a comma: "0,3 M".
std::string milesText(double miles);

// A direction in whole degrees: "007°"; as bearings are written on a chart.
std::string directionText(double degrees);

} // namespace reittora
