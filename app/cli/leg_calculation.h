#pragma once
// The whole leg's three calculations as the command line and a sheet run them:
// what each may be given and what it finds, how the given values must combine,
// and the core's road each takes.

#include "deviation_card.h"
#include "leg_chain.h"
#include "leg_quantities.h"

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::cli {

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

// Given values that do not make the calculation, or one that does not fit its
// quantity; the message names them as the caller does.
class LegRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The text given for a quantity; nothing when it is not given.
using GivenTexts = std::function<std::optional<std::string_view>(LegQuantity)>;
// A quantity as the caller names it: "--eranto", "Eranto".
using QuantityNames = std::function<std::string(LegQuantity)>;

// Whether a heading after the first of KS, MS and TS may be given too. A sheet
// that is run again holds the reverse's answers in its MS and TS columns.
enum class LaterHeadings { Refused, Ignored };

// A deviation card with what the caller calls it: "--eksymataulukko".
struct GivenCard {
    DeviationCard card;
    std::string name;
};

// What the calculation finds with these values given: the reverse finds no
// heading at or before the one it starts from.
std::vector<LegQuantity> legSought(const LegCalculation& calculation, const GivenTexts& given);

// Reads the given texts and solves the leg. Throws LegRequestError and the
// core's LegError.
LegResult solveLeg(const LegCalculation& calculation, const GivenTexts& given, const std::optional<GivenCard>& card,
    const QuantityNames& names, LaterHeadings laterHeadings);

} // namespace reittora::cli
