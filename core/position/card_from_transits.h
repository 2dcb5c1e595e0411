#pragma once
// Making a deviation card (eksymätaulukon laatiminen) from transit
// observations: each gives the deviation of its heading KS; at least one must
// lie within ±22,5° of each of the eight main and intercardinal headings. The
// card lists KS every 10° in whole degrees, interpolated linearly round the
// circle between the observed headings (observations on one heading
// averaged), in the leg's card format, so that it goes straight into the leg.

#include "deviation_card.h"
#include "transit_deviation.h"

#include <string_view>
#include <vector>

namespace reittora {

// The observations' file: a line "linjan ts;KS" (steered along the line) or
// "linjan ts;KS;ks" (crossed with a bearing); "#" starts a comment, blank
// lines and a header line of words are skipped. Throws PositionError naming the line.
std::vector<TransitObservation> readTransitObservations(std::string_view text);

struct CardFromTransits {
    DeviationCard card;
    std::vector<TransitDeviation> observed; // one per observation, in order
};

// Throws PositionError naming the headings without an observation: "puuttuu: KO, I".
CardFromTransits cardFromTransits(const std::vector<TransitObservation>& observations, double variation);

} // namespace reittora
