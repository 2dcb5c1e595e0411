#pragma once
// An exercise of the current triangle or the whole leg: its calculation type,
// level, the given values with the teacher's Finnish text, and the sought values
// as the solver and the leg chain find them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace reittora::exercises {

// The three calculations of the main window, the current found from the two
// vectors, and the leg planned from the course to make good (ohjaus) or worked
// from the compass course steered (pohja).
enum class ExerciseType { SpsNps, SvsNps, Nvs, VsVn, Ohjaus, Pohja };

inline constexpr ExerciseType AllExerciseTypes[] = {
    ExerciseType::SpsNps,
    ExerciseType::SvsNps,
    ExerciseType::Nvs,
    ExerciseType::VsVn,
    ExerciseType::Ohjaus,
    ExerciseType::Pohja,
};

// "sps-nps", "svs-nps", "nvs", "vs-vn", "ohjaus", "pohja": the command line's names.
std::string_view typeName(ExerciseType type);
std::optional<ExerciseType> typeNamed(std::string_view name);
// What the type asks, as a heading: "SVS? - NPS?", "Ohjattava kompassisuunta", ...
std::string_view typeTitle(ExerciseType type);
// Whether the type's directions pass through the leg chain (ohjaus, pohja).
bool isLegType(ExerciseType type);

// "helppo": whole tens of degrees, NVS 5-10 kn, VN 0,5-1,5 kn, no leeway,
// variation or card. "keskitaso": whole degrees, leeway 3-8°, east variation
// +6...+10°, a deviation card every 10°. "vaativa": VN up to 0,6 x NVS,
// leeway up to 12°, west variation too.
enum class Level { Helppo, Keskitaso, Vaativa };

std::string_view levelName(Level level); // "helppo", "keskitaso", "vaativa"
std::optional<Level> levelNamed(std::string_view name);

// What a value measures, which sets its unit, how it is shown and read, and its tolerance.
enum class ValueKind {
    Direction, // degrees clockwise from north, shown "27,1°" (given whole: "045°")
    Speed,     // knots, "6,2 kn"
    Distance,  // nautical miles, "3,5 M"
    Duration,  // minutes, "2 h 42 min"
    ClockTime, // minutes after midnight, "klo 12.12"
    EastWest,  // variation or deviation, degrees, east positive, "8° itäinen"
    Leeway,    // degrees, "8°"
};

// One value of an exercise. Names are the quantities' abbreviations as the
// solver's and the leg's tables write them ("SVS", "TS", "KS", "Ajoaika", ...).
struct ExerciseValue {
    std::string name;
    ValueKind kind;
    double value;
    // Sought values only: whether the exercise asks for it, rather than an
    // intermediate result a student may also write down and have judged.
    bool asked = true;

    bool operator==(const ExerciseValue&) const = default;
};

// A value a type is given or seeks, before any exercise has it.
struct ValueSlot {
    std::string_view name;
    ValueKind kind;
    bool optional = false; // given: may be left out; sought: an intermediate value, not asked
};

// What the type is given, in the order an exercise lists it, and what it seeks,
// in the order a solution finds it.
std::vector<ValueSlot> givenSlots(ExerciseType type);
std::vector<ValueSlot> soughtSlots(ExerciseType type);

// One row of a deviation card: the deviation on a compass heading.
struct CardRow {
    int compassHeading; // KS, degrees
    double deviation;   // eks, degrees, east positive

    bool operator==(const CardRow&) const = default;
};

// "000° +2°": a card's row as an exercise prints it.
std::string cardRowText(const CardRow& row);

struct Exercise {
    ExerciseType type;
    Level level;
    std::uint64_t seed; // this exercise's own seed: with the type and level it makes the exercise again
    std::string text;   // the exercise as a teacher would write it
    std::vector<ExerciseValue> given;
    std::vector<ExerciseValue> sought; // the answers, in the order a solution finds them
    std::vector<CardRow> card;         // the deviation card, when the exercise gives one

    const ExerciseValue* givenValue(std::string_view name) const;
    const ExerciseValue* soughtValue(std::string_view name) const;
};

// A value as shown, with its unit, in Finnish: "27,1°", "6,2 kn", "3,5 M",
// "2 h 42 min", "klo 12.12", "8° itäinen", "5°".
std::string valueText(const ExerciseValue& value);

// A given value as an exercise writes it: directions in whole degrees with
// three digits ("045°"), the others as valueText.
std::string givenText(const ExerciseValue& value);

// The value as shown, to the decimals it is shown with: what answers are compared with.
double shownValue(ValueKind kind, double value);

// The unit written after a value of the kind: "°", "kn", "M", "min", "" for a clock time.
std::string_view unitOf(ValueKind kind);

// The exercise's identity as a short code for a link ("svs-nps.keskitaso.123456789"),
// and the exercise made again from one.
std::string exerciseCode(const Exercise& exercise);
std::optional<Exercise> exerciseFromCode(std::string_view code);

} // namespace reittora::exercises
