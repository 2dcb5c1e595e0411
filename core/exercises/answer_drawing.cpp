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
    bounds.minEast = std::min(bounds.minEast, point.east);
    bounds.maxEast = std::max(bounds.maxEast, point.east);
    bounds.minNorth = std::min(bounds.minNorth, point.north);
    bounds.maxNorth = std::max(bounds.maxNorth, point.north);
}

} // namespace

AnswerDrawing answerDrawing(const AnswerOverlay& overlay, char decimalSeparator)
{
    AnswerDrawing drawing{triangleGeometry(overlay.triangle, decimalSeparator), {}};
    for (const AnswerVector& answer : overlay.answers) {
        // Drawn from where the picture starts the correct vector, which may
        // stand a little apart from a line it would run over.
        const ChartPoint start = drawnOf(drawing.triangle, answer.vector).start;
        const double radians = toRadians(answer.direction);
        const ChartPoint end{start.east + answer.speed * std::sin(radians), start.north + answer.speed * std::cos(radians)};
        drawing.answers.push_back({answer.vector, start, end, answer.label});
        widen(drawing.triangle.bounds, end);
    }
    return drawing;
}

} // namespace reittora::exercises
