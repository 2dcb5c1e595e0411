#pragma once
// Typed values of a leg read by their quantity's rules: numbers with "," or "."
// through the domain's conversion, east or west ("8E", "8L", "-8"), durations
// ("1 h 30 min") and clock times ("9.30", "09:30").

#include "leg_quantities.h"

#include <cstddef>
#include <string_view>

namespace reittora {

// The value as the leg carries it: degrees (east positive for EastWest), knots,
// M, minutes for a duration, minutes after midnight for a clock time. Blanks
// around the text are skipped. Throws LegInputError naming the text.
double readLegValue(LegQuantity quantity, std::string_view text);

// The same for a number or an east-west value, with up to this many decimals
// whatever the table allows: a card's headings may carry a decimal.
double readLegValue(LegQuantity quantity, std::string_view text, std::size_t decimals);

} // namespace reittora
