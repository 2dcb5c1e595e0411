#pragma once

#include <QPointF>
#include <QRgb>
#include <QSize>

#include <array>

class QImage;
class QRegion;

namespace reittora {

// A triangle rasterised without anti-aliasing: a pixel belongs to it when the
// pixel's centre lies inside it or on an edge, so shapes that share an edge
// meet without gaps and the result is exact and repeatable.
class PixelTriangle {
public:
    PixelTriangle(QPointF a, QPointF b, QPointF c);

    // Distance of the point from the edge that runs from corner `edge` (0, 1, 2
    // in the order given) to the next corner; positive inside the triangle.
    double distanceToEdge(int edge, QPointF point) const;
    // True when the point lies at least `margin` inside every edge.
    bool contains(QPointF point, double margin = 0) const;
    bool containsPixel(int x, int y) const { return contains(QPointF(x + 0.5, y + 0.5)); }

    void fill(QImage& image, QRgb colour) const;
    // The triangle's pixels within an image of the given size.
    QRegion pixels(QSize imageSize) const;

private:
    std::array<QPointF, 3> corners_;
    // +1 or -1, whichever makes the inside positive for the corners' winding.
    double inside_;
};

} // namespace reittora
