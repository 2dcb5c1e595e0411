#pragma once
// Where a triangle geometry goes in a view, in pixels with y growing downwards:
// the scale that fits the triangle together with its labels, every line exactly
// where the triangle puts it, the arrowheads of lines that meet kept apart along
// them, and for every label a box that meets no other label, no line, no
// arrowhead and no mark of the chart, with a short leader line where the box had
// to stand off its line. A line too short to carry its arrowheads gets a callout:
// a magnified arrow with its arrowheads in its label's box, led to the line.
// Lines drawn over the triangle (a student's answers) get their labels by the
// same rule, after the triangle's own. The texts' sizes come in measured by
// the caller, so the placement is a plain function.

#include "triangle_geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace reittora {

// The marks as the painter draws them, in pixels.
inline constexpr double LineWidth = 1.5;
inline constexpr double DotRadius = 3.5;
inline constexpr double ArrowheadLength = 8;
inline constexpr double ArrowheadHalfAngleDegrees = 25;
inline constexpr double ArrowheadSpacing = 6;
inline constexpr double NorthArrowLength = 18;
inline constexpr double NorthArrowHalfWidth = 4;
inline constexpr double ScaleBarTick = 4;
// Free room between the view's edge and anything drawn.
inline constexpr double ViewMargin = 6;
// Free room around a label: from other labels, lines and marks.
inline constexpr double LabelClearance = 3;
// The least free room between the arrowheads of two lines.
inline constexpr double ArrowheadGap = 6;
// The side of the square a callout's arrow is drawn in, at the left of its label.
inline constexpr double CalloutSide = 36;
// A line drawn over the triangle, and the round mark at its tip.
inline constexpr double OverlayLineWidth = 2;
inline constexpr double OverlayTipRadius = 3;

struct BoxSize {
    double width = 0;
    double height = 0;

    bool operator==(const BoxSize&) const = default;
};

struct PixelRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const PixelRect&) const = default;
};

struct PixelSegment {
    PixelPoint from;
    PixelPoint to;

    bool operator==(const PixelSegment&) const = default;
};

// The sizes of the texts in the view's font: a vector's label is its two lines,
// direction over speed.
struct LabelSizes {
    BoxSize water;
    BoxSize current;
    BoxSize ground;
    BoxSize gap; // unused without a gap
    BoxSize scaleBar;
    BoxSize north;
};

enum class TextAlignment { Left, Centre, Right };

struct PlacedLabel {
    PixelRect box;
    TextAlignment alignment = TextAlignment::Centre; // of the lines within the box
    std::optional<PixelSegment> leader;              // from the line to the box
    double textIndent = 0;                           // a callout's square at the box's left, else 0

    PixelRect textBox() const { return {box.left + textIndent, box.top, box.width - textIndent, box.height}; }

    bool operator==(const PlacedLabel&) const = default;
};

// A vector as it is drawn: the line from its start to its end as the triangle
// has them, and its arrowheads, on the line or on its callout's arrow.
struct VectorMarks {
    PixelSegment line; // from and to the same for a dot
    bool dot = false;
    std::vector<PixelSegment> arrowheads;
    std::optional<PixelSegment> callout; // the magnified arrow, in the label's box

    bool operator==(const VectorMarks&) const = default;
};

// A line drawn over the triangle, such as a student's answer, from start to a
// marked tip, with its label's size: its label is placed by the same rule as
// the vectors' labels, clear of everything drawn, after theirs.
struct OverlayLine {
    ChartPoint start;
    ChartPoint end;
    BoxSize label;
};

struct TriangleLayout {
    double scale = 0;  // pixels per knot
    PixelPoint origin; // where the start point is drawn
    VectorMarks waterMarks;
    VectorMarks currentMarks;
    VectorMarks groundMarks;
    std::optional<PixelSegment> gapLine; // dashed, from the current's tip to the ground's
    PlacedLabel water;
    PlacedLabel current;
    PlacedLabel ground;
    std::optional<PlacedLabel> gap;
    PixelSegment scaleBar; // left to right; its ticks stand ScaleBarTick above and below
    PlacedLabel scaleBarLabel;
    PixelSegment northArrow; // from the tail up to the point
    PlacedLabel northLabel;
    std::vector<PixelSegment> overlayLines; // the overlay's lines, in their order
    std::vector<PlacedLabel> overlayLabels; // and their labels
    // False only in a view too small for the labels at any scale: the labels are
    // then placed as well as may be.
    bool clear = true;

    PixelPoint toPixels(ChartPoint point) const;
    bool operator==(const TriangleLayout&) const = default;
};

// The strokes of a vector's open arrowheads, spaced and centred on the given
// middle of its line, pointing along the direction (degrees clockwise from north).
std::vector<PixelSegment> arrowheadStrokes(PixelPoint middle, double direction, int count);

// The geometry's bounds must take in the overlay's lines.
TriangleLayout layoutTriangle(
    const TriangleGeometry& geometry, const LabelSizes& sizes, BoxSize view, std::span<const OverlayLine> overlay = {});

} // namespace reittora
