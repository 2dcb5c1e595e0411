#pragma once
// The one 2-D vector of the drawing: a point or a motion in knots east and north
// of the start, and a point in a view's pixels, right and down.

#include <cmath>

namespace reittora {

struct PlaneVector {
    double x = 0;
    double y = 0;

    bool operator==(const PlaneVector&) const = default;
};

// In the triangle's geometry: x east, y north, knots.
using ChartPoint = PlaneVector;
// In a view: x to the right, y downwards, pixels.
using PixelPoint = PlaneVector;

constexpr PlaneVector operator+(PlaneVector a, PlaneVector b)
{
    return {a.x + b.x, a.y + b.y};
}

constexpr PlaneVector operator-(PlaneVector a, PlaneVector b)
{
    return {a.x - b.x, a.y - b.y};
}

constexpr PlaneVector operator-(PlaneVector p)
{
    return {-p.x, -p.y};
}

constexpr PlaneVector operator*(double factor, PlaneVector p)
{
    return {factor * p.x, factor * p.y};
}

constexpr double dot(PlaneVector a, PlaneVector b)
{
    return a.x * b.x + a.y * b.y;
}

constexpr double cross(PlaneVector a, PlaneVector b)
{
    return a.x * b.y - a.y * b.x;
}

inline double length(PlaneVector p)
{
    return std::hypot(p.x, p.y);
}

} // namespace reittora
