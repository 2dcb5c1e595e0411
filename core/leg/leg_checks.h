#pragma once
// Which of a leg's given values go together: the one place that checks the
// combination of what a caller gives (a window's or a page's fields, the
// command line, a sheet, a program's numbers) and makes from it the checked
// values the chain takes (leg_given.h). The checks throw LegRequestError,
// naming the values as the caller does.

#include "deviation_card.h"
#include "leg_given.h"
#include "leg_quantities.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace reittora {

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

// Whether a value is given, and what it is. A value is asked for only once
// the combination has been checked, so that what does not go together is
// said before a value that does not fit.
struct GivenSource {
    std::function<bool(LegQuantity)> has;
    std::function<double(LegQuantity)> value;
};

// What a caller gives, and how it names it.
struct LegRequest {
    GivenSource given;
    std::optional<GivenCard> card;
    LegWording wording;
};

// The headings the reverse may start from, from the compass on.
inline constexpr LegQuantity StartHeadings[] = {LegQuantity::Ks, LegQuantity::Ms, LegQuantity::Ts};

// The first of KS, MS and TS given: the heading the reverse starts from.
std::optional<LegQuantity> startHeading(const std::function<bool(LegQuantity)>& given);

PlanGiven checkedPlan(const LegRequest& request);
ReverseGiven checkedReverse(const LegRequest& request, LaterHeadings laterHeadings);
// The two vectors or the fix with its time, whichever was given.
std::variant<VectorsGiven, FixGiven> checkedCurrentFound(const LegRequest& request);

} // namespace reittora
