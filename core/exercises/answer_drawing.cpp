#include "answer_drawing.h"

#include "angles.h"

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
    AnswerDrawing drawing{triangleGeometry(overlay.triangle, decimalSeparator), {}};
    for (const AnswerVector& answer : overlay.answers) {
        // Drawn from where the picture starts the correct vector.
        const ChartPoint start = drawnOf(drawing.triangle, answer.vector).start;
        const double radians = toRadians(answer.direction);
        const ChartPoint end{start.x + answer.speed * std::sin(radians), start.y + answer.speed * std::cos(radians)};
        drawing.answers.push_back({answer.vector, start, end, answer.label});
        widen(drawing.triangle.bounds, end);
    }
    return drawing;
}


PixelRect answerLabelBox(PixelPoint from, PixelPoint to, BoxSize label, BoxSize view)
{
    PixelPoint centre = to;
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    if (length > 0) {
        const double reach = AnswerLabelGap + std::max(label.width, label.height) / 2;
        centre.x += (to.x - from.x) / length * reach;
        centre.y += (to.y - from.y) / length * reach;
    }
    const double left = std::clamp(centre.x - label.width / 2, 0.0, std::max(0.0, view.width - label.width));
    const double top = std::clamp(centre.y - label.height / 2, 0.0, std::max(0.0, view.height - label.height));
    return {left, top, label.width, label.height};
}

} // namespace reittora::exercises
