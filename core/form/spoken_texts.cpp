/*
 * Turns labels, calculations and the form's present texts into Finnish phrases. The label
 * functions look the quantity up first, and isDirection then chooses between degrees and knots;
 * the two mode functions share one joining helper and differ only in whether they pass it
 * abbreviation or meaning.
 */
#include "spoken_texts.h"

namespace reittora {

namespace {

// The sought quantities, each by how it is named, joined with "ja".
template <typename Name> std::string joinedSought(const Calculation& calculation, Name name)
{
    std::string joined;
    for (const Quantity quantity : calculation.sought) {
        // The separator waits until something has been joined, so a single quantity stands alone
        // and an empty list gives an empty string.
        if (!joined.empty())
            joined += " ja ";
        joined += name(quantity);
    }
    return joined;
}

} // namespace

std::string spokenName(std::string_view label)
{
    const auto quantity = quantityNamed(label);
    if (!quantity)
        return std::string(label);
    std::string name(label);
    name += ", ";
    name += meaning(*quantity);
    return name;
}

std::string spokenInputDescription(std::string_view label)
{
    // An unknown label gets an empty description here, whereas spokenName falls back to the label
    // itself.
    const auto quantity = quantityNamed(label);
    if (!quantity)
        return {};
    return isDirection(*quantity) ? "Anna suunta kokonaisina asteina, 0-360"
                                  : "Anna nopeus solmuina, yhdellä desimaalilla";
}

std::string spokenResultDescription(std::string_view label)
{
    const auto quantity = quantityNamed(label);
    if (!quantity)
        return {};
    return isDirection(*quantity) ? "Laskettu suunta asteina" : "Laskettu nopeus solmuina";
}

std::string spokenModeName(const Calculation& calculation)
{
    return "Laskenta " + joinedSought(calculation, abbreviation);
}

std::string spokenModeDescription(const Calculation& calculation)
{
    return "Lasketaan " + joinedSought(calculation, meaning);
}

std::string spokenResults(const CalculationForm& form)
{
    // The first result takes its name from the row, the second is fixed as NPS and joins only
    // while the row shows it.
    std::string spoken = std::string(form.row().label6) + ' ' + form.edit6Text();
    if (form.row().secondResultShown)
        spoken += ", " + std::string(abbreviation(Quantity::Nps)) + ' ' + form.edit7Text();
    return spoken;
}

} // namespace reittora
