#pragma once
// The three calculations: what each reads, what it seeks, and running one on the
// solver's routine of its mode.

#include "calculations.h"

#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

// A calculation of the core with the name a sheet or a command gives it.
struct Calculation : reittora::Calculation {
    std::string_view name; // "SPS-NPS" in a sheet; the command's word is the same in lower case
};

// By name in any case: "SPS-NPS", "sps-nps".
const Calculation* calculationNamed(std::string_view name);

// "SPS-NPS, SVS-NPS, NVS, VS-VN, OHJAUS tai POHJA": for messages that list the
// choices, the whole leg's included.
std::string calculationChoices();

struct Answer {
    Quantity quantity;
    float value;
};

// Runs the calculation on the inputs already stored in the state; the answers
// come in the order of the calculation's sought quantities. Throws SolverError.
std::vector<Answer> solve(const Calculation& calculation, SolverState& state);

} // namespace reittora::cli
