#include "triangle_layout.h"

#include "angles.h"
#include "label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace reittora {

namespace {

using namespace labels;
// Overloads beside the ones this file adds.
using labels::cross;
using labels::distance;

// Each smaller scale tried is this share of the one before.
constexpr double ShrinkStep = 0.93;
constexpr int MostShrinks = 70;
// Where the triangle is tried in the room the area leaves it, as shares of that
// room each way: the middle first.
constexpr PixelPoint Shifts[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
// Between the scale bar, its text, the north arrow's letter and the arrow.
constexpr double MarkSpacing = 6;

PixelPoint screenStep(double degrees)
{
    return {std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))};
}

PixelPoint rotated(PixelPoint v, double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The share of the fitted scale the drawing is worth shrinking to for keeping
// a label at each freedom.
struct FreedomStep {
    Freedom freedom;
    double leastScale;
};

// Outside the triangle is worth a little of the scale, beside the line much
// of it; a leader line is the last resort.
constexpr FreedomStep FreedomSteps[] = {
    {Freedom::OwnSide, 0.7},
    {Freedom::EitherSide, 0.5},
    {Freedom::WithLeader, 0},
};


PixelPoint screenSide(ChartPoint side)
{
    return {side.x, -side.y};
}

// How deep a group of arrowheads is along its line.
double groupDepth(int count)
{
    return (count - 1) * ArrowheadSpacing + ArrowheadLength * std::cos(toRadians(ArrowheadHalfAngleDegrees));
}

double distance(const std::vector<PixelSegment>& a, const std::vector<PixelSegment>& b)
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const PixelSegment& first : a)
        for (const PixelSegment& second : b)
            nearest = std::min(nearest, distance(first, second));
    return nearest;
}

// Where along its line a group of arrowheads is tried, the middle first.
constexpr std::array ArrowheadShares = {0.5, 0.38, 0.62, 0.28, 0.72, 0.2, 0.8};

// The vectors' lines exactly where the triangle has them at the layout's scale.
// Each line's arrowheads go to the first place along it, the middle first, where
// they stay clear of the line's ends and of the arrowheads of the lines done
// before; the shortest line goes first. A line with no such place gets a callout.
std::array<VectorMarks, 3> markVectors(const TriangleGeometry& g, const TriangleLayout& l)
{
    const std::array<const DrawnVector*, 3> vectors = {&g.water, &g.current, &g.ground};
    std::array<VectorMarks, 3> marks;
    std::array<double, 3> lengths{};
    for (std::size_t i = 0; i < vectors.size(); ++i) {
        const DrawnVector& v = *vectors[i];
        marks[i].dot = v.dot;
        marks[i].line = {l.toPixels(v.start), l.toPixels(v.dot ? v.start : v.end)};
        lengths[i] = length(marks[i].line.to - marks[i].line.from);
    }
    std::array<std::size_t, 3> order = {0, 1, 2};
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return lengths[a] < lengths[b]; });

    std::vector<const std::vector<PixelSegment>*> done;
    for (const std::size_t i : order) {
        if (marks[i].dot)
            continue;
        const DrawnVector& v = *vectors[i];
        const PixelSegment& line = marks[i].line;
        const double depth = groupDepth(v.arrowheads);
        for (const double share : ArrowheadShares) {
            const double at = share * lengths[i];
            if (at - depth / 2 < ArrowheadLength || at + depth / 2 > lengths[i] - ArrowheadLength)
                continue;
            std::vector<PixelSegment> strokes
                = arrowheadStrokes(line.from + share * (line.to - line.from), v.direction, v.arrowheads);
            const bool apart = std::all_of(done.begin(), done.end(),
                [&](const std::vector<PixelSegment>* other) { return distance(strokes, *other) >= ArrowheadGap; });
            if (apart) {
                marks[i].arrowheads = std::move(strokes);
                break;
            }
        }
        if (marks[i].arrowheads.empty())
            marks[i].callout = PixelSegment{}; // drawn once its label is placed
        else
            done.push_back(&marks[i].arrowheads);
    }
    return marks;
}

