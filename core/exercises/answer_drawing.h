#pragma once
// The picture of a judged answer as a drawing in knots: the correct triangle's
// geometry with its bounds widened to take in each answer, and each answer a
// line from where its correct vector starts, which painters draw dashed.

#include "answer_overlay.h"
#include "triangle_geometry.h"
#include "triangle_layout.h"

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

// The label's gap from its answer's tip, in pixels.
inline constexpr double AnswerLabelGap = 6;

// Where an answer's label goes in a view, in pixels: centred beyond the tip of
// its line, clear of the tip, and kept within the view.
PixelRect answerLabelBox(PixelPoint from, PixelPoint to, BoxSize label, BoxSize view);

} // namespace reittora::exercises
