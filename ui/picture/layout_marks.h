#pragma once
// What the triangle's painter and the answers' painter draw alike: the layout's
// pixel points and segments as Qt's, the thin leader lines, and the room left
// beside a label's text.

#include "triangle_layout.h"

#include <QLineF>
#include <QPointF>

namespace picture {

inline constexpr double LeaderWidth = 0.75;
// Room to either side of a text, for glyphs that reach past their advance.
inline constexpr double TextPadding = 2;

inline QPointF pointOf(reittora::PixelPoint p)
{
    return {p.x, p.y};
}

inline QLineF lineOf(reittora::PixelSegment s)
{
    return {pointOf(s.from), pointOf(s.to)};
}

} // namespace picture
