#include "calculation.h"

#include "ascii_text.h"

#include <iterator>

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
    std::string choices;
    for (std::size_t i = 0; i < std::size(Calculations); ++i) {
        if (i > 0)
            choices += i + 1 == std::size(Calculations) ? " tai " : ", ";
        choices += Calculations[i].*names;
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
