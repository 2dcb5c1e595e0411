#pragma once
// What the picture of a judged answer shows: the exercise's correct triangle,
// and each answer that changes one of its vectors drawn over it, dashed in
// another colour, from where the correct vector starts (water and ground from
// the start point, the current from the water vector's tip).

#include "calculations.h"
#include "judging.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace reittora::exercises {

enum class TriangleVector { Water, Current, Ground };

// A vector as the student's answer makes it: the answered direction or speed
// with the other taken from the correct vector. An answer through the leg
// chain (TS, MS, KS) becomes the water vector it would steer.
struct AnswerVector {
    TriangleVector vector;
    double direction; // degrees
    double speed;     // knots
    std::string label; // "vastaus SVS 35,0°"

    bool operator==(const AnswerVector&) const = default;
};

struct AnswerOverlay {
    SolvedTriangle triangle; // the correct triangle, as the main window's mode solves it
    std::vector<ExerciseValue> results; // the exercise's answers, which the triangle's labels read
    std::vector<AnswerVector> answers;
};

// None for an exercise without a current triangle. Answers that cannot be read
// or that are right are left out.
std::optional<AnswerOverlay> answerOverlay(const Exercise& exercise, std::span<const Answer> answers);

} // namespace reittora::exercises
