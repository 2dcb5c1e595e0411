#pragma once
// The deviation from a transit (linja): steering along it, or crossing it with
// a compass bearing ks on heading KS, the deviation of that heading is
// eks = (linjan ts − er) − ks, east positive, taking the line's direction or
// its reciprocal, whichever is nearer the bearing. Whole degrees are read off;
// nothing is rounded here.

#include "worked_step.h"

#include <optional>
#include <string>
#include <vector>

namespace reittora {

inline constexpr double LargeDeviation = 20; // degrees; above: a warning

struct TransitObservation {
    double lineTrue;       // the transit's true direction from the chart
    double compassHeading; // KS
    // The compass bearing of the line; steering along it, the heading itself.
    std::optional<double> compassBearing;

    double bearing() const { return compassBearing.value_or(compassHeading); }
};

struct TransitDeviation {
    double deviation;       // of the heading KS, east positive, -180 < eks <= 180
    double lineMagnetic;    // the line's MS in the direction used
    bool reciprocal;        // the line's reciprocal was nearer the bearing
    std::vector<std::string> notes;
    std::vector<WorkedStep> steps;
};

TransitDeviation deviationFromTransit(const TransitObservation& observation, double variation);

// A second compass read at the same moment: its heading KS₂ against the
// magnetic heading of the first, MS = KS + eks; east positive.
double secondCompassDeviation(double compassHeading, double deviation, double secondHeading);

// "Eksymä +3° (itäinen)".
std::string deviationLine(double deviation);

} // namespace reittora
