/*
 * Holds one exercise at a time and keeps the score. newExercise and setExercise replace the
 * exercise and clear counted_; check and revealSolution set it, so whichever counts the exercise
 * first settles its score.
 */
#include "position_practice.h"

#include "position_generator.h"

#include <iterator>
#include <stdexcept>

namespace reittora::exercises {

PositionPracticeSession::PositionPracticeSession(std::uint64_t seed)
    : random_(seed)
{
}

void PositionPracticeSession::setTypes(std::vector<PositionExerciseType> types)
{
    types_ = std::move(types);
}

void PositionPracticeSession::setLevel(Level level)
{
    level_ = level;
}

void PositionPracticeSession::setMethod(Method method)
{
    method_ = method;
}

const PositionExercise& PositionPracticeSession::newExercise()
{
    const std::vector<PositionExerciseType> all(std::begin(AllPositionExerciseTypes), std::end(AllPositionExerciseTypes));
    const auto& from = types_.empty() ? all : types_;
    // Drawn in a statement of its own, ahead of the seed. As arguments of one call the two draws
    // would have no fixed order, and a session's seed could give other exercises.
    const auto type = from[static_cast<std::size_t>(random_.between(0, static_cast<int>(from.size()) - 1))];
    return setExercise(generatePositionExercise(type, level_, random_.next()));
}

const PositionExercise& PositionPracticeSession::setExercise(PositionExercise exercise)
{
    exercise_ = std::move(exercise);
    counted_ = false;
    return *exercise_;
}

PositionJudgement PositionPracticeSession::check(std::span<const PositionAnswer> answers)
{
    if (!exercise_)
        throw std::logic_error("no exercise to check");
    // An AnswerError leaves here before the score is touched.
    PositionJudgement judgement = judgePositionAnswers(*exercise_, answers, method_);
    if (judgement.answered() && !judgement.unreadable() && !counted_) {
        counted_ = true;
        ++checked_;
        // A blank beside right answers still counts the exercise as checked but adds nothing here.
        right_ += judgement.allRight();
    }
    return judgement;
}

const std::vector<WorkedStep>& PositionPracticeSession::revealSolution()
{
    if (!exercise_)
        throw std::logic_error("no exercise to show");
    if (!counted_) {
        counted_ = true;
        ++checked_;
    }
    return exercise_->steps;
}

} // namespace reittora::exercises
