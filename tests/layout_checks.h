#pragma once
// Checks a laid-out triangle as a reader would see it: every label inside the
// view, apart from every other label, and touched by no line, dot, arrowhead or
// mark. A dot is taken as a square and a line as a band with square ends: a little
// stricter than what is drawn.

#include "triangle_layout.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace layout_checks {

using reittora::PixelPoint;
using reittora::PixelRect;
using reittora::PixelSegment;

struct NamedLabel {
    std::string name;
    const reittora::PlacedLabel* label;
};

struct Stroke {
    std::string name;
    PixelSegment segment;
    double radius;                                // half the pen's width, or a dot's radius
    const reittora::PlacedLabel* owner = nullptr; // a leader's own label may touch it
};

inline bool overlap(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

inline bool within(const PixelRect& inner, reittora::BoxSize view)
{
    return inner.left >= 0 && inner.top >= 0 && inner.right() <= view.width && inner.bottom() <= view.height;
}

// Whether the stroke reaches into the box, the box grown by the stroke's half
// width: the segment clipped to the grown box, one side after another.
inline bool touches(const Stroke& stroke, const PixelRect& box)
{
    const PixelPoint a = stroke.segment.from;
    const PixelPoint d{stroke.segment.to.x - a.x, stroke.segment.to.y - a.y};
    const double r = stroke.radius;
    double enter = 0;
    double leave = 1;
    // Each side as p * t <= q for the points a + t * d inside it.
    const double sides[4][2] = {{-d.x, a.x - (box.left - r)}, {d.x, box.right() + r - a.x}, {-d.y, a.y - (box.top - r)},
        {d.y, box.bottom() + r - a.y}};
    for (const auto& [p, q] : sides) {
        if (p == 0) {
            if (q <= 0)
                return false;
            continue;
        }
        const double t = q / p;
        if (p < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    return enter < leave;
}

inline std::string describe(const PixelRect& r)
{
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.width) + " x "
        + std::to_string(r.height) + ")";
}

// What a reader would find wrong with the picture; empty when it is clean.
inline std::vector<std::string> problems(
    const reittora::TriangleGeometry& g, const reittora::TriangleLayout& l, reittora::BoxSize view)
{
    using reittora::LineWidth;
    std::vector<NamedLabel> labels = {{"water", &l.water}, {"current", &l.current}, {"ground", &l.ground},
        {"scale bar", &l.scaleBarLabel}, {"north", &l.northLabel}};
    if (l.gap)
        labels.push_back({"gap", &*l.gap});

    std::vector<Stroke> strokes;
    const struct {
        const char* name;
        const reittora::DrawnVector& vector;
    } vectors[] = {{"water", g.water}, {"current", g.current}, {"ground", g.ground}};
    for (const auto& [name, v] : vectors) {
        const PixelPoint start = l.toPixels(v.start);
        const PixelPoint end = l.toPixels(v.end);
        if (v.dot) {
            strokes.push_back({std::string(name) + " dot", {start, start}, reittora::DotRadius});
            continue;
        }
        strokes.push_back({std::string(name) + " line", {start, end}, LineWidth / 2});
        const PixelPoint middle{(start.x + end.x) / 2, (start.y + end.y) / 2};
        for (const PixelSegment& arm : reittora::arrowheadStrokes(middle, v.direction, v.arrowheads))
            strokes.push_back({std::string(name) + " arrowhead", arm, LineWidth / 2});
    }
    if (g.gap)
        strokes.push_back({"gap line", {l.toPixels(g.gap->from), l.toPixels(g.gap->to)}, LineWidth / 2});
    const PixelPoint tick{0, reittora::ScaleBarTick};
    const PixelSegment bar = l.scaleBar;
    strokes.push_back({"scale bar", bar, LineWidth / 2});
    for (const PixelPoint end : {bar.from, bar.to})
        strokes.push_back({"scale bar tick", {{end.x, end.y - tick.y}, {end.x, end.y + tick.y}}, LineWidth / 2});
    strokes.push_back({"north arrow", l.northArrow, reittora::NorthArrowHalfWidth});
    for (const NamedLabel& label : labels)
        if (label.label->leader)
            strokes.push_back({label.name + " leader", *label.label->leader, LineWidth / 2, label.label});

    std::vector<std::string> found;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const PixelRect& box = labels[i].label->box;
        if (!within(box, view))
            found.push_back(labels[i].name + " label " + describe(box) + " leaves the view");
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (overlap(box, labels[j].label->box))
                found.push_back(labels[i].name + " label overlaps " + labels[j].name + " label");
        for (const Stroke& stroke : strokes)
            if (stroke.owner != labels[i].label && touches(stroke, box))
                found.push_back(labels[i].name + " label " + describe(box) + " meets " + stroke.name);
    }
    for (const Stroke& stroke : strokes)
        for (const PixelPoint p : {stroke.segment.from, stroke.segment.to})
            if (p.x < 0 || p.y < 0 || p.x > view.width || p.y > view.height)
                found.push_back(stroke.name + " leaves the view");
    return found;
}

} // namespace layout_checks
