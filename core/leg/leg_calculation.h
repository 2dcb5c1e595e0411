#pragma once
// The whole leg's input reader: the three calculations as every front end runs
// them, what each may be given and what it finds, the given values read from
// texts or taken as a program's numbers (PlanInput, ReverseInput too), checked
// against each other (leg_checks.h) and solved by the chain (leg_chain.h).
// Messages name the values as the caller does.

#include "deviation_card.h"
#include "leg_chain.h"
#include "leg_checks.h"
#include "leg_quantities.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reittora {

struct LegCalculation {
    std::string_view name; // "OHJAUS" in a sheet; the command's word is the same in lower case
    LegRoad road;
    bool takesCard;                      // a deviation card may stand for the deviation
    std::span<const LegQuantity> given;  // what it may be given
    std::span<const LegQuantity> sought; // what it may find, in the order of its answers
};

// "VS-VN", "OHJAUS", "POHJA", in that order.
std::span<const LegCalculation> legCalculations();

// By name in any case: "OHJAUS", "ohjaus".
const LegCalculation* legCalculationNamed(std::string_view name);
// The calculation that takes this road.
const LegCalculation& legCalculationOf(LegRoad road);

// The text given for a quantity; nothing when it is not given.
using GivenTexts = std::function<std::optional<std::string_view>(LegQuantity)>;

// A window's or a page's wording: a field by its label, "Puuttuu VN" for
// whatever is still blank, "Anna joko matka tai aika, ei molempia".
LegWording fieldWording();

// What the calculation finds with these values given: the reverse finds no
// heading at or before the one it starts from.
std::vector<LegQuantity> legSought(const LegCalculation& calculation, const GivenTexts& given);

// Reads the given texts and solves the leg. Throws LegRequestError for what
// was given, LegError for a leg that cannot be solved.
LegResult solveLeg(const LegCalculation& calculation, const GivenTexts& given, const std::optional<GivenCard>& card,
    const LegWording& wording, LaterHeadings laterHeadings);

// A program's values by their quantity, checked by the same rules and solved;
// the messages name the values by their labels and say what a value is
// needed for: "Virran huomioimiseen tarvitaan NVS". The reverse starts from
// whichever of KS, MS and TS is given.
LegResult solveLegNumbers(
    LegRoad road, const std::map<LegQuantity, double>& numbers, const std::optional<DeviationCard>& card);

// A window's or a page's fields by their quantity, a blank field being a value
// not given, solved with the fields' wording.
LegResult solveLegFields(
    LegRoad road, const std::map<LegQuantity, std::string>& texts, const std::optional<DeviationCard>& card);

} // namespace reittora
