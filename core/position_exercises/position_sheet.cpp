/*
 * Picks what the sheet draws: the start points of the exercise's construction, and the student's
 * own positions read with the same reader that judges them.
 */
#include "position_sheet.h"

#include "answer_text.h"

#include <algorithm>

namespace reittora::exercises {

SheetConstruction givenConstruction(const PositionExercise& exercise)
{
    SheetConstruction given;
    for (const ConstructionPoint& point : exercise.construction.points) {
        if (point.kind == PointKind::Start)
            given.points.push_back(point);
    }
    return given;
}

std::vector<SheetAnswer> answeredPositions(const PositionExercise& exercise, const std::vector<PositionAnswer>& answers)
{
    const auto positions = std::count_if(exercise.sought.begin(), exercise.sought.end(),
        [](const PositionSought& sought) { return sought.kind == AnswerKind::Position; });
    std::vector<SheetAnswer> drawn;
    for (const PositionAnswer& answer : answers) {
        // An unknown key is passed over here, whereas judgePositionAnswers throws for one with
        // text.
        const PositionSought* slot = exercise.soughtKeyed(answer.key);
        if (!slot || slot->kind != AnswerKind::Position)
            continue;
        try {
            const Position position = readPositionAnswer(*slot, answer.text).position();
            // The label depends on how many positions are sought, not answered: one answer out of
            // two still carries its name. Points follow the order of the answers.
            drawn.push_back({position, positions > 1 ? "vastaus " + slot->name : std::string("vastaus")});
        } catch (const AnswerError&) {
            // An empty or unreadable field is judged as such; there is no point to draw.
        }
    }
    return drawn;
}

} // namespace reittora::exercises
