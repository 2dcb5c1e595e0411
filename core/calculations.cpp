/*
 * Answers questions about the six quantities from one table, and finds the calculation belonging
 * to a mode. Each quantity's row holds its names, its kind and a pointer to its member in
 * SolverState, so callers can read or write a value without a switch of their own.
 */
#include "calculations.h"

#include <algorithm>
#include <iterator>

namespace reittora {

namespace {

struct QuantityInfo {
    std::string_view abbreviation;
    std::string_view meaning;
    float SolverState::*field;
    bool direction;
};

// In the order of Quantity.
constexpr QuantityInfo Quantities[] = {
    {"SPS", "suunta pohjan suhteen", &SolverState::Sps, true},
    {"NPS", "nopeus pohjan suhteen", &SolverState::Nps, false},
    {"SVS", "suunta veden suhteen", &SolverState::Svs, true},
    {"NVS", "nopeus veden suhteen", &SolverState::Nvs, false},
    {"VS", "virran suunta", &SolverState::Vs, true},
    {"VN", "virran nopeus", &SolverState::Vn, false},
};

// The enumerator's value is the row number, unchecked: reordering either the enum or the table
// alone would mix up the quantities.
const QuantityInfo& info(Quantity quantity)
{
    return Quantities[static_cast<std::size_t>(quantity)];
}

} // namespace

std::string_view abbreviation(Quantity quantity)
{
    return info(quantity).abbreviation;
}

std::string_view meaning(Quantity quantity)
{
    return info(quantity).meaning;
}

std::optional<Quantity> quantityNamed(std::string_view abbreviation)
{
    // The match is exact, case included: "SPS" is found, "sps" gives nullopt.
    for (const Quantity quantity : AllQuantities) {
        if (info(quantity).abbreviation == abbreviation)
            return quantity;
    }
    return std::nullopt;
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
    // With three calculations, -1 and 3 both give nullptr. Otherwise the pointer leads into the
    // constant table and is not the caller's to free.
    if (laskenta < 0 || laskenta >= static_cast<std::int32_t>(std::size(Calculations)))
        return nullptr;
    return &Calculations[laskenta];
}

} // namespace reittora
