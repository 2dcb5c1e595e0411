/*
 * Builds the text of a worksheet and of its key from a list of exercises. Both number the list
 * from 1 in the order given, so the same list must go to both for an answer to be found by its
 * number. Headings, task texts and answer lines come from the smaller functions, which can also be
 * called for one exercise.
 */
#include "position_worksheet.h"

#include "worked_step_text.h"
#include "worksheet_layout.h"

namespace reittora::exercises {

std::string positionTaskText(const PositionExercise& exercise)
{
    // Only these two types get the help on the order of bearings.
    if (exercise.type != PositionExerciseType::CrossBearing && exercise.type != PositionExerciseType::RunningFix)
        return exercise.text;
    return exercise.text + "\n" + std::string(BearingOrderHelp);
}

std::string positionTaskHeading(const PositionExercise& exercise)
{
    return std::string(positionTypeTitle(exercise.type)) + " (" + positionExerciseCode(exercise) + ")";
}

std::string positionWorksheetText(std::span<const PositionExercise> exercises)
{
    std::string text;
    for (std::size_t n = 0; n < exercises.size(); ++n) {
        const PositionExercise& exercise = exercises[n];
        text += std::to_string(n + 1) + ". " + positionTaskHeading(exercise) + "\n" + positionTaskText(exercise) + '\n';
        if (exercise.given.card)
            text += worksheetCardText(*exercise.given.card);
        else
            text += '\n';
    }
    return text;
}

std::string positionAnswersText(const PositionExercise& exercise)
{
    std::string text;
    // The empty text marks the first answer, so commas fall only between answers.
    for (const PositionSought& value : exercise.sought)
        text += (text.empty() ? "" : ", ") + value.name + " " + soughtText(value);
    return text;
}

std::string positionKeyText(std::span<const PositionExercise> exercises)
{
    std::string text;
    for (std::size_t n = 0; n < exercises.size(); ++n) {
        text += std::to_string(n + 1) + ". " + positionAnswersText(exercises[n]) + '\n';
        for (const std::string& line : workedStepLines(exercises[n].steps))
            text += "   " + line + '\n';
        text += '\n';
    }
    return text;
}

} // namespace reittora::exercises
