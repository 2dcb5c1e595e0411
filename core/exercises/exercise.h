#pragma once
// An exercise of the current triangle or the whole leg: its calculation type,
// level, the given values with the teacher's Finnish text, and the sought values
// as the solver and the leg chain find them. Values are the leg's quantities,
// whose table gives each its name, kind and unit.

#include "deviation_card.h"
#include "leg_quantities.h"

#include <cstdint>
#include <optional>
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
// variation or card. "keskitaso": whole degrees, VN 0,5-2 kn, leeway 3-8°,
// east variation 6-12°, a deviation card every 10°. "vaativa": VN up to 3 kn
// and 0,6 x NVS, leeway up to 12°, variation 6-12° east or west.
enum class Level { Helppo, Keskitaso, Vaativa };

std::string_view levelName(Level level); // "helppo", "keskitaso", "vaativa"
// What the level asks of a student, in a sentence or two a level chooser shows.
std::string_view levelHelp(Level level);
std::optional<Level> levelNamed(std::string_view name);

// One value of an exercise, in the units of its quantity's kind: degrees,
// knots, M, minutes, minutes after midnight.
struct ExerciseValue {
    LegQuantity quantity;
    double value;
    // Sought values only: whether the exercise asks for it, rather than an
    // intermediate result a student may also write down and have judged.
    bool asked = true;
    int days = 0; // an arrival: whole days after the departure

    bool operator==(const ExerciseValue&) const = default;
};

// Its name as results and verdicts write it: "SVS", "TS", "Ajoaika".
std::string valueName(const ExerciseValue& value);
std::string valueName(LegQuantity quantity);
LegKind kindOf(LegQuantity quantity);

// A value as shown, with its unit: "27,1°", "6,2 kn", "3,5 M", "2 h 42 min",
// "klo 12.12", "8° itäinen", "5°".
std::string valueText(const ExerciseValue& value);

// One minus sign in every text: a leading "-" as the typeset "−" (U+2212).
std::string withTypesetMinus(std::string text);

// A given value as an exercise writes it: directions in whole degrees with
// three digits ("045°"), the others as valueText.
std::string givenText(const ExerciseValue& value);

// The value as shown, to the decimals it is shown with: what answers are compared with.
double shownValue(LegQuantity quantity, double value);

// A value a type is given or seeks, before any exercise has it.
struct ValueSlot {
    LegQuantity quantity;
    bool optional = false; // given: may be left out; sought: an intermediate value, not asked
};

// What the type is given, in the order an exercise lists it, and what it seeks,
// in the order a solution finds it. A leg may be given a deviation card
// instead of the deviation.
std::vector<ValueSlot> givenSlots(ExerciseType type);
std::vector<ValueSlot> soughtSlots(ExerciseType type);

struct Exercise {
    ExerciseType type;
    Level level;
    std::uint64_t seed; // this exercise's own seed: with the type and level it makes the exercise again
    std::string text;   // the exercise as a teacher would write it
    std::vector<ExerciseValue> given;
    std::vector<ExerciseValue> sought; // the answers, in the order a solution finds them
    std::optional<DeviationCard> card; // the deviation card, when the exercise gives one

    const ExerciseValue* givenValue(LegQuantity quantity) const;
    const ExerciseValue* soughtValue(LegQuantity quantity) const;
};

// "000° +2°": a card's entry as an exercise prints it.
std::string cardEntryText(const CardEntry& entry);

// The exercise's identity as a short code for a link ("svs-nps.keskitaso.123456789"),
// and the exercise made again from one.
std::string exerciseCode(const Exercise& exercise);
std::optional<Exercise> exerciseFromCode(std::string_view code);

// A code's three parts, the type's name unchecked: "svs-nps", Keskitaso, 123456789.
struct CodeParts {
    std::string_view typeName;
    Level level;
    std::uint64_t seed;
};
std::optional<CodeParts> codeParts(std::string_view code);

} // namespace reittora::exercises
