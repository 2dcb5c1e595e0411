#pragma once
// The picture of a judged answer as a drawing in knots: the correct triangle's
// geometry with its bounds widened to take in each answer, and each answer a
// line from where its correct vector starts, which painters draw dashed.

#include "answer_overlay.h"
#include "triangle_geometry.h"

#include <string>
#include <vector>

namespace reittora::exercises {

struct AnswerLine {
    TriangleVector vector;
    ChartPoint start;
    ChartPoint end;
    std::string label; // "vastaus SVS 35,0°"

    bool operator==(const AnswerLine&) const = default;
};

struct AnswerDrawing {
    TriangleGeometry triangle;
    std::vector<AnswerLine> answers;

    bool operator==(const AnswerDrawing&) const = default;
};

AnswerDrawing answerDrawing(const AnswerOverlay& overlay, char decimalSeparator);

} // namespace reittora::exercises
