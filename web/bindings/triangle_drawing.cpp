/*
 * Lays out a triangle in a view of the given width and height and packs the result for the page.
 * The label sizes the page measured are read first, since layoutTriangle places the labels from
 * them; the value is then built from two sources, the layout for where things lie and the geometry
 * for what the labels say. Both overloads end in the longer one, the shorter passing no marks.
 */
#include "triangle_drawing.h"

#include "drawing_values.h"
#include "triangle_description.h"
#include "triangle_layout.h"

#include <string>
#include <vector>

namespace reittora::web {

namespace {

using emscripten::val;

// One line of a label; sought stays false when left out, so {{"N"}} makes a single plain line.
struct Line {
    std::string text;
    bool sought = false;
};

// The lines go in the label's text box: the box less a callout's square.
val label(const PlacedLabel& placed, const std::vector<Line>& lines)
{
    val texts = val::array();
    for (const Line& line : lines) {
        val item = val::object();
        item.set("text", line.text);
        item.set("sought", line.sought);
        texts.call<void>("push", item);
    }
    val result = val::object();
    result.set("box", rectValue(placed.textBox()));
    result.set("alignment", std::string(alignmentName(placed.alignment)));
    result.set("leader", placed.leader ? segmentValue(*placed.leader) : val::null());
    result.set("lines", texts);
    return result;
}

// Joins the marks, the wording and the label's place of one vector. Exactly the first two label
// lines are sent, so v.label must hold at least two.
val vector(const VectorMarks& marks, const DrawnVector& v, const PlacedLabel& placed)
{
    val arms = val::array();
    for (const PixelSegment& arm : marks.arrowheads)
        arms.call<void>("push", segmentValue(arm));
    val result = segmentValue(marks.line);
    result.set("dot", marks.dot);
    result.set("dotRadius", DotRadius);
    result.set("arrowheads", arms);
    result.set("callout", marks.callout ? segmentValue(*marks.callout) : val::null());
    result.set("label", label(placed, {{v.label[0].text, v.label[0].sought}, {v.label[1].text, v.label[1].sought}}));
    return result;
}

// A size that is undefined or null gives a default BoxSize instead of a failed read of its width,
// so the page can leave out a label it has not got, such as the gap's.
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
    const TriangleGeometry& geometry, const val& sizes, double width, double height, const std::vector<OverlayLine>& marks)
{
    // Filled by position: two sizes swapped here would still compile and give labels the wrong
    // room.
    const LabelSizes measured{sizeOf(sizes, "water"), sizeOf(sizes, "current"), sizeOf(sizes, "ground"),
        sizeOf(sizes, "gap"), sizeOf(sizes, "scaleBar"), sizeOf(sizes, "north")};
    const TriangleLayout layout = layoutTriangle(geometry, measured, {width, height}, marks);
    val result = val::object();
    result.set("width", width);
    result.set("height", height);
    result.set("lineWidth", LineWidth);
    result.set("description", describeTriangle(geometry));
    result.set("water", vector(layout.waterMarks, geometry.water, layout.water));
    result.set("current", vector(layout.currentMarks, geometry.current, layout.current));
    result.set("ground", vector(layout.groundMarks, geometry.ground, layout.ground));
    // All three are dereferenced below: the geometry holds the text, the layout the line and the
    // label's place.
    if (geometry.gap && layout.gap && layout.gapLine) {
        val gap = segmentValue(*layout.gapLine);
        gap.set("label", label(*layout.gap, {{geometry.gap->text}}));
        result.set("gap", gap);
    } else {
        result.set("gap", val::null());
    }
    val north = segmentValue(layout.northArrow);
    north.set("halfWidth", NorthArrowHalfWidth);
    north.set("label", label(layout.northLabel, {{"N"}}));
    result.set("northArrow", north);
    val bar = segmentValue(layout.scaleBar);
    bar.set("tick", ScaleBarTick);
    bar.set("label", label(layout.scaleBarLabel, {{geometry.scaleBar.text}}));
    result.set("scaleBar", bar);
    result.set("clear", layout.clear);
    val markLines = val::array();
    // Line i goes with label i, so the layout must hold a label for each overlay line.
    for (std::size_t i = 0; i < layout.overlayLines.size(); ++i) {
        val mark = segmentValue(layout.overlayLines[i]);
        const PlacedLabel& placed = layout.overlayLabels[i];
        val markLabel = val::object();
        markLabel.set("box", rectValue(placed.textBox()));
        markLabel.set("leader", placed.leader ? segmentValue(*placed.leader) : val::null());
        mark.set("label", markLabel);
        markLines.call<void>("push", mark);
    }
    result.set("marks", markLines);
    return result;
}

} // namespace reittora::web