void setMarks(TriangleLayout& l, const TriangleGeometry& g)
{
    auto marks = markVectors(g, l);
    l.waterMarks = std::move(marks[0]);
    l.currentMarks = std::move(marks[1]);
    l.groundMarks = std::move(marks[2]);
    if (g.gap)
        l.gapLine = PixelSegment{l.toPixels(g.gap->from), l.toPixels(g.gap->to)};
}

// The lines, dots and arrowheads of the triangle as marked; a callout's arrow
// lies in its label's box.
std::vector<Obstacle> triangleObstacles(const TriangleLayout& l)
{
    std::vector<Obstacle> obstacles;
    for (const VectorMarks* marks : {&l.waterMarks, &l.currentMarks, &l.groundMarks}) {
        if (marks->dot) {
            obstacles.push_back({marks->line, DotRadius});
            continue;
        }
        obstacles.push_back({marks->line, LineWidth / 2});
        if (!marks->callout)
            for (const PixelSegment& arm : marks->arrowheads)
                obstacles.push_back({arm, LineWidth / 2});
    }
    if (l.gapLine)
        obstacles.push_back({*l.gapLine, LineWidth / 2});
    return obstacles;
}

// The most constrained first: the gap and the current are often short.
std::vector<LabelTask> labelTasks(const TriangleGeometry& g, TriangleLayout& l, const LabelSizes& sizes)
{
    std::vector<LabelTask> tasks;
    const auto add = [&](PlacedLabel& placed, BoxSize size, const VectorMarks& marks, ChartPoint side) {
        if (marks.callout)
            size = {size.width + CalloutSide, std::max(size.height, CalloutSide)};
        tasks.push_back({&placed, size, marks.line, marks.dot, marks.callout.has_value(), screenSide(side)});
    };
    if (g.gap) {
        l.gap = PlacedLabel{};
        VectorMarks gapMarks;
        gapMarks.line = *l.gapLine;
        add(*l.gap, sizes.gap, gapMarks, g.gap->labelSide);
    }
    add(l.current, sizes.current, l.currentMarks, g.current.labelSide);
    add(l.water, sizes.water, l.waterMarks, g.water.labelSide);
    add(l.ground, sizes.ground, l.groundMarks, g.ground.labelSide);
    return tasks;
}

// A callout's arrow, magnified in the square at its label's left, with the
// vector's arrowheads on it.
void drawCallout(VectorMarks& marks, const PlacedLabel& label, const DrawnVector& vector)
{
    if (!marks.callout)
        return;
    const PixelPoint centre{label.box.left + CalloutSide / 2, label.box.top + label.box.height / 2};
    const PixelPoint half = (CalloutSide / 2 - LabelClearance) * screenStep(vector.direction);
    marks.callout = PixelSegment{centre - half, centre + half};
    marks.arrowheads = arrowheadStrokes(centre, vector.direction, vector.arrowheads);
}

// Puts the triangle's bounds in the middle of the area at the layout's scale,
// or moved from there by the given share of the room left on either side.
void centreTriangle(TriangleLayout& l, const ChartBounds& bounds, const PixelRect& area, PixelPoint moved = {})
{
    const double roomX = area.width - l.scale * bounds.width();
    const double roomY = area.height - l.scale * bounds.height();
    const PixelPoint areaCentre{
        area.left + area.width / 2 + moved.x * roomX / 2, area.top + area.height / 2 + moved.y * roomY / 2};
    l.origin = {areaCentre.x - l.scale * (bounds.minEast + bounds.maxEast) / 2,
        areaCentre.y + l.scale * (bounds.minNorth + bounds.maxNorth) / 2};
}

