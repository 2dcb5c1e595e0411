#pragma once
// Checks a laid-out triangle as a reader would see it: every label inside the
// view, apart from every other label, and touched by no line, dot, arrowhead or
// mark; every vector drawn from and to where the triangle says, with all its
// arrowheads, and no two lines' arrowheads run together. A dot is taken as a
// square and a line as a band with square ends: a little stricter than what is drawn.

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

inline double distance(PixelPoint p, PixelSegment s)
{
    const PixelPoint along = s.to - s.from;
    const double squared = reittora::dot(along, along);
    const double t = squared > 0 ? std::clamp(reittora::dot(p - s.from, along) / squared, 0.0, 1.0) : 0.0;
    return reittora::length(p - (s.from + t * along));
}

// Between two strokes that do not cross, the nearest of their ends to the other.
inline double distance(PixelSegment a, PixelSegment b)
{
    const double d1 = reittora::cross(a.to - a.from, b.from - a.from);
    const double d2 = reittora::cross(a.to - a.from, b.to - a.from);
    const double d3 = reittora::cross(b.to - b.from, a.from - b.from);
    const double d4 = reittora::cross(b.to - b.from, a.to - b.from);
    if ((d1 > 0) != (d2 > 0) && (d3 > 0) != (d4 > 0))
        return 0;
    return std::min({distance(a.from, b), distance(a.to, b), distance(b.from, a), distance(b.to, a)});
}

inline double nearest(const std::vector<PixelSegment>& a, const std::vector<PixelSegment>& b)
{
    double found = INFINITY;
    for (const PixelSegment& first : a)
        for (const PixelSegment& second : b)
            found = std::min(found, distance(first, second));
    return found;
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
        const reittora::VectorMarks& marks;
        const reittora::PlacedLabel& label;
    } vectors[] = {{"water", g.water, l.waterMarks, l.water}, {"current", g.current, l.currentMarks, l.current},
        {"ground", g.ground, l.groundMarks, l.ground}};
    for (const auto& [name, v, marks, label] : vectors) {
        if (marks.dot) {
            strokes.push_back({std::string(name) + " dot", marks.line, reittora::DotRadius});
            continue;
        }
        strokes.push_back({std::string(name) + " line", marks.line, LineWidth / 2});
        // A callout's arrow is part of its own label.
        const reittora::PlacedLabel* owner = marks.callout ? &label : nullptr;
        for (const PixelSegment& arm : marks.arrowheads)
            strokes.push_back({std::string(name) + " arrowhead", arm, LineWidth / 2, owner});
        if (marks.callout)
            strokes.push_back({std::string(name) + " callout", *marks.callout, LineWidth / 2, owner});
    }
    if (l.gapLine)
        strokes.push_back({"gap line", *l.gapLine, LineWidth / 2});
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

    for (const auto& [name, v, marks, label] : vectors) {
        // Every vector is drawn from and to where the triangle says.
        const auto far = [&l](PixelPoint drawn, reittora::ChartPoint meant) {
            return reittora::length(drawn - l.toPixels(meant)) > 1e-6;
        };
        if (far(marks.line.from, v.start) || (!marks.dot && far(marks.line.to, v.end)))
            found.push_back(std::string(name) + " is not drawn where the triangle puts it");
        // Its arrowheads all there, on its line or on its callout's arrow.
        if (!marks.dot && marks.arrowheads.size() != 2 * static_cast<std::size_t>(v.arrowheads))
            found.push_back(std::string(name) + " has " + std::to_string(marks.arrowheads.size()) + " arrowhead strokes");
        const PixelSegment carrier = marks.callout ? *marks.callout : marks.line;
        for (const PixelSegment& arm : marks.arrowheads)
            if (distance(arm.from, carrier) > 1e-6)
                found.push_back(std::string(name) + " arrowhead off its line");
    }
    // Two lines' arrowheads never run together: each group stays apart from another's.
    for (std::size_t i = 0; i < std::size(vectors); ++i)
        for (std::size_t j = i + 1; j < std::size(vectors); ++j)
            if (nearest(vectors[i].marks.arrowheads, vectors[j].marks.arrowheads) < reittora::ArrowheadGap - 1e-9)
                found.push_back(std::string(vectors[i].name) + " and " + vectors[j].name + " arrowheads run together");
    return found;
}

} // namespace layout_checks
