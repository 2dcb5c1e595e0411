#pragma once
// The compass's own methods, each assembled once from values already read:
// the deviation from a transit (linja), with a second compass read at the same
// moment, and a deviation card made from transit observations, which a leg
// takes as it stands.

#include "card_from_transits.h"
#include "position_answer.h"

#include <optional>

namespace reittora {

struct TransitReading {
    double lineTrue = 0; // the transit's true direction from the chart
    double bearing = 0;  // the line's compass bearing
    double variation = 0;
    // Crossing the line on this heading; steering along it, the bearing is the heading.
    std::optional<double> compassHeading;
    std::optional<double> secondCompassHeading; // KS₂ read at the same moment
};

PositionAnswer transitAnswer(const TransitReading& reading);

// The card's lines as the leg reads them, and the card. Throws PositionError
// naming the headings without an observation.
PositionAnswer cardAnswer(const std::vector<TransitObservation>& observations, double variation);

} // namespace reittora
