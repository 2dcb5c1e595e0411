#pragma once
// The mistakes of position work that a wrong answer can be named by: each
// one thing a student does wrong while all else is right.

#include <cstdint>

namespace reittora::exercises {

enum class PositionMistake : std::uint8_t {
    DeviationAtBearing,    // the card read at the bearing's direction, not the heading's
    VariationSign,         // variation with the wrong sign
    DeviationSign,         // deviation with the wrong sign
    BowAngleWrongSide,     // the bow angle to the other side of the heading
    BowAngleFromCompass,   // the bow angle added to KS instead of TS
    DoublingDespiteLeeway, // the distance taken as the run though leeway turns the track
    RunNotApplied,         // the first line of position not moved
    RunThroughWater,       // the first line moved by the run through the water
    TransitReciprocal,     // the transit's chart direction taken with its marks astern
    LongitudeScale,        // the distance measured on the longitude scale
};

inline constexpr PositionMistake AllPositionMistakes[] = {
    PositionMistake::DeviationAtBearing,
    PositionMistake::VariationSign,
    PositionMistake::DeviationSign,
    PositionMistake::BowAngleWrongSide,
    PositionMistake::BowAngleFromCompass,
    PositionMistake::DoublingDespiteLeeway,
    PositionMistake::RunNotApplied,
    PositionMistake::RunThroughWater,
    PositionMistake::TransitReciprocal,
    PositionMistake::LongitudeScale,
};

} // namespace reittora::exercises
