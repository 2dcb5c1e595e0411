/*
 * Copies a triangle geometry field by field into JavaScript objects, in chart units and before any
 * layout in pixels. The three vectors go through drawnVector, and chart points through point,
 * which names the axes; a geometry without a gap still gets the key, set to null.
 */
#include "triangle_value.h"

namespace reittora::web {
namespace {

using emscripten::val;

// x runs east and y north, so a point with x 3 and y 4 becomes {east: 3, north: 4}.
val point(const ChartPoint& p)
{
    val result = val::object();
    result.set("east", p.x);
    result.set("north", p.y);
    return result;
}

val drawnVector(const DrawnVector& v)
{
    val label = val::array();
    for (const LabelLine& line : v.label) {
        val item = val::object();
        item.set("text", line.text);
        item.set("sought", line.sought);
        label.call<void>("push", item);
    }
    val result = val::object();
    result.set("start", point(v.start));
    result.set("end", point(v.end));
    // The dot and arrowheads go out as the geometry holds them; in triangleDrawing's value
    // "arrowheads" is instead an array of laid-out segments.
    result.set("dot", v.dot);
    result.set("arrowheads", v.arrowheads);
    result.set("direction", v.direction);
    result.set("labelSide", point(v.labelSide));
    result.set("label", label);
    return result;
}

} // namespace

val triangleValue(const TriangleGeometry& geometry)
{
    val result = val::object();
    result.set("water", drawnVector(geometry.water));
    result.set("current", drawnVector(geometry.current));
    result.set("ground", drawnVector(geometry.ground));
    if (geometry.gap) {
        val gap = val::object();
        gap.set("from", point(geometry.gap->from));
        gap.set("to", point(geometry.gap->to));
        gap.set("length", geometry.gap->length);
        gap.set("text", geometry.gap->text);
        gap.set("labelSide", point(geometry.gap->labelSide));
        result.set("gap", gap);
    } else {
        result.set("gap", val::null());
    }
    val bounds = val::object();
    bounds.set("minEast", geometry.bounds.minEast);
    bounds.set("minNorth", geometry.bounds.minNorth);
    bounds.set("maxEast", geometry.bounds.maxEast);
    bounds.set("maxNorth", geometry.bounds.maxNorth);
    result.set("bounds", bounds);
    val scaleBar = val::object();
    scaleBar.set("length", geometry.scaleBar.length);
    scaleBar.set("text", geometry.scaleBar.text);
    result.set("scaleBar", scaleBar);
    return result;
}

} // namespace reittora::web
