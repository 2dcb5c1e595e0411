/*
 * Builds the parts that worked solutions share: values with their name, unit and display text, and
 * the opening and closing steps. Those two steps put the same values both into a sentence and into
 * the step's list.
 */
#include "solution_steps.h"

#include "ascii_text.h"
#include "number_format.h"

namespace reittora::exercises {

StepValue stepValue(const ExerciseValue& value)
{
    return {valueName(value), value.value, std::string(trimmed(legQuantityInfo(value.quantity).unit)),
        valueText(value)};
}

StepValue stepValue(std::string name, LegQuantity kindOf, double value)
{
    // Built as an ordinary value of that quantity and then renamed, so the unit and the number
    // format follow the kind.
    StepValue step = stepValue(ExerciseValue{kindOf, value});
    step.name = std::move(name);
    return step;
}

StepValue workingValue(std::string name, LegQuantity kindOf, double value)
{
    // The unit brings its own spacing: it joins the number as it stands and is trimmed for the
    // unit field.
    const std::string_view unit = legQuantityInfo(kindOf).unit;
    return {std::move(name), value, std::string(trimmed(unit)),
        withTypesetMinus(formatDecimals(value, 2, ',')) + std::string(unit)};
}

SolutionStep knownStep(const Exercise& exercise)
{
    SolutionStep step{StepKind::Known, "Tunnetaan:", {}, {}};
    for (const auto& value : exercise.given) {
        // An empty list marks the first item, so the value must be added after its text.
        step.text += (step.values.empty() ? " " : ", ") + valueName(value) + " " + givenText(value);
        step.values.push_back(stepValue(value));
    }
    // The card is named in the text alone and has no entry among the values.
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
