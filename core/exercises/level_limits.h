#pragma once
// What each level of exercise draws its values from: one row per level.

#include "exercise.h"

namespace reittora::exercises {

struct LevelLimits {
    int directionStep;     // given directions are multiples of this, degrees
    int minimumNvsTenths;  // speed through the water, tenths of a knot
    int maximumNvsTenths;
    int minimumVnTenths;   // current, tenths of a knot
    int maximumVnTenths;
    double maximumVnShare; // the current at most this share of the speed through the water
    int minimumLeeway;     // degrees; 0 and 0: no leeway
    int maximumLeeway;
    int minimumVariation;  // degrees, east positive; 0 and 0: no variation
    int maximumVariation;
    // A deviation card every 10°, its deviations a swing round the compass of
    // up to this many degrees, and a second swing, twice round, of up to this
    // many; 0 and 0: no card.
    int cardSwing;
    int cardOvertone;
};

const LevelLimits& levelLimits(Level level);

// No exercise makes good less than this over ground, knots.
inline constexpr double MinimumMadeGood = 1.0;

// The current's cross-track share of the speed through the water, at most: a
// correction angle beyond about 64° is no sound exercise.
inline constexpr double MaximumCrossTrackRatio = 0.9;

} // namespace reittora::exercises
