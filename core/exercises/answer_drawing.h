#pragma once
// The picture of a judged answer as a drawing in knots: the correct triangle's
// geometry with its bounds widened to take in each answer, and each answer a
// line from where its correct vector starts, which painters draw dashed, with
// its label placed clear of everything else.

#include "answer_overlay.h"
#include "triangle_geometry.h"
#include "triangle_layout.h"

#include <span>
#include <string>
#include <vector>

namespace reittora::exercises {

struct AnswerLine {
    TriangleVector vector;
    ChartPoint start;
    ChartPoint end;
    std::string label; // "vastaus SVS 35,0°", a line for each answer drawn by this line

    bool operator==(const AnswerLine&) const = default;
};

struct AnswerDrawing {
    TriangleGeometry triangle;
    std::vector<AnswerLine> answers;

    bool operator==(const AnswerDrawing&) const = default;
};

AnswerDrawing answerDrawing(const AnswerOverlay& overlay, char decimalSeparator);

// The answers as lines over the triangle, with their labels' sizes as measured.
std::vector<OverlayLine> answerOverlayLines(const AnswerDrawing& drawing, std::span<const BoxSize> answerLabels);

// Where everything goes in a view, in pixels: the triangle as every picture
// lays it out, with each answer's line and its label, of the size measured,
// placed by the same rule as the triangle's own labels.
TriangleLayout layoutAnswerDrawing(
    const AnswerDrawing& drawing, const LabelSizes& sizes, std::span<const BoxSize> answerLabels, BoxSize view);

} // namespace reittora::exercises
