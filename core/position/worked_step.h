#pragma once
// The worked steps of a position's calculation as structured data: what kind
// of step, its formula as a course writes it, and the values with their units.
// Front ends lay them out; worked_step_text.h gives the common Finnish layout.

#include "position.h"

#include <cstdint>
#include <string>
#include <vector>

namespace reittora {

enum class WorkUnit : std::uint8_t {
    Direction,    // a bearing or a course, 0..360, whole degrees: "192°"
    Correction,   // east positive degrees: "+3°", "−6°"
    Angle,        // an unsigned angle, one decimal: "22,5°"
    ArcMinutes,   // a difference of latitude or longitude, departure: "8,7'"
    Latitude,     // "60°05,0'N"
    Longitude,    // "024°30,0'E"
    Miles,        // "2,4 M"
    Knots,        // "5,0 kn"
    Duration,     // minutes: "1 h 34 min"
    ClockTime,    // minutes after midnight: "klo 12.24"
    PositionPair, // value latitude, second longitude
};

struct WorkValue {
    std::string name; // "ks", "eks(KS)", "Δφ"
    double value = 0;
    WorkUnit unit = WorkUnit::Direction;
    double second = 0; // PositionPair: the longitude
};

enum class WorkKind : std::uint8_t {
    Given,   // the values the calculation starts from
    Formula, // a formula applied: its symbols, then its values with the result last
    Note,    // a sentence: a warning or a piece of advice
};

struct WorkedStep {
    WorkKind kind = WorkKind::Given;
    std::string formula; // "ts = ks + eks(KS) + er"; Note: the sentence
    std::vector<WorkValue> values;
};

inline WorkValue positionValue(std::string name, const Position& position)
{
    return {std::move(name), position.latitude, WorkUnit::PositionPair, position.longitude};
}

} // namespace reittora
