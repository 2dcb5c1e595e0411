#include "calculations.h"

#include "result_text.h"

#include <algorithm>
#include <iterator>

namespace reittora {

namespace {

// In the order of Quantity. The ranges are those of the window's fields.
constexpr QuantityInfo Quantities[] = {
    {"SPS", QuantityKind::Direction, "999", ' ', 360, "360", 0, &SolverState::Sps},
    {"NPS", QuantityKind::Speed, "99,9", '_', 99.9L, "99,9", 1, &SolverState::Nps},
    {"SVS", QuantityKind::Direction, "999", ' ', 360, "360", 0, &SolverState::Svs},
    {"NVS", QuantityKind::Speed, "99,9", '_', 99.9L, "99,9", 1, &SolverState::Nvs},
    {"VS", QuantityKind::Direction, "999", ' ', 360, "360", 0, &SolverState::Vs},
    {"VN", QuantityKind::Speed, "9,9", '_', 9.9L, "9,9", 1, &SolverState::Vn},
};

} // namespace

const QuantityInfo& quantityInfo(Quantity quantity)
{
    return Quantities[static_cast<std::size_t>(quantity)];
}

std::string_view abbreviation(Quantity quantity)
{
    return quantityInfo(quantity).abbreviation;
}

bool isDirection(Quantity quantity)
{
    return quantityInfo(quantity).kind == QuantityKind::Direction;
}

float& stateField(SolverState& state, Quantity quantity)
{
    return state.*quantityInfo(quantity).field;
}

float stateField(const SolverState& state, Quantity quantity)
{
    return state.*quantityInfo(quantity).field;
}

std::string valueText(Quantity quantity, float value, char decimalSeparator)
{
    return isDirection(quantity) ? degreesText(value, decimalSeparator) : knotsText(value, decimalSeparator);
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
