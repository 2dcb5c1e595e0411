#include "exercise.h"

#include "generator.h"
#include "leg_exercise.h"
#include "triangle_exercise.h"
#include "number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace reittora::exercises {

namespace {

struct TypeInfo {
    ExerciseType type;
    std::string_view name;
    std::string_view title;
};

constexpr TypeInfo Types[] = {
    {ExerciseType::SpsNps, "sps-nps", "SPS? - NPS?"},
    {ExerciseType::SvsNps, "svs-nps", "SVS? - NPS?"},
    {ExerciseType::Nvs, "nvs", "NVS?"},
    {ExerciseType::VsVn, "vs-vn", "VS? - VN?"},
    {ExerciseType::Ohjaus, "ohjaus", "Ohjattava kompassisuunta"},
    {ExerciseType::Pohja, "pohja", "Kulku pohjan suhteen"},
};

constexpr std::string_view LevelNames[] = {"helppo", "keskitaso", "vaativa"};

constexpr int MinutesPerDay = 24 * 60;

const ExerciseValue* valueNamed(const std::vector<ExerciseValue>& values, std::string_view name)
{
    for (const auto& value : values) {
        if (value.name == name)
            return &value;
    }
    return nullptr;
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Whole degrees without decimals, others with one: "8°", "2,5°".
std::string plainDegrees(double value)
{
    const double rounded = std::round(value * 10) / 10;
    if (rounded == std::round(rounded))
        return std::to_string(static_cast<int>(std::round(rounded))) + "°";
    return formatFixed(static_cast<float>(rounded), ',') + "°";
}

} // namespace

std::vector<ValueSlot> givenSlots(ExerciseType type)
{
    if (isLegType(type))
        return legGivenSlots(type);
    if (type == ExerciseType::VsVn)
        return {{"SVS", ValueKind::Direction}, {"NVS", ValueKind::Speed}, {"SPS", ValueKind::Direction},
            {"NPS", ValueKind::Speed}};
    std::vector<ValueSlot> slots;
    for (const Quantity quantity : Calculations[*solverMode(type)].inputs)
        slots.push_back({abbreviation(quantity), isDirection(quantity) ? ValueKind::Direction : ValueKind::Speed});
    return slots;
}

std::vector<ValueSlot> soughtSlots(ExerciseType type)
{
    if (isLegType(type))
        return legSoughtSlots(type);
    if (type == ExerciseType::VsVn)
        return {{"VS", ValueKind::Direction}, {"VN", ValueKind::Speed}};
    std::vector<ValueSlot> slots;
    for (const Quantity quantity : Calculations[*solverMode(type)].sought)
        slots.push_back({abbreviation(quantity), isDirection(quantity) ? ValueKind::Direction : ValueKind::Speed});
    return slots;
}

std::string_view typeName(ExerciseType type)
{
    return Types[static_cast<int>(type)].name;
}

std::optional<ExerciseType> typeNamed(std::string_view name)
{
    for (const auto& info : Types) {
        if (info.name == name)
            return info.type;
    }
    return std::nullopt;
}

std::string_view typeTitle(ExerciseType type)
{
    return Types[static_cast<int>(type)].title;
}

bool isLegType(ExerciseType type)
{
    return type == ExerciseType::Ohjaus || type == ExerciseType::Pohja;
}

std::string_view levelName(Level level)
{
    return LevelNames[static_cast<int>(level)];
}

std::optional<Level> levelNamed(std::string_view name)
{
    for (int level = 0; level < 3; ++level) {
        if (LevelNames[level] == name)
            return static_cast<Level>(level);
    }
    return std::nullopt;
}

const ExerciseValue* Exercise::givenValue(std::string_view name) const
{
    return valueNamed(given, name);
}

const ExerciseValue* Exercise::soughtValue(std::string_view name) const
{
    return valueNamed(sought, name);
}

double shownValue(ValueKind kind, double value)
{
    switch (kind) {
    case ValueKind::Duration:
    case ValueKind::ClockTime:
        return std::round(value);
    case ValueKind::Direction:
    case ValueKind::Speed:
    case ValueKind::Distance:
    case ValueKind::EastWest:
    case ValueKind::Leeway:
        break;
    }
    // As the main window shows a result: its text read back.
    return std::strtod(formatFixed(static_cast<float>(value), '.').c_str(), nullptr);
}

std::string_view unitOf(ValueKind kind)
{
    switch (kind) {
    case ValueKind::Direction:
    case ValueKind::EastWest:
    case ValueKind::Leeway:
        return "°";
    case ValueKind::Speed:
        return "kn";
    case ValueKind::Distance:
        return "M";
    case ValueKind::Duration:
        return "min";
    case ValueKind::ClockTime:
        break;
    }
    return "";
}

std::string valueText(const ExerciseValue& value)
{
    switch (value.kind) {
    case ValueKind::Direction:
        return formatFixed(static_cast<float>(value.value), ',') + "°";
    case ValueKind::Speed:
        return formatFixed(static_cast<float>(value.value), ',') + " kn";
    case ValueKind::Distance:
        return formatFixed(static_cast<float>(value.value), ',') + " M";
    case ValueKind::Duration: {
        const int minutes = static_cast<int>(std::round(value.value));
        return std::to_string(minutes / 60) + " h " + twoDigits(minutes % 60) + " min";
    }
    case ValueKind::ClockTime: {
        const int minutes = static_cast<int>(std::round(value.value));
        const int days = minutes / MinutesPerDay;
        const int ofDay = minutes % MinutesPerDay;
        std::string text = "klo " + twoDigits(ofDay / 60) + "." + twoDigits(ofDay % 60);
        if (days > 0)
            text += " (+" + std::to_string(days) + " vrk)";
        return text;
    }
    case ValueKind::EastWest:
        if (std::round(value.value * 10) == 0)
            return "0°";
        return plainDegrees(std::fabs(value.value)) + (value.value > 0 ? " itäinen" : " läntinen");
    case ValueKind::Leeway:
        return plainDegrees(value.value);
    }
    return {};
}

std::string givenText(const ExerciseValue& value)
{
    if (value.kind != ValueKind::Direction)
        return valueText(value);
    const int degrees = static_cast<int>(std::lround(value.value)) % 360;
    return (degrees < 100 ? "0" : "") + twoDigits(degrees) + "°";
}

std::string cardRowText(const CardRow& row)
{
    const ExerciseValue heading{"KS", ValueKind::Direction, static_cast<double>(row.compassHeading)};
    const double deviation = std::round(row.deviation * 10) / 10;
    std::string sign = deviation > 0 ? "+" : deviation < 0 ? "-" : "";
    return givenText(heading) + " " + sign + plainDegrees(std::fabs(deviation));
}

std::string exerciseCode(const Exercise& exercise)
{
    return std::string(typeName(exercise.type)) + "." + std::string(levelName(exercise.level)) + "."
        + std::to_string(exercise.seed);
}

std::optional<Exercise> exerciseFromCode(std::string_view code)
{
    const auto firstDot = code.find('.');
    const auto secondDot = firstDot == std::string_view::npos ? firstDot : code.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos)
        return std::nullopt;
    const auto type = typeNamed(code.substr(0, firstDot));
    const auto level = levelNamed(code.substr(firstDot + 1, secondDot - firstDot - 1));
    const std::string_view seedText = code.substr(secondDot + 1);
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    if (!type || !level || seedText.empty() || error != std::errc() || end != seedText.data() + seedText.size())
        return std::nullopt;
    return generateExercise(*type, *level, seed);
}

} // namespace reittora::exercises
