#include "course_motif.h"

#include "pixel_triangle.h"

namespace reittora {

namespace {

constexpr QRgb orange = qRgb(255, 128, 0);
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb cyan = qRgb(0, 255, 255);
// Where the two triangles meet inside the square, as a share of its side.
constexpr double innerPoint = 43.0 / 60.0;

} // namespace

QImage drawCourseMotif(int size)
{
    const QPointF topRight(size, 0);
    const QPointF bottomLeft(0, size);
    const QPointF bottomRight(size, size);
    const QPointF inner(innerPoint * size, innerPoint * size);
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(orange);
    PixelTriangle(topRight, bottomLeft, inner).fill(image, blue);
    PixelTriangle(bottomLeft, inner, bottomRight).fill(image, cyan);
    return image;
}

QImage drawProgramPicture()
{
    return drawCourseMotif(60);
}

QImage drawIconPicture()
{
    return drawCourseMotif(32);
}

} // namespace reittora
