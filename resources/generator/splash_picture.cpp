#include "splash_picture.h"

#include "font_file.h"
#include "pixel_triangle.h"
#include "text_outline.h"

#include <QPainter>
#include <QRegion>

#include <stdexcept>

namespace reittora {

namespace {

constexpr QSize splashSize(355, 331);
// Corners at pixel centres: the top row is 91, columns 77 to 276, and the
// point is the single pixel (177, 239).
const PixelTriangle triangle({77.5, 91.5}, {276.5, 91.5}, {177.5, 239.5});
// Edges are numbered from the corners above: the top, the right, the left.
constexpr int topEdge = 0;
constexpr int rightEdge = 1;
constexpr double bevelWidth = 4;
constexpr double firstLineTop = 91 + bevelWidth + 6;
constexpr double axisX = 177;

constexpr QRgb face = qRgb(65, 105, 225);
constexpr QRgb topLight = qRgb(165, 185, 250);
constexpr QRgb leftLight = qRgb(125, 155, 240);
constexpr QRgb rightShade = qRgb(25, 45, 140);
// Dark but not black, so that shadow edges never punch holes in the shape.
constexpr QRgb shadow = qRgb(0, 0, 80);

struct TextLine {
    const char* fontFile;
    qreal pixelSize;
    QString text;
    QRgb colour;
    qreal shadowOffset;
    qreal gapBelow;
};

QRgb bevelColour(QPointF point)
{
    int nearestEdge = topEdge;
    double nearest = triangle.distanceToEdge(topEdge, point);
    for (int edge = 1; edge < 3; ++edge) {
        const double distance = triangle.distanceToEdge(edge, point);
        if (distance < nearest) {
            nearest = distance;
            nearestEdge = edge;
        }
    }
    if (nearest >= bevelWidth)
        return face;
    if (nearestEdge == topEdge)
        return topLight;
    return nearestEdge == rightEdge ? rightShade : leftLight;
}

void drawTriangle(QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (triangle.containsPixel(x, y))
                image.setPixel(x, y, bevelColour(QPointF(x + 0.5, y + 0.5)));
        }
    }
}

// Places the line centred on the triangle's axis with its ink starting at
// `top`; returns where the ink and its shadow end.
qreal drawLine(QPainter& painter, const TextLine& line, qreal top)
{
    const QPainterPath outline = textOutline(font_files::load(line.fontFile, line.pixelSize), line.text);
    const QRectF ink = outline.boundingRect();
    const QPointF origin(axisX - ink.center().x(), top - ink.top());
    const QRectF inkWithShadow = ink.translated(origin).adjusted(0, 0, line.shadowOffset, line.shadowOffset);
    // The triangle is convex, so the box is on the face when its corners are.
    for (const QPointF corner :
        {inkWithShadow.topLeft(), inkWithShadow.topRight(), inkWithShadow.bottomLeft(), inkWithShadow.bottomRight()}) {
        if (!triangle.contains(corner, bevelWidth))
            throw std::runtime_error("splash text does not fit: " + line.text.toStdString());
    }
    const QPointF shadowOrigin = origin + QPointF(line.shadowOffset, line.shadowOffset);
    painter.fillPath(outline.translated(shadowOrigin), QColor(shadow));
    painter.fillPath(outline.translated(origin), QColor(line.colour));
    return inkWithShadow.bottom();
}

} // namespace

QImage drawSplashPicture()
{
    QImage image(splashSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    drawTriangle(image);

    const TextLine lines[] = {
        {font_files::serifBoldItalic, 24, "REROVOZAZ", qRgb(255, 255, 0), 2, 9},
        {font_files::serifBoldItalic, 18, "Versio 1.0", qRgb(255, 0, 255), 1.5, 8},
        {font_files::sansBold, 10, QString::fromUtf8("Reittoran tekijät"), qRgb(255, 255, 0), 1, 0},
    };
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Anti-aliasing may only touch the triangle; the black around it is the window's mask.
    painter.setClipRegion(triangle.pixels(splashSize));
    qreal top = firstLineTop;
    for (const TextLine& line : lines)
        top = drawLine(painter, line, top) + line.gapBelow;
    return image;
}

} // namespace reittora
