#include "solution_steps.h"

#include "ascii_text.h"

namespace reittora::exercises {

StepValue stepValue(const ExerciseValue& value)
{
    return {valueName(value), value.value, std::string(trimmed(legQuantityInfo(value.quantity).unit)),
        valueText(value)};
}

StepValue stepValue(std::string name, LegQuantity kindOf, double value)
{
    StepValue step = stepValue(ExerciseValue{kindOf, value});
    step.name = std::move(name);
    return step;
}

SolutionStep knownStep(const Exercise& exercise)
{
    SolutionStep step{StepKind::Known, "Tunnetaan:", {}, {}};
    for (const auto& value : exercise.given) {
        step.text += (step.values.empty() ? " " : ", ") + valueName(value) + " " + givenText(value);
        step.values.push_back(stepValue(value));
    }
    if (exercise.card)
        step.text += ", eksymätaulukko";
    step.text += ".";
    return step;
}

SolutionStep resultStep(const Exercise& exercise)
{
    SolutionStep step{StepKind::Result, "Vastaus:", {}, {}};
    for (const auto& value : exercise.sought) {
        if (!value.asked)
            continue;
        step.text += (step.values.empty() ? " " : ", ") + valueName(value) + " " + valueText(value);
        step.values.push_back(stepValue(value));
    }
    step.text += ".";
    return step;
}

} // namespace reittora::exercises
