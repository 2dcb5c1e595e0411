/*
 * Turns the judged answers into lines in knots and hands them to the shared triangle layout.
 * answerDrawing solves the picture's geometry first, because each answer starts where its correct
 * vector is drawn, and widens the bounds as it adds lines. answerOverlayLines then pairs those
 * lines with measured label sizes by index, so the sizes must come in the order of the drawing's
 * answers, merged ones counted once.
 */
#include "answer_drawing.h"

#include "angles.h"
#include "triangle_exercise.h"

#include <algorithm>
#include <cmath>

namespace reittora::exercises {

namespace {

const DrawnVector& drawnOf(const TriangleGeometry& triangle, TriangleVector vector)
{
    switch (vector) {
    case TriangleVector::Water: return triangle.water;
    case TriangleVector::Current: return triangle.current;
    case TriangleVector::Ground: break;
    }
    return triangle.ground;
}

void widen(ChartBounds& bounds, ChartPoint point)
{
    bounds.minEast = std::min(bounds.minEast, point.x);
    bounds.maxEast = std::max(bounds.maxEast, point.x);
    bounds.minNorth = std::min(bounds.minNorth, point.y);
    bounds.maxNorth = std::max(bounds.maxNorth, point.y);
}

} // namespace

AnswerDrawing answerDrawing(const AnswerOverlay& overlay, char decimalSeparator)
{
    AnswerDrawing drawing{triangleGeometry(overlay.triangle,
                              exerciseTriangleLabels(overlay.triangle, overlay.results, decimalSeparator), decimalSeparator),
        {}};
    for (const AnswerVector& answer : overlay.answers) {
        // Drawn from where the picture starts the correct vector.
        const ChartPoint start = drawnOf(drawing.triangle, answer.vector).start;
        const double radians = toRadians(answer.direction);
        // Directions run clockwise from north, so the sine gives east and the cosine north: 2
        // knots towards 90° ends 2 east of the start.
        const ChartPoint end{start.x + answer.speed * std::sin(radians), start.y + answer.speed * std::cos(radians)};
        // Answers that draw the same line, as headings carried through the
        // chain from one course do, share it and its label.
        const auto same = std::find_if(drawing.answers.begin(), drawing.answers.end(), [&](const AnswerLine& line) {
            // Ends are enough to compare, as answers to one vector share its start. The vector
            // must match too, or a water and a ground answer could merge.
            return line.vector == answer.vector && length(line.end - end) < NegligibleKnots;
        });
        if (same != drawing.answers.end()) {
            same->label += '\n' + answer.label;
            continue;
        }
        drawing.answers.push_back({answer.vector, start, end, answer.label});
        // The layout needs bounds that take in each overlay line. A merged answer adds nothing,
        // its end being already covered.
        widen(drawing.triangle.bounds, end);
    }
    return drawing;
}

std::vector<OverlayLine> answerOverlayLines(const AnswerDrawing& drawing, std::span<const BoxSize> answerLabels)
{
    std::vector<OverlayLine> lines;
    for (std::size_t i = 0; i < drawing.answers.size(); ++i) {
        const AnswerLine& answer = drawing.answers[i];
        // A line without a measured size still gets drawn, with an empty label box.
        lines.push_back({answer.start, answer.end, i < answerLabels.size() ? answerLabels[i] : BoxSize{}});
    }
    return lines;
}

TriangleLayout layoutAnswerDrawing(
    const AnswerDrawing& drawing, const LabelSizes& sizes, std::span<const BoxSize> answerLabels, BoxSize view)
{
    return layoutTriangle(drawing.triangle, sizes, view, answerOverlayLines(drawing, answerLabels));
}

} // namespace reittora::exercises
