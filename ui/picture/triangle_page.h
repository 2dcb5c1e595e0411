#pragma once
// A page of a printout: the triangle across the page's width with its values
// listed under it, given and found apart.

#include "triangle_geometry.h"

#include <QFont>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace picture {

// "Annetut: SVS 90°, NVS 10,0 kn, …", "Lasketut: …" and, with a gap, what it is.
QStringList valueLines(const reittora::TriangleGeometry& triangle);

// Paints the page in the painter's device pixels, at the device's resolution.
void paintPage(QPainter& painter, const reittora::TriangleGeometry& triangle, const QSizeF& page, double dotsPerInch,
    const QFont& font);

} // namespace picture
