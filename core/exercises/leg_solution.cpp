/*
 * Turns a leg exercise into the steps of its worked solution. legSteps runs the leg once on the
 * given values and takes the heading and time groups from that one result, while the current
 * triangle is worked separately as an exercise of its own. The helpers look values up by quantity
 * and return nothing for an absent one, so a time step whose values are missing drops out. The
 * order of triangle and chain depends on the exercise type, and the time comes last.
 */
#include "leg_solution.h"

#include "leg_exercise.h"
#include "number_format.h"
#include "solution_steps.h"
#include "triangle_solution.h"

namespace reittora::exercises {

namespace {

using Q = LegQuantity;

// The leg's steps of one group; none when the leg has none of it.
std::optional<LegStepGroup> groupOf(const LegResult& result, StepGroup group)
{
    for (LegStepGroup& steps : result.stepGroups()) {
        if (steps.group == group)
            return std::move(steps);
    }
    return std::nullopt;
}

// A value of the leg's steps as an exercise's value.
std::optional<ExerciseValue> stepOf(const LegStepGroup& group, LegQuantity quantity)
{
    for (const LegStep& step : group.steps) {
        // Qualified, since StepKind alone means the worked solution's own enum here. The first
        // value found for the quantity is taken.
        if (step.kind == reittora::StepKind::Value && step.quantity == quantity)
            return ExerciseValue{quantity, step.value, true, step.days};
    }
    return std::nullopt;
}

// Keeps the order of the quantities passed in, not that of the exercise, and passes over those the
// exercise does not seek.
std::vector<StepValue> foundIn(const Exercise& exercise, std::initializer_list<LegQuantity> quantities)
{
    std::vector<StepValue> values;
    for (const LegQuantity quantity : quantities) {
        if (const ExerciseValue* value = exercise.soughtValue(quantity))
            values.push_back(stepValue(*value));
    }
    return values;
}

SolutionStep chainStep(const Exercise& exercise, const LegResult& result)
{
    const bool plan = exercise.type == ExerciseType::Ohjaus;
    const std::string intro = plan
        ? "Suunnat kompassiin päin: sorto, eranto ja eksymä, kukin vastakkaisella merkillä (suluissa korjauksen "
          "oma merkki, sen jälkeen käytetty arvo):"
        : "Suunnat kompassista karttaan: eksymä, eranto ja sorto, kukin omalla merkillään:";
    // The formula stays empty because the headings group carries the working; solutionLine then
    // returns the intro and the group's lines without appending these values.
    return {StepKind::Chain, intro, {}, foundIn(exercise, {Q::Svs, Q::Ts, Q::Ms, Q::Ks}),
        groupOf(result, StepGroup::Headings)};
}

// The hours with two decimals, as the division gives them: "2,70 h".
std::string hoursText(double hours)
{
    return formatDecimals(hours, 2, ',') + " h";
}

// The time as the leg found it, written as the division and the
// multiplication a student does, with the NPS as shown.
std::vector<SolutionStep> timeSteps(const LegResult& result)
{
    std::vector<SolutionStep> steps;
    const std::optional<LegStepGroup> group = groupOf(result, StepGroup::Time);
    if (!group)
        return steps;
    // Without a speed there are no time steps at all, not even the arrival sum, which does not use
    // it.
    const std::optional<ExerciseValue> speed = stepOf(*group, Q::Nps);
    if (!speed)
        return steps;
    // The printed working uses the speed as shown, so that the student can redo it from the
    // numbers on the page. The values attached to the steps still come from the leg itself.
    const ExerciseValue shownSpeed{Q::Nps, shownValue(Q::Nps, speed->value)};
    const std::optional<ExerciseValue> distance = stepOf(*group, Q::Distance);
    const std::optional<ExerciseValue> time = stepOf(*group, Q::RunningTime);
    // For 13.5 nautical miles at 5.0 knots the working reads 13.5 / 5.0 = 2,70 h, which is 2 h 42
    // min; the leg's own running time follows as the step's value.
    if (time && distance) {
        steps.push_back(
            {StepKind::Formula, "Ajoaika nopeudella pohjan suhteen, tunnin desimaalit minuuteiksi kertomalla 60:llä:",
                "Ajoaika = Matka / NPS = " + valueText(*distance) + " / " + valueText(shownSpeed) + " = "
                    + hoursText(distance->value / shownSpeed.value),
                {stepValue(*time)}});
    }
    const std::optional<ExerciseValue> departure = stepOf(*group, Q::Departure);
    const std::optional<ExerciseValue> arrival = stepOf(*group, Q::Arrival);
    // The formula stops before its result, which solutionLine appends from the step's values after
    // an equals sign.
    if (arrival && departure && time) {
        steps.push_back({StepKind::Formula,
            "Tuloaika:", "Tuloaika = Lähtöaika + Ajoaika = " + valueText(*departure) + " + " + valueText(*time),
            {stepValue(*arrival)}});
    }
    const std::optional<ExerciseValue> elapsed = stepOf(*group, Q::Elapsed);
    const std::optional<ExerciseValue> made = stepOf(*group, Q::DistanceMadeGood);
    // The elapsed time is held in minutes, so 45 is written as 45 / 60 = 0,75 h before the speed
    // multiplies it.
    if (made && elapsed) {
        steps.push_back({StepKind::Formula, "Matka pohjan suhteen, aika tunteina:",
            "MPS = NPS · Aika = " + valueText(shownSpeed) + " · " + valueText(*elapsed) + " = " + valueText(shownSpeed)
                + " · " + hoursText(elapsed->value / 60),
            {stepValue(*made)}});
    }
    return steps;
}

} // namespace

std::vector<SolutionStep> legSteps(const Exercise& exercise, Method method)
{
    const LegResult result = runLeg(exercise.type, exercise.given, exercise.card);
    std::vector<SolutionStep> steps;
    std::vector<SolutionStep> triangle;
    // An exercise with no triangle part leaves the list empty, and adding it before or after the
    // chain then changes nothing.
    if (const auto part = legTriangleExercise(exercise))
        triangle = triangleSteps(*part, method);
    const bool plan = exercise.type == ExerciseType::Ohjaus;
    // The plan corrects for the current first, the reverse last.
    if (plan)
        steps = triangle;
    steps.push_back(chainStep(exercise, result));
    if (!plan)
        steps.insert(steps.end(), triangle.begin(), triangle.end());
    for (auto& step : timeSteps(result))
        steps.push_back(std::move(step));
    return steps;
}

} // namespace reittora::exercises
