/*
 * Assembles the answers for a transit reading and for a deviation card: result lines, worked steps
 * and, for the card, the card itself. The deviations are computed by the functions called here;
 * this code orders and words them.
 */
#include "compass_methods.h"

#include "worked_step_text.h"

namespace reittora {

PositionAnswer transitAnswer(const TransitReading& reading)
{
    // Without a separate heading the boat steers along the line, so the bearing read on it serves
    // as the heading as well.
    const double compassHeading = reading.compassHeading.value_or(reading.bearing);
    const TransitDeviation found
        = deviationFromTransit({reading.lineTrue, compassHeading, reading.bearing}, reading.variation);
    PositionAnswer answer;
    answer.lines.push_back(deviationLine(found.deviation) + ", linjan MS " + directionText(found.lineMagnetic));
    answer.steps = found.steps;
    if (reading.secondCompassHeading) {
        const double secondHeading = *reading.secondCompassHeading;
        // Both compasses are read at the same moment and so share one magnetic heading: KS 100
        // with eks +3 is 103, and KS₂ 98 then needs +5.
        const double secondDeviation = secondCompassDeviation(compassHeading, found.deviation, secondHeading);
        answer.lines.push_back("Toisen kompassin eksymä " + correctionText(secondDeviation));
        answer.steps.push_back({WorkKind::Formula, "eks₂ = KS + eks − KS₂",
            {{"KS₂", secondHeading, WorkUnit::Direction}, {"eks₂", secondDeviation, WorkUnit::Correction}}});
    }
    // Notes go in last, after the second compass's line when there is one.
    answer.lines.insert(answer.lines.end(), found.notes.begin(), found.notes.end());
    return answer;
}

PositionAnswer cardAnswer(const std::vector<TransitObservation>& observations, double variation)
{
    const CardFromTransits made = cardFromTransits(observations, variation);
    PositionAnswer answer;
    answer.card = made.card;
    const std::string card = made.card.text();
    // Splits the card's text into one answer line per row, without the newline. A newline at the
    // very end adds no empty row, since start has then reached the size.
    for (std::size_t start = 0; start < card.size();) {
        const std::size_t end = card.find('\n', start);
        answer.lines.push_back(card.substr(start, end - start));
        start = end == std::string::npos ? card.size() : end + 1;
    }
    for (const TransitDeviation& observed : made.observed)
        answer.steps.insert(answer.steps.end(), observed.steps.begin(), observed.steps.end());
    answer.steps.push_back({WorkKind::Note,
        "Taulukon KS-suunnat 10° välein: eksymä interpoloidaan lineaarisesti havaittujen suuntien välillä ympäri kehän "
        "ja pyöristetään kokonaisiksi asteiksi.",
        {}});
    return answer;
}

} // namespace reittora
