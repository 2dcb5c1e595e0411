/*
 * Names the exercise types, formats sought answers and converts exercises to and from short codes.
 * A code holds only the type, level and seed; reading one back runs the generator again with those
 * three. It therefore restores the same exercise only as long as the generator gives the same
 * result for the same input.
 */
#include "position_exercise.h"

#include "position_generator.h"
#include "position_text.h"
#include "worked_step_text.h"

namespace reittora::exercises {

namespace {

struct PositionTypeInfo {
    PositionExerciseType type;
    std::string_view name;
    std::string_view title;
};

// The order must follow the enum's values from 0, because name and title are looked up by index.
// The names become part of exercise codes, so changing one makes existing codes unreadable.
constexpr PositionTypeInfo PositionTypes[] = {
    {PositionExerciseType::CrossBearing, "ristisuuntima", "Ristisuuntima"},
    {PositionExerciseType::RunningFix, "siirretty", "Eriaikaiset havainnot"},
    {PositionExerciseType::BowAngles, "keulakulma", "Keulakulma"},
    {PositionExerciseType::TransitCheck, "linja", "Eksymä linjasta"},
    {PositionExerciseType::CardFromTransits, "eksymataulukko", "Eksymätaulukko linjoista"},
    {PositionExerciseType::Reckoning, "merkinta", "Merkintäpaikka"},
    {PositionExerciseType::CourseDistance, "suunta-matka", "Suunta ja matka"},
};

} // namespace

std::string_view positionTypeName(PositionExerciseType type)
{
    return PositionTypes[static_cast<int>(type)].name;
}

// The match is exact, case included; an unknown name gives nullopt, which also rejects a code.
std::optional<PositionExerciseType> positionTypeNamed(std::string_view name)
{
    for (const auto& info : PositionTypes) {
        if (info.name == name)
            return info.type;
    }
    return std::nullopt;
}

std::string_view positionTypeTitle(PositionExerciseType type)
{
    return PositionTypes[static_cast<int>(type)].title;
}

std::string bearingText(double degrees)
{
    return givenText({LegQuantity::Ts, degrees});
}

// The kind decides which part of the answer is read: a position uses position(), the others the
// single value.
std::string soughtText(const PositionSought& sought)
{
    switch (sought.kind) {
    case AnswerKind::Position: return positionText(sought.position());
    case AnswerKind::Direction: return bearingText(sought.value);
    case AnswerKind::Distance: return milesText(sought.value);
    case AnswerKind::Deviation: return valueText({LegQuantity::Deviation, sought.value});
    }
    return {};
}

// The pointer is into this exercise's own list and must not outlive it.
const PositionSought* PositionExercise::soughtKeyed(std::string_view key) const
{
    for (const auto& value : sought) {
        if (value.key == key)
            return &value;
    }
    return nullptr;
}

std::string positionExerciseCode(const PositionExercise& exercise)
{
    return std::string(positionTypeName(exercise.type)) + "." + std::string(levelName(exercise.level)) + "."
        + std::to_string(exercise.seed);
}

std::optional<PositionExercise> positionExerciseFromCode(std::string_view code)
{
    const auto parts = codeParts(code);
    // An unreadable code and an unknown type both end up as an empty `type`, so the one test below
    // also guards the use of `parts`.
    const auto type = parts ? positionTypeNamed(parts->typeName) : std::nullopt;
    if (!type)
        return std::nullopt;
    return generatePositionExercise(*type, parts->level, parts->seed);
}

} // namespace reittora::exercises
