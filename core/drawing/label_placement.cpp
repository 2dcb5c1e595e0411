#include "label_placement.h"

#include "angles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace reittora::labels {

PixelRect centredBox(PixelPoint centre, BoxSize size)
{
    return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
}

PixelRect grown(const PixelRect& r, double by)
{
    return {r.left - by, r.top - by, r.width + 2 * by, r.height + 2 * by};
}

bool overlap(const PixelRect& a, const PixelRect& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

bool contains(const PixelRect& outer, const PixelRect& inner)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right() <= outer.right()
        && inner.bottom() <= outer.bottom();
}

bool contains(const PixelRect& r, PixelPoint p)
{
    return p.x >= r.left && p.x <= r.right() && p.y >= r.top && p.y <= r.bottom();
}

PixelPoint nearestIn(const PixelRect& r, PixelPoint p)
{
    return {std::clamp(p.x, r.left, r.right()), std::clamp(p.y, r.top, r.bottom())};
}

double distance(PixelPoint p, PixelSegment s)
{
    const PixelPoint along = s.to - s.from;
    const double squared = dot(along, along);
    const double t = squared > 0 ? std::clamp(dot(p - s.from, along) / squared, 0.0, 1.0) : 0.0;
    return length(p - (s.from + t * along));
}

bool cross(PixelSegment a, PixelSegment b)
{
    const PixelPoint r = a.to - a.from;
    const PixelPoint s = b.to - b.from;
    const double d1 = cross(r, b.from - a.from);
    const double d2 = cross(r, b.to - a.from);
    const double d3 = cross(s, a.from - b.from);
    const double d4 = cross(s, a.to - b.from);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

double distance(PixelSegment a, PixelSegment b)
{
    if (cross(a, b))
        return 0;
    return std::min({distance(a.from, b), distance(a.to, b), distance(b.from, a), distance(b.to, a)});
}

// Zero when the segment reaches into the rectangle.
double distance(PixelSegment s, const PixelRect& r)
{
    if (contains(r, s.from) || contains(r, s.to))
        return 0;
    const std::array<PixelPoint, 4> corners
        = {PixelPoint{r.left, r.top}, {r.right(), r.top}, {r.right(), r.bottom()}, {r.left, r.bottom()}};
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PixelSegment edge{corners[i], corners[(i + 1) % corners.size()]};
        nearest = std::min(nearest, distance(s, edge));
    }
    return nearest;
}

// Whether the segment comes nearer the rectangle than the given distance.
bool within(PixelSegment s, const PixelRect& r, double near)
{
    // Most obstacles are plainly far off.
    if (std::max(s.from.x, s.to.x) <= r.left - near || std::min(s.from.x, s.to.x) >= r.right() + near
        || std::max(s.from.y, s.to.y) <= r.top - near || std::min(s.from.y, s.to.y) >= r.bottom() + near)
        return false;
    return distance(s, r) < near;
}

// How far out along the direction a box's centre lies when its nearest edge
// touches the anchor.
double reach(PixelPoint direction, BoxSize size)
{
    return (std::fabs(direction.x) * size.width + std::fabs(direction.y) * size.height) / 2;
}

// The arms of arrowheads stand out this far from their line; a label beside
// a line stands farther.
double standOff()
{
    return ArrowheadLength * std::sin(toRadians(ArrowheadHalfAngleDegrees)) + LineWidth / 2 + LabelClearance + 1;
}

TextAlignment alignmentTowards(PixelPoint direction)
{
    if (direction.x > 0.3)
        return TextAlignment::Left;
    if (direction.x < -0.3)
        return TextAlignment::Right;
    return TextAlignment::Centre;
}

// Where a label may go, the best first: beside its line on its own side, then
// on the other, then round about with a leader line, farther and farther out.
std::vector<PlacedLabel> candidates(const LabelTask& task, Freedom freedom)
{
    const bool withLeaders = freedom == Freedom::WithLeader;
    const double diagonal = std::numbers::sqrt2 / 2;
    const std::array<PixelPoint, 10> directions = {task.side, -task.side, PixelPoint{1, 0}, {-1, 0}, {0, -1}, {0, 1},
        {diagonal, -diagonal}, {-diagonal, -diagonal}, {diagonal, diagonal}, {-diagonal, diagonal}};
    const double base = task.dot ? DotRadius + LabelClearance + 1 : standOff();
    // A callout always has its leader, long enough to be seen, at any freedom.
    const int firstLevel = task.callout ? 1 : 0;
    const int levels = withLeaders || task.callout ? LeaderSteps : 0;
    const bool roundAbout = task.dot || task.callout;
    std::vector<PlacedLabel> found;
    for (int level = firstLevel; level <= levels; ++level)
        for (std::size_t i = 0; i < directions.size(); ++i) {
            const PixelPoint direction = directions[i];
            const bool beside = roundAbout || i < 2;
            const bool leader = task.callout || level > 0 || !beside;
            if ((leader && !withLeaders && !task.callout)
                || (freedom == Freedom::OwnSide && !roundAbout && i != 0))
                continue;
            for (const double share : AlongShares) {
                const PixelPoint anchor = task.line.from + share * (task.line.to - task.line.from);
                const double out = base + reach(direction, task.size) + level * LeaderStep;
                PlacedLabel label;
                label.box = centredBox(anchor + out * direction, task.size);
                label.alignment = task.callout ? TextAlignment::Left : alignmentTowards(direction);
                label.textIndent = task.callout ? CalloutSide : 0;
                if (leader)
                    label.leader = PixelSegment{anchor, nearestIn(label.box, anchor)};
                found.push_back(label);
                if (roundAbout)
                    break;
            }
        }
    return found;
}


} // namespace reittora::labels
