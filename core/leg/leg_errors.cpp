/*
 * Builds the texts of the input and card errors, keeping an input error's parts so that it can be
 * worded again.
 */
#include "leg_errors.h"

namespace reittora {

namespace {

std::string invalidValueText(std::string_view name, std::string_view text, std::string_view rule)
{
    return std::string(name) + ": arvo '" + std::string(text) + "' ei kelpaa, " + std::string(rule);
}

} // namespace

LegInputError::LegInputError(LegQuantity quantity, std::string_view text, std::string_view rule)
    : std::runtime_error(invalidValueText(legQuantityInfo(quantity).label, text, rule))
    , quantity_(quantity)
    , text_(text)
    , rule_(rule)
{
}

// Puts the caller's name where the constructor used the quantity's label; text and rule stay the
// same.
std::string LegInputError::messageNaming(std::string_view name) const
{
    return invalidValueText(name, text_, rule_);
}

CardError CardError::atLine(std::size_t line, std::string_view problem)
{
    return CardError("rivi " + std::to_string(line) + ": " + std::string(problem));
}

} // namespace reittora
