#pragma once
// A student's practice of position exercises, one at a time, as the practice
// window and page hold it beside the triangle's and the leg's: the chosen
// types and level, answers judged by the chosen method, and its own score.

#include "position_exercise.h"
#include "position_judging.h"
#include "random_numbers.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reittora::exercises {

class PositionPracticeSession {
public:
    // The same seed gives the same exercises in turn for the same choices.
    explicit PositionPracticeSession(std::uint64_t seed);

    // Taken by the next new exercise; all position types when empty.
    void setTypes(std::vector<PositionExerciseType> types);
    void setLevel(Level level);
    // Taken by the next check.
    void setMethod(Method method);
    Method method() const { return method_; }

    const PositionExercise& newExercise();
    const PositionExercise& setExercise(PositionExercise exercise);
    const std::optional<PositionExercise>& exercise() const { return exercise_; }

    // As the other exercises count: each exercise once, by its first check
    // with every answer readable; nothing is judged without an answer. Throws
    // AnswerError, and std::logic_error without an exercise.
    PositionJudgement check(std::span<const PositionAnswer> answers);

    // The worked solution at the student's asking: an exercise not yet
    // counted then counts as not solved.
    const std::vector<WorkedStep>& revealSolution();

    int right() const { return right_; }
    int checked() const { return checked_; }

private:
    SplitMix64 random_;
    std::vector<PositionExerciseType> types_;
    Level level_ = Level::Helppo;
    Method method_ = Method::Laskien;
    std::optional<PositionExercise> exercise_;
    bool counted_ = false;
    int right_ = 0;
    int checked_ = 0;
};

} // namespace reittora::exercises
