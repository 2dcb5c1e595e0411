#include "triangle_page.h"

#include "triangle_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace picture {

namespace {

// The drawing is laid out in screen pixels and scaled to the device.
constexpr double ScreenDotsPerInch = 96;
// A printed text this high at least, in screen pixels: about 10 points.
constexpr int LeastPrintPixels = 13;
// The picture no taller than this share of its width, so a wide page keeps it whole.
constexpr double PictureHeightShare = 0.85;
constexpr double ListSpacing = 12;

QString joined(const reittora::TriangleGeometry& triangle, bool sought)
{
    QStringList texts;
    for (const reittora::DrawnVector* vector : {&triangle.water, &triangle.current, &triangle.ground})
        for (const reittora::LabelLine& line : vector->label)
            if (line.sought == sought)
                texts << QString::fromStdString(line.text);
    return texts.join(QStringLiteral(", "));
}

} // namespace

QStringList valueLines(const reittora::TriangleGeometry& triangle)
{
    QStringList lines{
        QStringLiteral("Annetut: ") + joined(triangle, false), QStringLiteral("Lasketut: ") + joined(triangle, true)};
    if (triangle.gap)
        lines << QStringLiteral("Kolmio jää auki: ") + QString::fromStdString(triangle.gap->text);
    return lines;
}

void paintPage(QPainter& painter, const reittora::TriangleGeometry& triangle, const QSizeF& page, double dotsPerInch,
    const QFont& font)
{
    QFont printFont = pixelFont(font);
    printFont.setPixelSize(std::max(printFont.pixelSize(), LeastPrintPixels));
    const double factor = dotsPerInch / ScreenDotsPerInch;
    const QSizeF room = page / factor;

    const QStringList lines = valueLines(triangle);
    const double lineHeight = QFontMetricsF(printFont).height();
    const double listHeight = lineHeight * static_cast<double>(lines.size());
    const QSizeF picture(
        room.width(), std::min(room.width() * PictureHeightShare, room.height() - listHeight - ListSpacing));

    painter.save();
    painter.scale(factor, factor);
    paintTriangle(painter, triangle, picture, printFont);
    painter.setFont(printFont);
    painter.setPen(Qt::black);
    QRectF lineBox(0, picture.height() + ListSpacing, room.width(), lineHeight);
    for (const QString& line : lines) {
        painter.drawText(lineBox, Qt::AlignLeft | Qt::AlignVCenter, line);
        lineBox.translate(0, lineHeight);
    }
    painter.restore();
}

} // namespace picture
