#pragma once
// The whole leg's input reader: the three calculations as every front end runs
// them, what each may be given and what it finds, and the one place that checks
// how the given values must combine before the chain (leg_chain.h) takes them
// as its checked values (leg_given.h). Messages name the values as the caller
// does; a program's numbers (PlanInput, ReverseInput) are checked here too.

#include "deviation_card.h"
#include "leg_chain.h"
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
// A quantity as the caller names it: "--eranto", "Eranto".
using QuantityNames = std::function<std::string(LegQuantity)>;

// How the caller names the values and says what is wrong with them.
struct LegWording {
    QuantityNames name;
    // A value not given: "puuttuu --vn".
    std::function<std::string(std::string_view name)> missing;
    // One value given asks for the other too: "--vs tarvitsee myös --vn".
    std::function<std::string(std::string_view one, std::string_view other)> needs;
    // Two values that must not both be given: "--ks ja --ms eivät käy yhdessä".
    std::function<std::string(std::string_view one, std::string_view other)> apart;
};

// A window's or a page's wording: a field by its label, "Puuttuu VN" for
// whatever is still blank, "Anna joko matka tai aika, ei molempia".
LegWording fieldWording();

// Whether a heading after the first of KS, MS and TS may be given too. A sheet
// that is run again holds the reverse's answers in its MS and TS columns.
enum class LaterHeadings { Refused, Ignored };

// A deviation card with what the caller calls it: "--eksymataulukko",
// "eksymätaulukko". It is read only once the values given with it have been
// checked, so that a card that does not go with them is not read at all.
struct GivenCard {
    std::string name;
    std::function<DeviationCard()> read;
};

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
