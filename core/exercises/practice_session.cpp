/*
 * Runs a student's practice on one current exercise and keeps the score. newExercise draws a type
 * and a seed and hands the result to setExercise, which opens the exercise for counting; check or
 * revealSolution, whichever counts it first, closes it. Both throw std::logic_error until an
 * exercise is set.
 */
#include "practice_session.h"

#include "generator.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace reittora::exercises {

PracticeSession::PracticeSession(std::uint64_t seed)
    : random_(seed)
{
}

void PracticeSession::setTypes(std::vector<ExerciseType> types)
{
    types_ = std::move(types);
}

void PracticeSession::setLevel(Level level)
{
    level_ = level;
}

void PracticeSession::setMethod(Method method)
{
    method_ = method;
}

void PracticeSession::setFollowThrough(FollowThrough followThrough)
{
    followThrough_ = followThrough;
}

const Exercise& PracticeSession::newExercise()
{
    const std::vector<ExerciseType> all(std::begin(AllExerciseTypes), std::end(AllExerciseTypes));
    const std::vector<ExerciseType>& from = types_.empty() ? all : types_;
    // A type listed twice is drawn twice as often. The level takes no part in the draws, so
    // changing it does not shift the types and seeds that follow.
    const ExerciseType type = from[static_cast<std::size_t>(random_.between(0, static_cast<int>(from.size()) - 1))];
    return setExercise(generateExercise(type, level_, random_.next()));
}

const Exercise& PracticeSession::setExercise(Exercise exercise)
{
    exercise_ = std::move(exercise);
    exerciseCounted_ = false;
    return *exercise_;
}

Judgement PracticeSession::check(std::span<const Answer> answers)
{
    if (!exercise_)
        throw std::logic_error("no exercise to check");
    Judgement judgement = judge(*exercise_, answers, method_, followThrough_);
    if (!judgement.answered())
        return {{}, 0, judgement.asked, {}, {}};
    // An unreadable answer leaves the exercise uncounted, so the student can correct the slip and
    // still score.
    if (!judgement.unreadable() && !exerciseCounted_) {
        exerciseCounted_ = true;
        ++checked_;
        if (judgement.allRight())
            ++right_;
    }
    return judgement;
}

std::vector<SolutionStep> PracticeSession::revealSolution()
{
    if (!exercise_)
        throw std::logic_error("no exercise to show");
    // A score of 7/9 becomes 7/10 here, and a right answer checked afterwards leaves it there.
    if (!exerciseCounted_) {
        exerciseCounted_ = true;
        ++checked_;
    }
    return workedSolution(*exercise_, method_);
}

std::string scoreText(int right, int checked)
{
    return std::to_string(right) + "/" + std::to_string(checked) + " oikein";
}

std::string PracticeSession::scoreText() const
{
    // The qualifier is needed, since the member scoreText hides the free function inside the
    // class.
    return exercises::scoreText(right_, checked_);
}

} // namespace reittora::exercises
