#pragma once
// A leg's given values as the chain takes them: types that hold only the
// combinations the chain can work, so that a value needed is never missing and
// a value that cannot go with another is never there. The input reader
// (leg_calculation.h) makes them from what a caller gives, after checking
// which values go together.

#include "deviation_card.h"

#include <optional>
#include <variant>

namespace reittora {

struct CurrentGiven {
    double direction; // VS, where the current sets
    double speed;     // VN, knots
};

struct WindGiven {
    double leeway; // sorto, degrees
    double from;   // tuuli, the direction the wind blows from
};

// The deviation: one value, east positive, or read from the boat's card.
using DeviationGiven = std::variant<double, DeviationCard>;

// The variation, east positive, and the deviation, which counts only beyond it.
struct MagneticGiven {
    double variation;
    std::optional<DeviationGiven> deviation;
};

// A passage: its running time from the distance, its arrival from the departure.
struct PassageGiven {
    double distance;                 // matka, M
    std::optional<double> departure; // minutes after midnight
};

// Minutes under way: the distance made good in them.
struct ElapsedGiven {
    double minutes;
};

// The speed through the water, with what only it makes possible.
struct PlanWaterGiven {
    double speed; // NVS
    std::optional<CurrentGiven> current;
    std::optional<PassageGiven> passage;
};

struct ReverseWaterGiven {
    double speed; // NVS
    std::optional<CurrentGiven> current;
    std::optional<std::variant<PassageGiven, ElapsedGiven>> time;
};

// From the course to make good to the compass course.
struct PlanGiven {
    double courseOverGround; // SPS
    std::optional<WindGiven> wind;
    std::optional<MagneticGiven> magnetic;
    std::optional<PlanWaterGiven> water;
};

// The heading the reverse starts from, with the corrections that take it to the true heading.
struct FromCompass {
    double heading; // KS
    DeviationGiven deviation;
    double variation;
};

struct FromMagnetic {
    double heading; // MS
    double variation;
};

struct FromTrue {
    double heading; // TS
};

using ReverseStart = std::variant<FromCompass, FromMagnetic, FromTrue>;

// From the heading steered to the course and speed over ground.
struct ReverseGiven {
    ReverseStart start;
    std::optional<WindGiven> wind;
    std::optional<ReverseWaterGiven> water;
};

// The water vector and the ground vector of the same run.
struct VectorsGiven {
    double svs;
    double nvs;
    double sps;
    double nps;
};

// The fix seen from the dead-reckoning position, after the time since the last fix.
struct FixGiven {
    double direction; // of the fix from the DR position
    double distance;  // M
    double elapsed;   // minutes
};

} // namespace reittora
