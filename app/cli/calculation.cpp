/*
 * Looks up the calculations by name, lists their names for messages, and runs one on a solver
 * state.
 */
#include "calculation.h"

#include "ascii_text.h"
#include "leg_calculation.h"

#include <iterator>

namespace reittora::cli {

namespace {

// Each entry pairs a calculation of the core with its name by index, so reordering the core's
// table would shift the names.
constexpr Calculation Calculations[] = {
    {reittora::Calculations[0], "SPS-NPS"},
    {reittora::Calculations[1], "SVS-NPS"},
    {reittora::Calculations[2], "NVS"},
};

} // namespace

// The pointer is into the static table, so it stays valid for the whole run; null when no name
// matches.
const Calculation* calculationNamed(std::string_view name)
{
    for (const Calculation& calculation : Calculations) {
        if (equalIgnoringCase(name, calculation.name))
            return &calculation;
    }
    return nullptr;
}

std::string calculationChoices()
{
    std::vector<std::string_view> names;
    for (const Calculation& calculation : Calculations)
        names.push_back(calculation.name);
    for (const LegCalculation& calculation : legCalculations())
        names.push_back(calculation.name);
    std::string choices;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The last name is joined with " tai ": three names give "a, b tai c".
        if (i > 0)
            choices += i + 1 == names.size() ? " tai " : ", ";
        choices += names[i];
    }
    return choices;
}

std::vector<Answer> solve(const Calculation& calculation, SolverState& state)
{
    // The mode is set before the routine runs; the routine works on the caller's state, from which
    // the sought fields are then read.
    state.Laskenta = calculation.laskenta;
    calculation.routine(state);
    std::vector<Answer> answers;
    for (const Quantity quantity : calculation.sought)
        answers.push_back({quantity, stateField(state, quantity)});
    return answers;
}

} // namespace reittora::cli
