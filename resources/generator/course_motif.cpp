#include "course_motif.h"

#include "pixel_triangle.h"

#include <QColor>
#include <QString>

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

QByteArray drawCourseMotifSvg()
{
    // The program picture's side, on which the inner point falls on whole units.
    const double side = 60;
    const QString far = QString::number(side);
    const QString inner = QString::number(innerPoint * side);
    const auto colour = [](QRgb rgb) { return QColor(rgb).name(); };
    // Blue covers the cyan triangle too and cyan is drawn over it, so that a
    // smoothed edge between the two blends blue and cyan, never the orange beneath.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
        "  <rect width=\"%1\" height=\"%1\" fill=\"%3\"/>\n"
        "  <polygon points=\"%1,0 0,%1 %1,%1 %2,%2\" fill=\"%4\"/>\n"
        "  <polygon points=\"0,%1 %2,%2 %1,%1\" fill=\"%5\"/>\n"
        "</svg>\n")
        .arg(far, inner, colour(orange), colour(blue), colour(cyan))
        .toUtf8();
}

} // namespace reittora
