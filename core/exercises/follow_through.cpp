/*
 * Works out what the later values of a leg become when an earlier one is replaced by a student's
 * answer. A table says which value hangs on which, and chainFrom picks the route by the replaced
 * quantity. Speeds and times are calculated directly, while a heading is put into an edited copy
 * of the given values and solved again by solveLeg, with the corrections already passed taken out.
 * The exercise itself is left unchanged, and a LegError on these routes becomes an empty result.
 */
#include "follow_through.h"

#include "leg_errors.h"
#include "leg_exercise.h"
#include "leg_time.h"

#include <cctype>
#include <cmath>

namespace reittora::exercises {

namespace {

using Q = LegQuantity;
using Values = std::vector<ExerciseValue>;

// Within one exercise type, quantity is worked directly from the value named by from.
struct Link {
    ExerciseType type;
    LegQuantity quantity;
    LegQuantity from;
};

// Callers follow these rows backwards until none matches: in Ohjaus, KS leads to MS, TS and then
// SVS, which has no row and ends the walk. The rows of a type must therefore never form a loop.
// Triangle types have no rows, so nothing in them is carried from another value.
constexpr Link Links[] = {
    {ExerciseType::Ohjaus, Q::Ts, Q::Svs},
    {ExerciseType::Ohjaus, Q::Ms, Q::Ts},
    {ExerciseType::Ohjaus, Q::Ks, Q::Ms},
    {ExerciseType::Ohjaus, Q::RunningTime, Q::Nps},
    {ExerciseType::Ohjaus, Q::Arrival, Q::RunningTime},
    {ExerciseType::Pohja, Q::Ts, Q::Ms},
    {ExerciseType::Pohja, Q::Svs, Q::Ts},
    {ExerciseType::Pohja, Q::Sps, Q::Svs},
    {ExerciseType::Pohja, Q::Nps, Q::Svs},
    {ExerciseType::Pohja, Q::RunningTime, Q::Nps},
    {ExerciseType::Pohja, Q::Arrival, Q::RunningTime},
    {ExerciseType::Pohja, Q::DistanceMadeGood, Q::Nps},
};

const ExerciseValue* givenIn(const Values& values, LegQuantity quantity)
{
    for (const auto& value : values) {
        if (value.quantity == quantity)
            return &value;
    }
    return nullptr;
}

// Removing earlier entries first keeps the quantity in the list once. The new entry goes last, so
// the order of the list may change.
void set(Values& values, LegQuantity quantity, double value)
{
    std::erase_if(values, [&](const ExerciseValue& v) { return v.quantity == quantity; });
    values.push_back({quantity, value});
}

void remove(Values& values, std::initializer_list<LegQuantity> quantities)
{
    for (const LegQuantity quantity : quantities)
        std::erase_if(values, [&](const ExerciseValue& v) { return v.quantity == quantity; });
}

std::optional<Values> solved(ExerciseType type, const Values& given, const std::optional<DeviationCard>& card)
{
    try {
        return solveLeg(type, given, card);
    } catch (const LegError&) {
        // Only LegError means "no answer" here; an exception of another kind passes on to the
        // caller.
        return std::nullopt;
    }
}

// The plan's headings from one of them onwards: the chain started there, with
// the corrections before it left out.
std::optional<Values> planHeadingsFrom(const Exercise& exercise, LegQuantity from, double value)
{
    // The student's heading goes in as SPS whatever its own quantity is. Without a current, the
    // course over ground and the heading through the water coincide, so a TS of 100° entered as
    // SPS stands for the same heading, ready for the corrections that follow TS.
    Values given = exercise.given;
    set(given, Q::Sps, value);
    // The table links no time to a heading in Ohjaus, so the distance and departure are dropped
    // together with the current.
    remove(given, {Q::Vs, Q::Vn, Q::Distance, Q::Departure});
    if (from != Q::Svs)
        remove(given, {Q::Leeway, Q::Wind});
    // A variation left out would end the chain before the deviation.
    if (from == Q::Ms)
        set(given, Q::Variation, 0);
    // The card goes along because the deviation still lies ahead of each of these starting points.
    return solved(ExerciseType::Ohjaus, given, exercise.card);
}

// The reverse from a heading onwards: the chain started there.
std::optional<Values> reverseFrom(const Exercise& exercise, LegQuantity from, double value)
{
    Values given = exercise.given;
    // These belong to the chain before the new starting point and would compete with the student's
    // value.
    remove(given, {Q::Ks, Q::Ts, Q::Deviation});
    // Variation is needed only on the step from MS to TS, so it stays only when the chain starts
    // at MS.
    if (from != Q::Ms)
        remove(given, {Q::Variation});
    // With no leeway TS and SVS are equal, which lets an SVS answer go in as TS below.
    if (from == Q::Svs)
        remove(given, {Q::Leeway, Q::Wind});
    given.push_back({from == Q::Ms ? Q::Ms : Q::Ts, value});
    if (from == Q::Ms) {
        // The reverse starts from KS or TS: a magnetic heading goes in as the
        // compass heading with no deviation.
        given.back().quantity = Q::Ks;
        given.push_back({Q::Deviation, 0});
    }
    // No card is passed: the deviation is either set to 0 above or already behind the starting
    // point.
    return solved(ExerciseType::Pohja, given, std::nullopt);
}

// The running time, its arrival and the distance made good from a speed over ground.
std::optional<Values> timesFrom(const Exercise& exercise, double speed)
{
    // The list holds just what the given values allow: a running time needs a distance, an arrival
    // needs a departure as well, and a distance made good needs an elapsed time. It may be empty,
    // which is not the same as the nullopt of a refusal.
    Values values;
    try {
        if (const ExerciseValue* distance = givenIn(exercise.given, Q::Distance)) {
            const int minutes = runningMinutes(distance->value, static_cast<float>(speed));
            values.push_back({Q::RunningTime, static_cast<double>(minutes)});
            if (const ExerciseValue* departure = givenIn(exercise.given, Q::Departure)) {
                const ClockArrival arrival = arrivalAfter(departure->value, minutes);
                values.push_back({Q::Arrival, static_cast<double>(arrival.minutes), true, arrival.days});
            }
        }
        if (const ExerciseValue* elapsed = givenIn(exercise.given, Q::Elapsed))
            values.push_back(
                {Q::DistanceMadeGood, distanceMadeGood(static_cast<float>(speed), elapsed->value)});
    } catch (const LegError&) {
        return std::nullopt;
    }
    return values;
}

std::optional<Values> arrivalFrom(const Exercise& exercise, double minutes)
{
    const ExerciseValue* departure = givenIn(exercise.given, Q::Departure);
    if (!departure)
        return std::nullopt;
    // The answer is rounded to whole minutes before it is added to the departure.
    const ClockArrival arrival = arrivalAfter(departure->value, static_cast<int>(std::lround(minutes)));
    return Values{{Q::Arrival, static_cast<double>(arrival.minutes), true, arrival.days}};
}

} // namespace

std::optional<LegQuantity> workedFrom(ExerciseType type, LegQuantity quantity)
{
    for (const Link& link : Links) {
        if (link.type == type && link.quantity == quantity)
            return link.from;
    }
    return std::nullopt;
}

std::optional<std::vector<ExerciseValue>> chainFrom(const Exercise& exercise, LegQuantity from, double value)
{
    // The times are worked the same way in both leg types, so these two routes are chosen before
    // the type is looked at.
    if (from == Q::Nps)
        return timesFrom(exercise, value);
    if (from == Q::RunningTime)
        return arrivalFrom(exercise, value);
    if (exercise.type == ExerciseType::Ohjaus && (from == Q::Svs || from == Q::Ts || from == Q::Ms))
        return planHeadingsFrom(exercise, from, value);
    if (exercise.type == ExerciseType::Pohja && (from == Q::Ms || from == Q::Ts || from == Q::Svs))
        return reverseFrom(exercise, from, value);
    return std::nullopt;
}

std::optional<ExerciseValue> timeFromUnroundedSpeed(const Exercise& exercise, LegQuantity quantity)
{
    const ExerciseValue* speed = exercise.soughtValue(Q::Nps);
    const ExerciseValue* distance = exercise.givenValue(Q::Distance);
    // Requiring a positive speed keeps the division below from dividing by zero.
    if (!speed || !distance || speed->value <= 0 || (quantity != Q::RunningTime && quantity != Q::Arrival))
        return std::nullopt;
    // With 10 M and a speed of 6,24 kn this gives 96 minutes, while the speed rounded to 6,2 kn
    // would give 97.
    const double minutes = std::round(distance->value / speed->value * 60);
    if (quantity == Q::RunningTime)
        return ExerciseValue{Q::RunningTime, minutes};
    const auto arrival = arrivalFrom(exercise, minutes);
    if (!arrival)
        return std::nullopt;
    // arrivalFrom returns exactly one value when it returns a list, so front() exists.
    return arrival->front();
}

std::string genitiveName(LegQuantity quantity)
{
    const std::string name = valueName(quantity);
    // A capital last letter marks an abbreviation: "SVS" becomes "SVS:n", while "Ajoaika" ends in
    // a small letter and gets its own form. The cast is needed because isupper is undefined for
    // negative char values.
    const bool abbreviation = !name.empty() && std::isupper(static_cast<unsigned char>(name.back()));
    if (abbreviation)
        return name + ":n";
    if (quantity == Q::RunningTime)
        return "ajoajan";
    return name;
}

} // namespace reittora::exercises
