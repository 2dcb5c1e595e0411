/*
 * Decides which pixels belong to a triangle by their signed distance from its three edges. The
 * constructor notes which way the corners turn, so callers may give them in either order. Filling
 * and the region both rest on the same pixel test and so cover the same pixels.
 */
#include "pixel_triangle.h"

#include <QImage>
#include <QRegion>

#include <cmath>

namespace reittora {

namespace {

double cross(QPointF u, QPointF v)
{
    return u.x() * v.y() - u.y() * v.x();
}

} // namespace

PixelTriangle::PixelTriangle(QPointF a, QPointF b, QPointF c)
    : corners_{a, b, c}
    , inside_(cross(b - a, c - a) < 0 ? -1 : 1)
{
}

double PixelTriangle::distanceToEdge(int edge, QPointF point) const
{
    // Positive on the inner side. For corners (0,0), (4,0), (0,3) the point (1,1) is 4 / 4 = 1
    // from the first edge. Neighbouring corners must differ, or the length is zero.
    const QPointF start = corners_[edge];
    const QPointF along = corners_[(edge + 1) % 3] - start;
    return inside_ * cross(along, point - start) / std::hypot(along.x(), along.y());
}

bool PixelTriangle::contains(QPointF point, double margin) const
{
    // A positive margin shrinks the triangle and a negative one widens it.
    for (int edge = 0; edge < 3; ++edge) {
        if (distanceToEdge(edge, point) < margin)
            return false;
    }
    return true;
}

void PixelTriangle::fill(QImage& image, QRgb colour) const
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (containsPixel(x, y))
                image.setPixel(x, y, colour);
        }
    }
}

QRegion PixelTriangle::pixels(QSize imageSize) const
{
    QRegion region;
    for (int y = 0; y < imageSize.height(); ++y) {
        for (int x = 0; x < imageSize.width(); ++x) {
            if (!containsPixel(x, y))
                continue;
            // Joins neighbouring pixels into one rectangle a run, which means far fewer region
            // unions than pixel by pixel.
            int end = x;
            while (end + 1 < imageSize.width() && containsPixel(end + 1, y))
                ++end;
            region += QRect(x, y, end - x + 1, 1);
            x = end;
        }
    }
    return region;
}

} // namespace reittora
