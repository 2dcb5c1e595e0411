#pragma once
// A leg as a window or a page fills it in: the text of each field by its
// quantity, a blank field being a value not given, read by the quantities'
// rules and solved on the road chosen. Messages name a field by its label.

#include "deviation_card.h"
#include "leg_chain.h"
#include "leg_quantities.h"

#include <map>
#include <optional>
#include <string>

namespace reittora {

struct LegFields {
    LegRoad road = LegRoad::Plan;
    // The heading the reverse starts from: KS, MS or TS.
    LegQuantity start = LegQuantity::Ks;
    // The current found comes from the DR position and the fix rather than
    // from the two vectors.
    bool fromFix = false;
    std::map<LegQuantity, std::string> texts;
    // Stands for the deviation when given.
    std::optional<DeviationCard> card;
};

// Throws LegInputError for a value that does not fit, LegError for a field
// missing or a leg that cannot be solved.
LegResult solveLegFields(const LegFields& fields);

} // namespace reittora
