#include "solution_steps.h"

namespace reittora::exercises {

StepValue stepValue(std::string name, ValueKind kind, double value)
{
    const ExerciseValue exerciseValue{name, kind, value};
    return {std::move(name), value, std::string(unitOf(kind)), valueText(exerciseValue)};
}

StepValue stepValue(const ExerciseValue& value)
{
    return stepValue(value.name, value.kind, value.value);
}

SolutionStep knownStep(const Exercise& exercise)
{
    SolutionStep step{StepKind::Known, "Tunnetaan:", {}, {}};
    for (const auto& value : exercise.given) {
        step.text += (&value == &exercise.given.front() ? " " : ", ") + value.name + " " + givenText(value);
        step.values.push_back(stepValue(value));
    }
    step.text += ".";
    return step;
}

SolutionStep resultStep(const Exercise& exercise)
{
    SolutionStep step{StepKind::Result, "Vastaus:", {}, {}};
    for (const auto& value : exercise.sought) {
        if (!value.asked)
            continue;
        step.text += (step.values.empty() ? " " : ", ") + value.name + " " + valueText(value);
        step.values.push_back(stepValue(value));
    }
    step.text += ".";
    return step;
}

std::string givenList(const Exercise& exercise, const std::vector<std::string_view>& names)
{
    std::string list;
    for (const auto name : names) {
        const ExerciseValue* value = exercise.givenValue(name);
        if (!value)
            value = exercise.soughtValue(name);
        if (!value)
            continue;
        list += (list.empty() ? "" : ", ") + value->name + " " + givenText(*value);
    }
    return list;
}

} // namespace reittora::exercises
