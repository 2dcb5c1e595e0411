/*
 * Copies layout values field by field into new JavaScript objects, with segments built from two
 * points, and names text alignments as strings.
 */
#include "drawing_values.h"

namespace reittora::web {

using emscripten::val;

val pixelValue(PixelPoint p)
{
    val result = val::object();
    result.set("x", p.x);
    result.set("y", p.y);
    return result;
}

val segmentValue(const PixelSegment& s)
{
    val result = val::object();
    result.set("from", pixelValue(s.from));
    result.set("to", pixelValue(s.to));
    return result;
}

val rectValue(const PixelRect& r)
{
    val result = val::object();
    result.set("left", r.left);
    result.set("top", r.top);
    result.set("width", r.width);
    result.set("height", r.height);
    return result;
}

const char* alignmentName(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left: return "left";
    case TextAlignment::Right: return "right";
    // Centre leaves the switch for the final return, which also covers a value outside the
    // enumerators, so a string is returned in every case.
    case TextAlignment::Centre: break;
    }
    return "centre";
}

} // namespace reittora::web
