/*
 * Answers questions about quantities and calculation modes from constant tables. A quantity's enum
 * value is the index of its row, and the name, kind and state member are all read through that one
 * lookup. Modes are looked up by number in the same way, but with a range check, since they arrive
 * as plain integers.
 */
#include "calculations.h"

#include "result_text.h"

#include <algorithm>
#include <iterator>

namespace reittora {

namespace {

// In the order of Quantity, which the build checks below. The ranges are those
// of the window's fields.
constexpr QuantityInfo Quantities[] = {
    {Quantity::Sps, "SPS", "suunta pohjan suhteen", QuantityKind::Direction, "999", ' ', 360, "360", 0,
        &SolverState::Sps},
    {Quantity::Nps, "NPS", "nopeus pohjan suhteen", QuantityKind::Speed, "99,9", '_', 99.9L, "99,9", 1,
        &SolverState::Nps},
    {Quantity::Svs, "SVS", "suunta veden suhteen", QuantityKind::Direction, "999", ' ', 360, "360", 0,
        &SolverState::Svs},
    {Quantity::Nvs, "NVS", "nopeus veden suhteen", QuantityKind::Speed, "99,9", '_', 99.9L, "99,9", 1,
        &SolverState::Nvs},
    {Quantity::Vs, "VS", "virran suunta", QuantityKind::Direction, "999", ' ', 360, "360", 0, &SolverState::Vs},
    {Quantity::Vn, "VN", "virran nopeus", QuantityKind::Speed, "9,9", '_', 9.9L, "9,9", 1, &SolverState::Vn},
};

// Every quantity has its row, at the index of its value, as AllQuantities lists them.
constexpr bool rowsInEnumOrder()
{
    // Compared first, so the loop below can't index past the rows.
    if (std::size(Quantities) != AllQuantities.size())
        return false;
    for (std::size_t index = 0; index < AllQuantities.size(); ++index) {
        // The first test ties each enum value to its index, the second ties the row to that value;
        // direct indexing in quantityInfo needs both.
        if (static_cast<std::size_t>(AllQuantities[index]) != index || Quantities[index].quantity != AllQuantities[index])
            return false;
    }
    return true;
}
static_assert(rowsInEnumOrder(), "Quantities[] must hold one row per Quantity, in the enum's order");

} // namespace

const QuantityInfo& quantityInfo(Quantity quantity)
{
    // Unchecked: the argument must be one of the enumerators.
    return Quantities[static_cast<std::size_t>(quantity)];
}

std::string_view abbreviation(Quantity quantity)
{
    return quantityInfo(quantity).abbreviation;
}

std::string_view meaning(Quantity quantity)
{
    return quantityInfo(quantity).meaning;
}

std::optional<Quantity> quantityNamed(std::string_view abbreviation)
{
    for (const Quantity quantity : AllQuantities) {
        // The match is exact, case included: "SPS" is found, "sps" gives nothing.
        if (quantityInfo(quantity).abbreviation == abbreviation)
            return quantity;
    }
    return std::nullopt;
}

bool isDirection(Quantity quantity)
{
    return quantityInfo(quantity).kind == QuantityKind::Direction;
}

float& stateField(SolverState& state, Quantity quantity)
{
    // The row holds a pointer to member, so the reference returned writes straight into the
    // caller's state and lives only as long as it does.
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
    // Hidden result slots are already left out of sought: mode 2 holds Nvs alone.
    return std::find(sought.begin(), sought.end(), quantity) != sought.end();
}

const Calculation* calculationOf(std::int32_t laskenta)
{
    // With three rows, 0 to 2 pass, while -1 and 3 give nullptr.
    if (laskenta < 0 || laskenta >= static_cast<std::int32_t>(std::size(Calculations)))
        return nullptr;
    return &Calculations[laskenta];
}

} // namespace reittora
