#pragma once
// The one table of a whole leg's quantities: the triangle's six from the
// domain's table, and the headings, corrections, distances and times around
// them, with their names, meaning, kind, unit, input range and decimals. The
// window, the page, the command line and the sheets read names and ranges here.

#include "calculations.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace reittora {

enum class LegQuantity : std::uint8_t {
    // The current triangle's, described by the domain's table.
    Sps,
    Nps,
    Svs,
    Nvs,
    Vs,
    Vn,
    // The headings between the chart and the compass.
    Ts,        // true heading steered
    Ms,        // magnetic heading
    Ks,        // compass heading
    Variation, // eranto, east positive
    Deviation, // eksymä, east positive
    Leeway,    // sorto, degrees
    Wind,      // the direction the wind blows from
    // Distance and time.
    Distance,         // matka, M
    Elapsed,          // a given time under way, minutes
    RunningTime,      // ajoaika, minutes
    Departure,        // lähtöaika, minutes after midnight
    Arrival,          // tuloaika, minutes after midnight and whole days after departure
    DistanceMadeGood, // MPS, M over ground in the given time
    // The current found from the dead-reckoning position and a fix.
    OffsetDirection, // the fix's bearing from the DR position
    OffsetDistance,  // the fix's distance from the DR position, M
    LastFixTime,     // the clock time of the last fix, when the DR was started
    FixTime,         // the clock time of the fix
};

inline constexpr std::size_t LegQuantityCount = 23;

// How a quantity is typed and shown.
enum class LegKind : std::uint8_t {
    Direction, // degrees 0..360: "69,7°"
    Speed,     // knots: "3,7 kn"
    EastWest,  // degrees east or west: "8E", "-2"; shown "8° itäinen"
    Angle,     // an unsigned angle in degrees: the leeway
    Distance,  // nautical miles: "10,0 M"
    Duration,  // "1 h 30 min", kept in minutes
    ClockTime, // "9.30" or "09:30", kept in minutes after midnight
};

struct LegQuantityInfo {
    std::string_view abbreviation; // in a worked solution: "TS", "er", "eks", "s", "SVS"
    std::string_view label;        // at the head of a result line: "TS", "Eranto", "Ajoaika"
    std::string_view meaning;      // in lower case: "tosisuunta"
    std::string_view word;         // the option without its dashes and the sheet's column: "eranto"
    LegKind kind;
    std::string_view unit; // after the number: "°", " kn", " M"; empty for times
    // As typed it ranges from 0 to maximum (for EastWest: that far either way),
    // with at most this many decimals; times have their own syntax.
    long double maximum;
    std::string_view maximumText;
    std::size_t decimals;
    std::optional<Quantity> triangle; // the domain's quantity this one is
};

const LegQuantityInfo& legQuantityInfo(LegQuantity quantity);

// The triangle's quantity in this table.
LegQuantity legQuantity(Quantity quantity);

// By the word of its option or column, in any case: "eranto", "SPS", "Tuloaika".
std::optional<LegQuantity> legQuantityNamed(std::string_view word);

} // namespace reittora
