#pragma once
// Bearings to true. A bearing taken with the steering compass is corrected
// with the deviation of the boat's heading KS, not of the bearing's own
// direction: ts = ks + eks(KS) + er. A hand-bearing compass has no deviation:
// ts = ms + er. Bow angles are read from the true heading TS: to starboard
// added, to port subtracted; a relative bearing (keulasuuntima) is clockwise
// from the bow. Whole degrees are what is observed; nothing is rounded here.

#include "deviation_card.h"
#include "worked_step.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace reittora {

enum class BearingCompass : std::uint8_t {
    True,        // taken from the chart or a gyro: no correction
    HandBearing, // käsisuuntimakompassi: magnetic
    Steering,    // the steering compass: the heading's deviation applies
};

struct CompassSetting {
    BearingCompass compass = BearingCompass::True;
    double variation = 0;                // er, east positive
    double heading = 0;                  // Steering: the compass heading KS
    std::optional<double> deviation;     // Steering: eks of that heading...
    std::optional<DeviationCard> card;   // ...or read from the card at KS
};

struct CorrectedBearing {
    double trueBearing;
    WorkedStep step;
};

// Throws PositionError when the steering compass has neither a deviation nor a card.
CorrectedBearing correctBearing(double observed, const CompassSetting& setting);

enum class BowSide : std::uint8_t { Starboard, Port };

struct BowAngle {
    double angle; // 0..180 from the bow
    BowSide side;
};

// ts = TS + kk to starboard, TS − kk to port.
CorrectedBearing bearingFromBowAngle(double trueHeading, const BowAngle& bowAngle);
// ts = TS + keulasuuntima.
CorrectedBearing bearingFromRelative(double trueHeading, double relativeBearing);

} // namespace reittora
