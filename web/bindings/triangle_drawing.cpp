#include "triangle_drawing.h"

#include "triangle_layout.h"

#include <string>
#include <vector>

namespace reittora::web {

namespace {

using emscripten::val;

val pixel(PixelPoint p)
{
    val result = val::object();
    result.set("x", p.x);
    result.set("y", p.y);
    return result;
}

val segment(const PixelSegment& s)
{
    val result = val::object();
    result.set("from", pixel(s.from));
    result.set("to", pixel(s.to));
    return result;
}

const char* alignmentName(TextAlignment alignment)
{
    switch (alignment) {
    case TextAlignment::Left: return "left";
    case TextAlignment::Right: return "right";
    case TextAlignment::Centre: break;
    }
    return "centre";
}

struct Line {
    std::string text;
    bool sought = false;
};

val label(const PlacedLabel& placed, const std::vector<Line>& lines)
{
    val box = val::object();
    box.set("left", placed.box.left);
    box.set("top", placed.box.top);
    box.set("width", placed.box.width);
    box.set("height", placed.box.height);
    val texts = val::array();
    for (const Line& line : lines) {
        val item = val::object();
        item.set("text", line.text);
        item.set("sought", line.sought);
        texts.call<void>("push", item);
    }
    val result = val::object();
    result.set("box", box);
    result.set("alignment", std::string(alignmentName(placed.alignment)));
    result.set("leader", placed.leader ? segment(*placed.leader) : val::null());
    result.set("lines", texts);
    return result;
}

val vector(const TriangleLayout& layout, const DrawnVector& v, const PlacedLabel& placed)
{
    const PixelPoint start = layout.toPixels(v.start);
    const PixelPoint end = layout.toPixels(v.end);
    val arms = val::array();
    if (!v.dot) {
        const PixelPoint middle{(start.x + end.x) / 2, (start.y + end.y) / 2};
        for (const PixelSegment& arm : arrowheadStrokes(middle, v.direction, v.arrowheads))
            arms.call<void>("push", segment(arm));
    }
    val result = val::object();
    result.set("start", pixel(start));
    result.set("end", pixel(end));
    result.set("dot", v.dot);
    result.set("dotRadius", DotRadius);
    result.set("arrowheads", arms);
    result.set("label", label(placed, {{v.label[0].text, v.label[0].sought}, {v.label[1].text, v.label[1].sought}}));
    return result;
}

val point(const ChartPoint& p)
{
    val result = val::object();
    result.set("east", p.east);
    result.set("north", p.north);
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
    result.set("dot", v.dot);
    result.set("arrowheads", v.arrowheads);
    result.set("direction", v.direction);
    result.set("labelSide", point(v.labelSide));
    result.set("label", label);
    return result;
}

BoxSize sizeOf(const val& sizes, const char* name)
{
    const val size = sizes[name];
    if (size.isUndefined() || size.isNull())
        return {};
    return {size["width"].as<double>(), size["height"].as<double>()};
}

} // namespace

val triangleDrawing(const TriangleGeometry& geometry, const val& sizes, double width, double height)
{
    return triangleDrawing(geometry, sizes, width, height, {});
}

val triangleDrawing(
    const TriangleGeometry& geometry, const val& sizes, double width, double height, const std::vector<ChartLine>& marks)
{
    const LabelSizes measured{sizeOf(sizes, "water"), sizeOf(sizes, "current"), sizeOf(sizes, "ground"),
        sizeOf(sizes, "gap"), sizeOf(sizes, "scaleBar"), sizeOf(sizes, "north")};
    const TriangleLayout layout = layoutTriangle(geometry, measured, {width, height});
    val result = val::object();
    result.set("width", width);
    result.set("height", height);
    result.set("lineWidth", LineWidth);
    result.set("water", vector(layout, geometry.water, layout.water));
    result.set("current", vector(layout, geometry.current, layout.current));
    result.set("ground", vector(layout, geometry.ground, layout.ground));
    if (geometry.gap && layout.gap) {
        val gap = segment({layout.toPixels(geometry.gap->from), layout.toPixels(geometry.gap->to)});
        gap.set("label", label(*layout.gap, {{geometry.gap->text}}));
        result.set("gap", gap);
    } else {
        result.set("gap", val::null());
    }
    val north = segment(layout.northArrow);
    north.set("halfWidth", NorthArrowHalfWidth);
    north.set("label", label(layout.northLabel, {{"N"}}));
    result.set("northArrow", north);
    val bar = segment(layout.scaleBar);
    bar.set("tick", ScaleBarTick);
    bar.set("label", label(layout.scaleBarLabel, {{geometry.scaleBar.text}}));
    result.set("scaleBar", bar);
    result.set("clear", layout.clear);
    val markLines = val::array();
    for (const ChartLine& mark : marks)
        markLines.call<void>("push", segment({layout.toPixels(mark[0]), layout.toPixels(mark[1])}));
    result.set("marks", markLines);
    return result;
}

val geometryValue(const TriangleGeometry& geometry)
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