// All that is drawn: the lines, their arrowheads and dots, and the labels.
PixelRect drawingBounds(const TriangleLayout& l, const std::vector<Obstacle>& obstacles)
{
    const PixelPoint first = obstacles.front().segment.from;
    PixelRect all{first.x, first.y, 0, 0};
    const auto include = [&all](const PixelRect& r) {
        const double left = std::min(all.left, r.left);
        const double top = std::min(all.top, r.top);
        all = {left, top, std::max(all.right(), r.right()) - left, std::max(all.bottom(), r.bottom()) - top};
    };
    for (const Obstacle& o : obstacles)
        for (const PixelPoint p : {o.segment.from, o.segment.to})
            include({p.x - o.radius, p.y - o.radius, 2 * o.radius, 2 * o.radius});
    for (const PlacedLabel* label : {&l.water, &l.current, &l.ground})
        include(label->box);
    if (l.gap)
        include(l.gap->box);
    return all;
}

// Moves the drawing as a whole into the middle of the area.
void centreDrawing(TriangleLayout& l, const PixelRect& all, const PixelRect& area)
{
    const PixelPoint by{
        area.left + (area.width - all.width) / 2 - all.left, area.top + (area.height - all.height) / 2 - all.top};
    l.origin = l.origin + by;
    const auto move = [by](PlacedLabel& label) {
        label.box.left += by.x;
        label.box.top += by.y;
        if (label.leader)
            label.leader = PixelSegment{label.leader->from + by, label.leader->to + by};
    };
    for (PlacedLabel* label : {&l.water, &l.current, &l.ground})
        move(*label);
    if (l.gap)
        move(*l.gap);
    const auto moved = [by](PixelSegment s) { return PixelSegment{s.from + by, s.to + by}; };
    for (VectorMarks* marks : {&l.waterMarks, &l.currentMarks, &l.groundMarks}) {
        marks->line = moved(marks->line);
        for (PixelSegment& arm : marks->arrowheads)
            arm = moved(arm);
    }
    if (l.gapLine)
        l.gapLine = moved(*l.gapLine);
}

// The marks along the bottom of the view, under the drawing: the scale bar at
// the left with its length after it, the north arrow at the right with its letter
// before it. Returns the room the drawing keeps above them.
PixelRect placeMarks(TriangleLayout& l, const LabelSizes& sizes, BoxSize view)
{
    const double stripHeight
        = std::max({NorthArrowLength, sizes.north.height, sizes.scaleBar.height, 2 * ScaleBarTick + LineWidth});
    const double y = view.height - ViewMargin - stripHeight / 2;
    const double arrowX = view.width - ViewMargin - NorthArrowHalfWidth;
    l.northArrow = {{arrowX, y + NorthArrowLength / 2}, {arrowX, y - NorthArrowLength / 2}};
    l.northLabel.box = centredBox({arrowX - NorthArrowHalfWidth - MarkSpacing - sizes.north.width / 2, y}, sizes.north);
    l.northLabel.alignment = TextAlignment::Centre;
    l.scaleBar.from = {ViewMargin + LineWidth, y};
    l.scaleBar.to = l.scaleBar.from;
    l.scaleBarLabel.alignment = TextAlignment::Left;
    return {ViewMargin, ViewMargin, view.width - 2 * ViewMargin, y - stripHeight / 2 - 2 * ViewMargin};
}

void drawScaleBar(TriangleLayout& l, const ScaleBar& bar, BoxSize textSize)
{
    l.scaleBar.to = {l.scaleBar.from.x + bar.length * l.scale, l.scaleBar.from.y};
    l.scaleBarLabel.box
        = {l.scaleBar.to.x + MarkSpacing, l.scaleBar.to.y - textSize.height / 2, textSize.width, textSize.height};
}

