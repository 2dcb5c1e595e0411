/*
 * Describes the exercise types and levels, writes their values as text, and converts exercises to
 * and from short codes. Most lookups go through the constant tables below, by index from an enum
 * value or by search from a name. A code holds only type, level and seed, so exerciseFromCode
 * generates the exercise anew instead of loading it. The names in the tables are therefore part of
 * the codes, and changing one makes earlier codes unreadable.
 */
#include "exercise.h"

#include "conversions.h"
#include "generator.h"
#include "leg_exercise.h"
#include "leg_text.h"
#include "number_format.h"
#include "triangle_exercise.h"

#include <charconv>
#include <cmath>
#include <string>

namespace reittora::exercises {

namespace {

struct TypeInfo {
    ExerciseType type;
    std::string_view name;
    std::string_view title;
};

// typeName and typeTitle use the enum's value as the index, so the rows must stand in the enum's
// order, whatever their type column says.
constexpr TypeInfo Types[] = {
    {ExerciseType::SpsNps, "sps-nps", "SPS? - NPS?"},
    {ExerciseType::SvsNps, "svs-nps", "SVS? - NPS?"},
    {ExerciseType::Nvs, "nvs", "NVS?"},
    {ExerciseType::VsVn, "vs-vn", "VS? - VN?"},
    {ExerciseType::Ohjaus, "ohjaus", "Ohjattava kompassisuunta"},
    {ExerciseType::Pohja, "pohja", "Kulku pohjan suhteen"},
};

// Indexed by Level in both directions: levelNamed casts the index it finds back to a Level. A new
// level needs a row here and in the helps, and a higher bound in that loop.
constexpr std::string_view LevelNames[] = {"helppo", "keskitaso", "vaativa"};

constexpr std::string_view LevelHelps[] = {
    "Suunnat kymmenin asteina, virta 0,5–1,5 kn; ei sortoa, erantoa eikä eksymätaulukkoa.",
    "Virta 0,5–2 kn, sorto, itäinen eranto 6–12° kuten Suomessa ja eksymätaulukko.",
    "Virta enintään 3 kn, suurempi sorto ja eranto 6–12° itäinen tai etumerkin harjoittelemiseksi läntinen. "
    "Suomen vesillä virta on yleensä 0,1–0,2 kn; voimakkaammat virrat kuuluvat vuorovesialueille.",
};

// Returns the first match as a pointer into the given vector, valid only while that vector lives
// and is not changed; null when the quantity is absent.
const ExerciseValue* valueOf(const std::vector<ExerciseValue>& values, LegQuantity quantity)
{
    for (const auto& value : values) {
        if (value.quantity == quantity)
            return &value;
    }
    return nullptr;
}

} // namespace

std::vector<ValueSlot> givenSlots(ExerciseType type)
{
    if (isLegType(type))
        return legGivenSlots(type);
    // Leg types and this one are answered before the table lookup, which takes it for granted that
    // the type has a solver mode. soughtSlots keeps the same order for the same reason.
    if (type == ExerciseType::VsVn)
        return {{LegQuantity::Svs}, {LegQuantity::Nvs}, {LegQuantity::Sps}, {LegQuantity::Nps}};
    std::vector<ValueSlot> slots;
    for (const Quantity quantity : Calculations[*solverMode(type)].inputs)
        slots.push_back({legQuantity(quantity)});
    return slots;
}

std::vector<ValueSlot> soughtSlots(ExerciseType type)
{
    if (isLegType(type))
        return legSoughtSlots(type);
    if (type == ExerciseType::VsVn)
        return {{LegQuantity::Vs}, {LegQuantity::Vn}};
    std::vector<ValueSlot> slots;
    for (const Quantity quantity : Calculations[*solverMode(type)].sought)
        slots.push_back({legQuantity(quantity)});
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

std::string_view levelHelp(Level level)
{
    return LevelHelps[static_cast<int>(level)];
}

std::optional<Level> levelNamed(std::string_view name)
{
    for (int level = 0; level < 3; ++level) {
        if (LevelNames[level] == name)
            return static_cast<Level>(level);
    }
    return std::nullopt;
}

std::string valueName(LegQuantity quantity)
{
    return std::string(legQuantityInfo(quantity).label);
}

std::string valueName(const ExerciseValue& value)
{
    return valueName(value.quantity);
}

LegKind kindOf(LegQuantity quantity)
{
    return legQuantityInfo(quantity).kind;
}

const ExerciseValue* Exercise::givenValue(LegQuantity quantity) const
{
    return valueOf(given, quantity);
}

const ExerciseValue* Exercise::soughtValue(LegQuantity quantity) const
{
    return valueOf(sought, quantity);
}

// Gives the number a reader of the result would see, not the full computed one. Times become whole
// minutes; the rest take a round trip through their displayed text, in float as the formatter
// takes it.
double shownValue(LegQuantity quantity, double value)
{
    switch (kindOf(quantity)) {
    case LegKind::Duration:
    case LegKind::ClockTime:
        return std::round(value);
    case LegKind::Direction:
    case LegKind::Speed:
    case LegKind::Distance:
    case LegKind::EastWest:
    case LegKind::Angle:
        break;
    }
    // As a result shows it: its text read back, by the domain's own reader.
    return static_cast<double>(textToFloat(formatFixed(static_cast<float>(value), '.'), '.'));
}

std::string valueText(const ExerciseValue& value)
{
    return withTypesetMinus(legValueText({value.quantity, value.value, value.days}));
}

std::string withTypesetMinus(std::string text)
{
    // Only a leading hyphen is a sign. Any later one is left alone.
    if (text.starts_with('-'))
        text.replace(0, 1, "\u2212");
    return text;
}

std::string givenText(const ExerciseValue& value)
{
    if (kindOf(value.quantity) != LegKind::Direction)
        return valueText(value);
    // The remainder is taken after rounding, so 359.6 becomes 360 and then 0, written "000°" and
    // not "360°".
    const int degrees = static_cast<int>(std::lround(value.value)) % 360;
    std::string text = std::to_string(degrees);
    // Pads to three digits, so 7 becomes "007°". The count stays in range because a direction
    // under 360 has at most three.
    return std::string(3 - text.size(), '0') + text + "°";
}

std::string cardEntryText(const CardEntry& entry)
{
    const ExerciseValue heading{LegQuantity::Ks, entry.compassHeading};
    const std::string text = withTypesetMinus(degreesNumberText(entry.deviation));
    // The plus depends on the text as well as the value: a small easterly deviation that is
    // written as "0" gets no sign.
    return givenText(heading) + " " + (entry.deviation > 0 && text != "0" ? "+" : "") + text + "°";
}

// Joins the parts with dots, as in "sps-nps.helppo.42". Type and level names must stay free of
// dots, because codeParts splits at the first two.
std::string exerciseCode(const Exercise& exercise)
{
    return std::string(typeName(exercise.type)) + "." + std::string(levelName(exercise.level)) + "."
        + std::to_string(exercise.seed);
}

std::optional<CodeParts> codeParts(std::string_view code)
{
    const auto firstDot = code.find('.');
    // A missing first dot is carried over as a missing second one, so a single test covers both.
    const auto secondDot = firstDot == std::string_view::npos ? firstDot : code.find('.', firstDot + 1);
    if (secondDot == std::string_view::npos)
        return std::nullopt;
    const auto level = levelNamed(code.substr(firstDot + 1, secondDot - firstDot - 1));
    const std::string_view seedText = code.substr(secondDot + 1);
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
    // The whole rest must be one unsigned number. Comparing the end pointer refuses "42x" and a
    // third dot, and the error code refuses a seed too large for 64 bits.
    if (!level || seedText.empty() || error != std::errc() || end != seedText.data() + seedText.size())
        return std::nullopt;
    // The type's name is passed on unchecked; exerciseFromCode looks it up and gives nothing for
    // an unknown one.
    return CodeParts{code.substr(0, firstDot), *level, seed};
}

std::optional<Exercise> exerciseFromCode(std::string_view code)
{
    const auto parts = codeParts(code);
    const auto type = parts ? typeNamed(parts->typeName) : std::nullopt;
    if (!type)
        return std::nullopt;
    return generateExercise(*type, parts->level, parts->seed);
}

} // namespace reittora::exercises
