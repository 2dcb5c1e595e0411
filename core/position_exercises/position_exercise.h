#pragma once
// Practice on the practice area's chart: fixes by cross bearings, running
// fixes, bow angles, the deviation from a transit, a deviation card from
// transits, the dead-reckoning position and the course and distance between
// two positions. An exercise is what the boat observed, drawn from a seed per
// level; its answers are positions, directions, distances and deviations,
// worked by the position library, whose worked steps are its solution.

#include "bearing_correction.h"
#include "deviation_card.h"
#include "exercise.h"
#include "leg_chain.h"
#include "position.h"
#include "sheet_construction.h"
#include "worked_step.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::exercises {

enum class PositionExerciseType : std::uint8_t {
    CrossBearing,   // ristisuuntima
    RunningFix,     // eriaikaiset havainnot: the first line moved by the run
    BowAngles,      // keulakulma: distance off by two bow angles
    TransitCheck,   // linja: the deviation of the heading from a transit
    CardFromTransits, // eksymätaulukko: deviations of eight headings from transits
    Reckoning,      // merkintäpaikka
    CourseDistance, // suunta ja matka
};

inline constexpr PositionExerciseType AllPositionExerciseTypes[] = {
    PositionExerciseType::CrossBearing,
    PositionExerciseType::RunningFix,
    PositionExerciseType::BowAngles,
    PositionExerciseType::TransitCheck,
    PositionExerciseType::CardFromTransits,
    PositionExerciseType::Reckoning,
    PositionExerciseType::CourseDistance,
};

// The command line's names: "ristisuuntima", "siirretty", "keulakulma",
// "linja", "eksymataulukko", "merkinta", "suunta-matka".
std::string_view positionTypeName(PositionExerciseType type);
std::optional<PositionExerciseType> positionTypeNamed(std::string_view name);
// As a heading: "Ristisuuntima", "Eriaikaiset havainnot", ...
std::string_view positionTypeTitle(PositionExerciseType type);

// One observation of a mark of the area: a bearing (compass or true), or a bow angle.
struct Sighting {
    std::string mark;
    double bearing = 0; // whole degrees as read
    double time = 0;    // minutes after midnight; a running fix's and a bow angle's
};

// A transit observed: steered along it (no bearing) or crossed with a bearing.
struct TransitSighting {
    std::string transit; // the area's transit
    double heading = 0;  // KS
    std::optional<double> bearing; // ks of the marks in line, when crossing it
    bool astern = false; // steered along with the marks astern
};

// What an exercise gives; each type uses its own part.
struct PositionGiven {
    double variation = 0; // er, east positive
    BearingCompass compass = BearingCompass::True;
    double heading = 0;   // KS, or TS where the compass is the true one
    std::optional<double> deviation;   // eks of the heading...
    std::optional<DeviationCard> card; // ...or the card
    std::vector<Sighting> sightings;
    BowSide side = BowSide::Starboard; // bow angles
    double leeway = 0;                 // SPS − TS, bow angles
    double course = 0;                 // SPS, or SVS with a current
    double speed = 0;                  // NPS, or NVS with a current
    std::optional<CurrentGiven> current;
    double minutes = 0;                // reckoning: the run's time
    double startTime = 0;              // reckoning: the start's clock time
    std::optional<Position> from;      // reckoning's start; course and distance
    std::optional<Position> to;
    std::string fromName;
    std::string toName;
    std::vector<TransitSighting> transits;
};

enum class AnswerKind : std::uint8_t { Position, Direction, Distance, Deviation };

// One value an exercise seeks.
struct PositionSought {
    std::string key;  // its option and column word: "paikka", "suunta", "eksyma3"
    std::string name; // in a verdict: "Paikka", "Linjan MS", "Eksymä (KS 045°)"
    AnswerKind kind = AnswerKind::Position;
    double value = 0;     // degrees, M, or a position's latitude
    double longitude = 0; // a position's longitude

    Position position() const { return {value, longitude}; }
};

// A direction in whole degrees with three digits, as bearings are written: "007°".
std::string bearingText(double degrees);

// The value as shown: "60°05,0'N 024°30,0'E", "045°", "2,4 M", "+3° (itäinen)".
std::string soughtText(const PositionSought& sought);

struct PositionExercise {
    PositionExerciseType type;
    Level level;
    std::uint64_t seed;
    std::string text; // as a teacher writes it
    PositionGiven given;
    std::vector<PositionSought> sought;
    std::vector<WorkedStep> steps; // the worked solution
    SheetConstruction construction; // what the key draws on the practice sheet

    const PositionSought* soughtKeyed(std::string_view key) const;
};

// "ristisuuntima.keskitaso.123": the same code format as the other exercises.
std::string positionExerciseCode(const PositionExercise& exercise);
std::optional<PositionExercise> positionExerciseFromCode(std::string_view code);

} // namespace reittora::exercises
