#include "leg_solution.h"

#include "leg_exercise.h"
#include "leg_text.h"
#include "number_format.h"
#include "solution_steps.h"
#include "triangle_solution.h"

namespace reittora::exercises {

namespace {

using Q = LegQuantity;

// The chain's line of one group of the leg's steps, as the leg library writes it.
std::string groupText(const LegResult& result, StepGroup group)
{
    LegResult part = result;
    std::erase_if(part.steps, [&](const LegStep& step) { return step.group != group; });
    std::string text;
    for (const auto& line : solutionLines(part))
        text += (text.empty() ? "" : " ") + line;
    return text;
}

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
    return {StepKind::Chain, intro + " " + groupText(result, StepGroup::Headings), {},
        foundIn(exercise, {Q::Svs, Q::Ts, Q::Ms, Q::Ks})};
}

// The hours with two decimals, as the division gives them: "2,70 h".
std::string hoursText(double hours)
{
    return formatDecimals(hours, 2, ',') + " h";
}

std::vector<SolutionStep> timeSteps(const Exercise& exercise)
{
    std::vector<SolutionStep> steps;
    const ExerciseValue* speed = exercise.soughtValue(Q::Nps);
    const ExerciseValue* distance = exercise.givenValue(Q::Distance);
    const ExerciseValue* time = exercise.soughtValue(Q::RunningTime);
    if (time && speed && distance) {
        const double shownSpeed = shownValue(Q::Nps, speed->value);
        steps.push_back({StepKind::Formula,
            "Ajoaika nopeudella pohjan suhteen, tunnin desimaalit minuuteiksi kertomalla 60:llä:",
            "Ajoaika = Matka / NPS = " + valueText(*distance) + " / " + valueText({Q::Nps, shownSpeed}) + " = "
                + hoursText(distance->value / shownSpeed),
            {stepValue(*time)}});
    }
    const ExerciseValue* departure = exercise.givenValue(Q::Departure);
    const ExerciseValue* arrival = exercise.soughtValue(Q::Arrival);
    if (arrival && departure && time) {
        steps.push_back({StepKind::Formula, "Tuloaika:",
            "Tuloaika = Lähtöaika + Ajoaika = " + valueText(*departure) + " + " + valueText(*time),
            {stepValue(*arrival)}});
    }
    const ExerciseValue* elapsed = exercise.givenValue(Q::Elapsed);
    const ExerciseValue* made = exercise.soughtValue(Q::DistanceMadeGood);
    if (made && speed && elapsed) {
        steps.push_back({StepKind::Formula, "Matka pohjan suhteen, aika tunteina:",
            "MPS = NPS · Aika = " + valueText({Q::Nps, shownValue(Q::Nps, speed->value)}) + " · "
                + valueText(*elapsed) + " = " + valueText({Q::Nps, shownValue(Q::Nps, speed->value)}) + " · "
                + hoursText(elapsed->value / 60),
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
    if (const auto part = legTriangleExercise(exercise))
        triangle = triangleSteps(*part, method);
    const bool plan = exercise.type == ExerciseType::Ohjaus;
    // The plan corrects for the current first, the reverse last.
    if (plan)
        steps = triangle;
    steps.push_back(chainStep(exercise, result));
    if (!plan)
        steps.insert(steps.end(), triangle.begin(), triangle.end());
    for (auto& step : timeSteps(exercise))
        steps.push_back(std::move(step));
    return steps;
}

} // namespace reittora::exercises
