#pragma once
// The three calculations: what each reads, what it seeks, and running one on the
// solver's routine of its mode.

#include "calculations.h"

#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

// By its command or sheet name, in any case: "SPS-NPS", "sps-nps".
const Calculation* calculationNamed(std::string_view name);

// "sps-nps, svs-nps, nvs, vs-vn, ohjaus tai pohja" or "SPS-NPS, ... tai POHJA",
// by the names given: for messages that list the choices, the whole leg's included.
std::string calculationChoices(std::string_view Calculation::*names);

struct Answer {
    Quantity quantity;
    float value;
};

// Runs the calculation on the inputs already stored in the state; the answers
// come in the order of the calculation's sought quantities. Throws SolverError.
std::vector<Answer> solve(const Calculation& calculation, SolverState& state);

} // namespace reittora::cli
