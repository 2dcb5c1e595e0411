#include "calculations.h"

#include <algorithm>
#include <iterator>

namespace reittora {

namespace {

struct QuantityInfo {
    std::string_view abbreviation;
    float SolverState::*field;
    bool direction;
};

// In the order of Quantity.
constexpr QuantityInfo Quantities[] = {
    {"SPS", &SolverState::Sps, true},
    {"NPS", &SolverState::Nps, false},
    {"SVS", &SolverState::Svs, true},
    {"NVS", &SolverState::Nvs, false},
    {"VS", &SolverState::Vs, true},
    {"VN", &SolverState::Vn, false},
};

const QuantityInfo& info(Quantity quantity)
{
    return Quantities[static_cast<std::size_t>(quantity)];
}

} // namespace

std::string_view abbreviation(Quantity quantity)
{
    return info(quantity).abbreviation;
}

bool isDirection(Quantity quantity)
{
    return info(quantity).direction;
}

float& stateField(SolverState& state, Quantity quantity)
{
    return state.*info(quantity).field;
}

float stateField(const SolverState& state, Quantity quantity)
{
    return state.*info(quantity).field;
}

bool Calculation::seeks(Quantity quantity) const
{
    return std::find(sought.begin(), sought.end(), quantity) != sought.end();
}

const Calculation* calculationOf(std::int32_t laskenta)
{
    if (laskenta < 0 || laskenta >= static_cast<std::int32_t>(std::size(Calculations)))
        return nullptr;
    return &Calculations[laskenta];
}

} // namespace reittora
