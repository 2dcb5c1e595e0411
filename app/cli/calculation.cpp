#include "calculation.h"

#include "ascii_text.h"
#include "leg_calculation.h"

#include <iterator>
#include <string>
#include <vector>

namespace reittora::cli {

const Calculation* calculationNamed(std::string_view name)
{
    for (const Calculation& calculation : Calculations) {
        if (equalIgnoringCase(name, calculation.commandName) || equalIgnoringCase(name, calculation.sheetName))
            return &calculation;
    }
    return nullptr;
}

std::string calculationChoices(std::string_view Calculation::*names)
{
    // The whole leg's calculations have one name, in lower case on the command line.
    const bool commandNames = names == &Calculation::commandName;
    std::vector<std::string> all;
    for (const Calculation& calculation : Calculations)
        all.emplace_back(calculation.*names);
    for (const LegCalculation& calculation : legCalculations())
        all.push_back(commandNames ? asciiLower(calculation.name) : std::string(calculation.name));
    std::string choices;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i > 0)
            choices += i + 1 == all.size() ? " tai " : ", ";
        choices += all[i];
    }
    return choices;
}

std::vector<Answer> solve(const Calculation& calculation, SolverState& state)
{
    state.Laskenta = calculation.laskenta;
    calculation.routine(state);
    std::vector<Answer> answers;
    for (const Quantity quantity : calculation.sought)
        answers.push_back({quantity, stateField(state, quantity)});
    return answers;
}

} // namespace reittora::cli
