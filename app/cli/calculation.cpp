#include "calculation.h"

#include "ascii_text.h"

#include <iterator>

namespace reittora::cli {

namespace {

constexpr Calculation Calculations[] = {
    {reittora::Calculations[0], "SPS-NPS"},
    {reittora::Calculations[1], "SVS-NPS"},
    {reittora::Calculations[2], "NVS"},
};

} // namespace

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
    std::string choices;
    for (std::size_t i = 0; i < std::size(Calculations); ++i) {
        if (i > 0)
            choices += i + 1 == std::size(Calculations) ? " tai " : ", ";
        choices += Calculations[i].name;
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