// The largest scale that fits the triangle in the area and the scale bar beside the north arrow.
double fittedScale(const TriangleGeometry& g, const TriangleLayout& l, const LabelSizes& sizes, const PixelRect& area)
{
    const double infinite = std::numeric_limits<double>::infinity();
    const double byWidth = g.bounds.width() > 0 ? area.width / g.bounds.width() : infinite;
    const double byHeight = g.bounds.height() > 0 ? area.height / g.bounds.height() : infinite;
    const double barRoom = l.northLabel.box.left - MarkSpacing - sizes.scaleBar.width - MarkSpacing - l.scaleBar.from.x;
    return std::max(0.0, std::min({byWidth, byHeight, barRoom / g.scaleBar.length}));
}

} // namespace

PixelPoint TriangleLayout::toPixels(ChartPoint point) const
{
    return {origin.x + scale * point.x, origin.y - scale * point.y};
}

std::vector<PixelSegment> arrowheadStrokes(PixelPoint middle, double direction, int count)
{
    const PixelPoint step = screenStep(direction);
    const PixelPoint back = -ArrowheadLength * step;
    const double halfAngle = toRadians(ArrowheadHalfAngleDegrees);
    const double groupDepth = ArrowheadLength * std::cos(halfAngle);
    std::vector<PixelSegment> strokes;
    for (int i = 0; i < count; ++i) {
        const double along = (i - (count - 1) / 2.0) * ArrowheadSpacing + groupDepth / 2;
        const PixelPoint tip = middle + along * step;
        strokes.push_back({tip, tip + rotated(back, halfAngle)});
        strokes.push_back({tip, tip + rotated(back, -halfAngle)});
    }
    return strokes;
}

TriangleLayout layoutTriangle(const TriangleGeometry& geometry, const LabelSizes& sizes, BoxSize view)
{
    TriangleLayout l;
    const PixelRect area = placeMarks(l, sizes, view);
    const double fitted = fittedScale(geometry, l, sizes, area);

    // The largest scale at which every label finds a place, each as near its
    // own place as is worth the scale.
    const auto tryPlace = [&](double scale, Freedom freedom, PixelPoint moved) {
        l.scale = scale;
        centreTriangle(l, geometry.bounds, area, moved);
        setMarks(l, geometry);
        const std::vector<Obstacle> obstacles = triangleObstacles(l);
        LabelSearch search(labelTasks(geometry, l, sizes), Placement(area, obstacles), freedom);
        if (!search.run())
            return false;
        search.write();
        // Arrowheads of a short line reach past its ends, perhaps out of the area.
        const PixelRect all = drawingBounds(l, obstacles);
        if (all.width > area.width || all.height > area.height)
            return false;
        centreDrawing(l, all, area);
        return true;
    };
    // Labels kept beside their lines may need the triangle off the middle, to
    // the side where there is room for them.
    const auto tryScale = [&](double scale, Freedom freedom) {
        if (freedom == Freedom::WithLeader)
            return tryPlace(scale, freedom, {});
        for (const PixelPoint moved : Shifts)
            if (tryPlace(scale, freedom, moved))
                return true;
        return false;
    };
    bool placed = false;
    for (const FreedomStep& step : FreedomSteps) {
        for (int shrink = 0; shrink <= MostShrinks && !placed; ++shrink) {
            const double scale = fitted * std::pow(ShrinkStep, shrink);
            if (scale < step.leastScale * fitted)
                break;
            placed = tryScale(scale, step.freedom);
        }
        if (placed)
            break;
    }
    if (!placed) {
        l.clear = false;
        l.scale = fitted;
        centreTriangle(l, geometry.bounds, area);
        setMarks(l, geometry);
        LabelSearch(labelTasks(geometry, l, sizes), Placement(area, {}), Freedom::OwnSide).writeFirstChoices();
    }
    drawCallout(l.waterMarks, l.water, geometry.water);
    drawCallout(l.currentMarks, l.current, geometry.current);
    drawCallout(l.groundMarks, l.ground, geometry.ground);
    drawScaleBar(l, geometry.scaleBar, sizes.scaleBar);
    return l;
}

} // namespace reittora
