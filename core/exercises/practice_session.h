#pragma once
// A student's practice: one exercise at a time of the chosen types and level,
// its answers judged by the chosen method, and the session's running score.
// The window and the page each keep one and lay out what it gives.

#include "exercise.h"
#include "judging.h"
#include "random_numbers.h"
#include "tolerance.h"
#include "worked_solution.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reittora::exercises {

// What a check with no answer says; it shows no value.
inline constexpr std::string_view NoAnswerText = "Anna vastaus";

// "7/9 oikein": a score as the practice shows it.
std::string scoreText(int right, int checked);

class PracticeSession {
public:
    // The same seed gives the same exercises in turn for the same choices.
    explicit PracticeSession(std::uint64_t seed);

    // Taken by the next new exercise; all types when empty.
    void setTypes(std::vector<ExerciseType> types);
    void setLevel(Level level);
    // Taken by the next check.
    void setMethod(Method method);
    void setFollowThrough(FollowThrough followThrough);

    const std::vector<ExerciseType>& types() const { return types_; }
    Level level() const { return level_; }
    Method method() const { return method_; }
    FollowThrough followThrough() const { return followThrough_; }

    // A new exercise of a type drawn from the chosen ones.
    const Exercise& newExercise();
    // An exercise from elsewhere, e.g. sent in a link.
    const Exercise& setExercise(Exercise exercise);
    const std::optional<Exercise>& exercise() const { return exercise_; }

    // Judges the answers to the current exercise. Each exercise counts once
    // in the score, by its first check with every answer readable, so that a
    // second try after seeing the right values does not raise it. With no
    // answer at all nothing is judged and the judgement has no verdicts
    // (NoAnswerText). Throws AnswerError, and std::logic_error without an exercise.
    Judgement check(std::span<const Answer> answers);

    // The worked solution of the current exercise, shown at the student's
    // asking: an exercise not yet counted then counts as not solved.
    std::vector<SolutionStep> revealSolution();

    int right() const { return right_; }
    int checked() const { return checked_; }
    // "7/9 oikein"
    std::string scoreText() const;

private:
    SplitMix64 random_;
    std::vector<ExerciseType> types_;
    Level level_ = Level::Helppo;
    Method method_ = Method::Laskien;
    FollowThrough followThrough_ = FollowThrough::ScoredRight;
    std::optional<Exercise> exercise_;
    bool exerciseCounted_ = false;
    int right_ = 0;
    int checked_ = 0;
};

} // namespace reittora::exercises
