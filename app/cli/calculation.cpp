#include "calculation.h"

#include "ascii_text.h"

#include <iterator>

namespace reittora::cli {

namespace {

using enum Quantity;

constexpr Quantity SpsNpsInputs[] = {Svs, Nvs, Vs, Vn};
constexpr Quantity SpsNpsSought[] = {Sps, Nps};
constexpr Quantity SvsNpsInputs[] = {Sps, Nvs, Vs, Vn};
constexpr Quantity SvsNpsSought[] = {Svs, Nps};
constexpr Quantity NvsInputs[] = {Nps, Sps, Svs, Vs, Vn};
constexpr Quantity NvsSought[] = {Nvs};

constexpr Calculation Calculations[] = {
    {"SPS-NPS", 0, SpsNpsInputs, SpsNpsSought, LaskeSpsNps},
    {"SVS-NPS", 1, SvsNpsInputs, SvsNpsSought, LaskeSvsNps},
    {"NVS", 2, NvsInputs, NvsSought, LaskeNvs},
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
