/*
 * Draws a triangle of three vectors with their labels, a north arrow, a scale bar and, where the
 * triangle has one, its gap. measureLabels sizes the texts, layoutFor turns the sizes into
 * positions, and paintLaidOutTriangle draws at those positions. Measuring and drawing both go
 * through pixelFont and must start from the same font, or the texts would not fit their boxes. The
 * drawing helpers set their own pens but rely on the font that paintLaidOutTriangle puts on the
 * painter.
 */
#include "triangle_painter.h"

#include "layout_marks.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

using reittora::DrawnVector;
using reittora::LineWidth;
using reittora::PixelSegment;
using reittora::PlacedLabel;
using reittora::TriangleGeometry;
using reittora::TriangleLayout;

namespace picture {

namespace {

// Shared by measureLabels and drawNorthArrow, so the box fits the letter that is drawn.
const QString North = QStringLiteral("N");

// The colour goes with the line, since one label can hold both given and found values.
struct TextLine {
    QString text;
    QColor colour;
};

QPen inkPen(const QColor& colour, double width = LineWidth, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(colour, width, style, Qt::RoundCap, Qt::RoundJoin);
}

// The height of one line of text in the painter's font.
double lineHeight(const QPainter& painter)
{
    return QFontMetricsF(painter.font()).height();
}

// The widest line sets the width: lines of 40 and 55 at a height of 15 give 59 by 30, with padding
// of 2 on each side.
reittora::BoxSize sizeOf(const std::vector<QString>& lines, const QFontMetricsF& metrics)
{
    double width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    return {width + 2 * TextPadding, metrics.height() * static_cast<double>(lines.size())};
}

// These two lines are what gets measured, while drawVector draws whatever the label holds; the two
// must change together if the number of lines does.
std::vector<QString> vectorLines(const DrawnVector& vector)
{
    return {QString::fromStdString(vector.label[0].text), QString::fromStdString(vector.label[1].text)};
}

Qt::Alignment alignmentOf(reittora::TextAlignment alignment)
{
    switch (alignment) {
    case reittora::TextAlignment::Left: return Qt::AlignLeft;
    case reittora::TextAlignment::Right: return Qt::AlignRight;
    case reittora::TextAlignment::Centre: break;
    }
    return Qt::AlignHCenter;
}

// Needs at least one line, since the step is divided by their number, and the font already set on
// the painter, since it gives the line height.
void drawLabel(QPainter& painter, const PlacedLabel& label, const std::vector<TextLine>& lines, const QColor& leader)
{
    if (label.leader) {
        painter.setPen(inkPen(leader, LeaderWidth));
        painter.drawLine(lineOf(*label.leader));
    }
    const reittora::PixelRect text = label.textBox();
    const double textHeight = lineHeight(painter) * static_cast<double>(lines.size());
    const double lineStep = textHeight / static_cast<double>(lines.size());
    // The lines are centred as a block in the box's height: two lines of 15 in a box 34 high start
    // 2 below its top. The padding is taken off at both sides, so aligned text keeps clear of the
    // box's edges.
    QRectF lineBox(
        text.left + TextPadding, text.top + (text.height - textHeight) / 2, text.width - 2 * TextPadding, lineStep);
    for (const TextLine& line : lines) {
        painter.setPen(line.colour);
        painter.drawText(lineBox, alignmentOf(label.alignment) | Qt::AlignVCenter, line.text);
        lineBox.translate(0, lineStep);
    }
}

void drawVector(QPainter& painter, const reittora::VectorMarks& marks, const DrawnVector& vector,
    const PlacedLabel& label, const PictureColours& colours)
{
    painter.setPen(inkPen(colours.ink));
    // A dot replaces the vector's line; a callout and arrowheads are drawn in either case if the
    // layout has them.
    if (marks.dot) {
        painter.setBrush(colours.ink);
        painter.drawEllipse(pointOf(marks.line.from), reittora::DotRadius, reittora::DotRadius);
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.drawLine(lineOf(marks.line));
    }
    if (marks.callout)
        painter.drawLine(lineOf(*marks.callout));
    for (const PixelSegment& arm : marks.arrowheads)
        painter.drawLine(lineOf(arm));
    std::vector<TextLine> lines;
    for (const reittora::LabelLine& line : vector.label)
        lines.push_back({QString::fromStdString(line.text), line.sought ? colours.result : colours.ink});
    drawLabel(painter, label, lines, colours.leader);
}

void drawGap(QPainter& painter, const TriangleLayout& layout, const reittora::ClosingGap& gap, const PlacedLabel& label,
    const PictureColours& colours)
{
    painter.setPen(inkPen(colours.gap, LineWidth, Qt::DashLine));
    // The layout may give no line for the gap; its label is drawn all the same.
    if (layout.gapLine)
        painter.drawLine(lineOf(*layout.gapLine));
    drawLabel(painter, label, {{QString::fromStdString(gap.text), colours.gap}}, colours.leader);
}

void drawNorthArrow(QPainter& painter, const TriangleLayout& layout, const PictureColours& colours)
{
    const QLineF arrow = lineOf(layout.northArrow);
    painter.setPen(inkPen(colours.ink));
    painter.drawLine(arrow);
    const QPointF point = arrow.p2();
    QPainterPath head;
    head.moveTo(point);
    // The arrow's second point is its tip and y grows downwards, so the head's base lies 9 pixels
    // below it. This fits only an arrow that points straight up.
    head.lineTo(point + QPointF(-reittora::NorthArrowHalfWidth, 9));
    head.lineTo(point + QPointF(reittora::NorthArrowHalfWidth, 9));
    head.closeSubpath();
    painter.fillPath(head, colours.ink);
    drawLabel(painter, layout.northLabel, {{North, colours.ink}}, colours.leader);
}

void drawScaleBar(
    QPainter& painter, const TriangleLayout& layout, const reittora::ScaleBar& bar, const PictureColours& colours)
{
    const QLineF line = lineOf(layout.scaleBar);
    // Taken off and added at each end, so a tick is twice ScaleBarTick high and centred on the
    // bar.
    const QPointF tick(0, reittora::ScaleBarTick);
    painter.setPen(inkPen(colours.ink));
    painter.drawLine(line);
    painter.drawLine(line.p1() - tick, line.p1() + tick);
    painter.drawLine(line.p2() - tick, line.p2() + tick);
    drawLabel(painter, layout.scaleBarLabel, {{QString::fromStdString(bar.text), colours.ink}}, colours.leader);
}

} // namespace

QFont pixelFont(const QFont& font)
{
    QFont inPixels = font;
    // A font set in points has a pixelSize() of -1, and QFontInfo then tells the pixels it
    // resolves to. A font already in pixels comes back as it was, so a second call changes
    // nothing.
    if (font.pixelSize() <= 0)
        inPixels.setPixelSize(QFontInfo(font).pixelSize());
    return inPixels;
}

reittora::LabelSizes measureLabels(const TriangleGeometry& triangle, const QFont& font)
{
    const QFontMetricsF metrics(pixelFont(font));
    reittora::LabelSizes sizes;
    sizes.water = sizeOf(vectorLines(triangle.water), metrics);
    sizes.current = sizeOf(vectorLines(triangle.current), metrics);
    sizes.ground = sizeOf(vectorLines(triangle.ground), metrics);
    if (triangle.gap)
        sizes.gap = sizeOf({QString::fromStdString(triangle.gap->text)}, metrics);
    sizes.scaleBar = sizeOf({QString::fromStdString(triangle.scaleBar.text)}, metrics);
    sizes.north = sizeOf({North}, metrics);
    return sizes;
}

TriangleLayout layoutFor(const TriangleGeometry& triangle, const QSizeF& size, const QFont& font)
{
    return reittora::layoutTriangle(triangle, measureLabels(triangle, font), {size.width(), size.height()});
}

void paintTriangle(QPainter& painter, const TriangleGeometry& triangle, const QSizeF& size, const QFont& font,
    const PictureColours& colours)
{
    paintLaidOutTriangle(painter, triangle, layoutFor(triangle, size, font), size, font, colours);
}

void paintLaidOutTriangle(QPainter& painter, const TriangleGeometry& triangle, const TriangleLayout& layout,
    const QSizeF& size, const QFont& font, const PictureColours& colours)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(pixelFont(font));
    // Covers whatever was there, so anything meant to lie over the triangle must be painted after
    // this method returns.
    painter.fillRect(QRectF(QPointF(), size), colours.paper);
    // Painted before the vectors, so that their solid lines lie over the dashed one.
    if (triangle.gap && layout.gap)
        drawGap(painter, layout, *triangle.gap, *layout.gap, colours);
    drawVector(painter, layout.waterMarks, triangle.water, layout.water, colours);
    drawVector(painter, layout.currentMarks, triangle.current, layout.current, colours);
    drawVector(painter, layout.groundMarks, triangle.ground, layout.ground, colours);
    drawNorthArrow(painter, layout, colours);
    drawScaleBar(painter, layout, triangle.scaleBar, colours);
    painter.restore();
}

} // namespace picture
