/*
 * Builds the four kinds of line in one shared struct and moves a finished line by a run. Each
 * builder sets the kind and the fields that kind uses and leaves the rest at their defaults, so a
 * reader must look at the kind first.
 */
#include "line_of_position.h"

#include "compass_angles.h"
#include "sailing.h"

#include <utility>

namespace reittora {

LineOfPosition bearingLine(const Position& object, double trueBearing, std::string name)
{
    LineOfPosition line;
    line.kind = LineKind::Bearing;
    line.object = object;
    // Wrapped, so a sum such as 370 is stored as 10.
    line.direction = wrapDegrees(trueBearing);
    line.name = std::move(name);
    return line;
}

LineOfPosition transitLine(const Position& front, const Position& rear, std::string name)
{
    LineOfPosition line;
    line.kind = LineKind::Transit;
    line.object = front;
    // Front to rear is the way the observer looks; swapping the marks would turn the direction
    // round by 180°.
    line.direction = rhumbLine(front, rear).course;
    line.name = std::move(name);
    return line;
}

LineOfPosition distanceCircle(const Position& object, double distance, std::string name)
{
    LineOfPosition line;
    line.kind = LineKind::Distance;
    line.object = object;
    line.radius = distance;
    line.name = std::move(name);
    return line;
}

LineOfPosition depthLine(std::vector<Position> points, std::string name)
{
    LineOfPosition line;
    line.kind = LineKind::Depth;
    line.depthLine = std::move(points);
    // An empty list has no front(), so the object then keeps its default position.
    if (!line.depthLine.empty())
        line.object = line.depthLine.front();
    line.name = std::move(name);
    return line;
}

LineOfPosition movedLine(const LineOfPosition& line, double course, double distance)
{
    LineOfPosition moved = line;
    // Direction and radius stay as copied, since a run shifts a line without turning or resizing
    // it.
    moved.object = rhumbDestination(line.object, course, distance);
    for (Position& point : moved.depthLine)
        point = rhumbDestination(point, course, distance);
    return moved;
}

} // namespace reittora
