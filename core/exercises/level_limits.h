#pragma once
// What each level of exercise draws its values from: one row per level.

#include "exercise.h"

#include <cstdint>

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
    int minimumVariation;  // degrees east; 0 and 0: no variation
    int maximumVariation;
    bool westVariationToo; // the same size west too, for practising the sign
    // A deviation card every 10°, its deviations a swing round the compass of
    // up to this many degrees, and a second swing, twice round, of up to this
    // many; 0 and 0: no card.
    int cardSwing;
    int cardOvertone;
};

const LevelLimits& levelLimits(Level level);

// The seed a level draws an exercise's values from: the exercise's seed mixed
// with the level, so that each level has its own values, not another level's
// speeds and times within other limits.
std::uint64_t levelSeed(std::uint64_t exerciseSeed, Level level);

// No exercise makes good less than this over ground, knots.
inline constexpr double MinimumMadeGood = 1.0;

// The current's cross-track share of the speed through the water, at most: a
// correction angle beyond about 64° is no sound exercise.
inline constexpr double MaximumCrossTrackRatio = 0.9;

} // namespace reittora::exercises
