#include "triangle_view.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using reittora::ChartPoint;
using reittora::DrawnVector;
using reittora::TriangleGeometry;

namespace {

// Room around the drawing for a label beside a vector at its edge: two short
// lines of text above or below, one line's width to either side.
constexpr double SideMargin = 64;
constexpr double EndMargin = 40;

constexpr double LineWidth = 1.5;
constexpr double DotRadius = 3.5;
constexpr double ArrowheadLength = 8;
constexpr double ArrowheadHalfAngle = 25 * std::numbers::pi / 180;
constexpr double ArrowheadSpacing = 6;
constexpr double LabelDistance = 7;
// A label this far sideways, or more, lines its text up towards its line.
constexpr double SidewaysLabel = 0.3;

constexpr double NorthArrowX = 16;
constexpr double NorthArrowTop = 20;
constexpr double NorthArrowBottom = 38;
constexpr double ScaleBarLeft = 12;
constexpr double ScaleBarFromBottom = 14;
constexpr double ScaleBarTick = 4;

const QColor PaperColour(Qt::white);
const QColor InkColour(Qt::black);
// The main window's colour for results.
const QColor SoughtColour(0x00, 0x00, 0x80);
const QColor GapColour(0x60, 0x60, 0x60);

const QString NoTriangleText = QStringLiteral("Ei laskettua kolmiota");

struct TextLine {
    QString text;
    QColor colour;
};

// Widths in device pixels, however the picture is scaled.
QPen inkPen(const QColor& colour, Qt::PenStyle style = Qt::SolidLine)
{
    QPen pen(colour, LineWidth, style, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    return pen;
}

QPointF pixelsOf(const QTransform& toPixels, ChartPoint point)
{
    return toPixels.map(QPointF(point.east, point.north));
}

// A unit step on the screen, where y grows downwards.
QPointF screenStep(double degrees)
{
    const double radians = degrees * std::numbers::pi / 180;
    return {std::sin(radians), -std::cos(radians)};
}

QPointF screenSide(ChartPoint side)
{
    return {side.east, -side.north};
}

QPointF rotated(QPointF v, double radians)
{
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {v.x() * c - v.y() * s, v.x() * s + v.y() * c};
}

// Open arrowheads, spaced and centred on the middle of the line.
void drawArrowheads(QPainter& painter, QPointF middle, QPointF step, int count)
{
    const QPointF back = -ArrowheadLength * step;
    const QPointF leftArm = rotated(back, ArrowheadHalfAngle);
    const QPointF rightArm = rotated(back, -ArrowheadHalfAngle);
    const double groupDepth = ArrowheadLength * std::cos(ArrowheadHalfAngle);
    for (int i = 0; i < count; ++i) {
        const double along = (i - (count - 1) / 2.0) * ArrowheadSpacing + groupDepth / 2;
        const QPointF tip = middle + along * step;
        const QPointF arms[] = {tip + leftArm, tip, tip + rightArm};
        painter.drawPolyline(arms, 3);
    }
}

// Lines of a label to the right of its line start together, to the left end together.
Qt::Alignment alignmentBeside(QPointF side)
{
    if (side.x() > SidewaysLabel)
        return Qt::AlignLeft;
    if (side.x() < -SidewaysLabel)
        return Qt::AlignRight;
    return Qt::AlignHCenter;
}

// Text lines beside an anchor on the given side: the box is pushed out along the
// side just far enough that none of it reaches back over the anchor's line.
void drawLabel(QPainter& painter, QPointF anchor, QPointF side, const std::vector<TextLine>& lines)
{
    const QFontMetricsF metrics(painter.font(), painter.device());
    double width = 0;
    for (const TextLine& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line.text));
    const QSizeF size(width, metrics.height() * static_cast<double>(lines.size()));
    const double reach = (std::fabs(side.x()) * size.width() + std::fabs(side.y()) * size.height()) / 2;
    QRectF box(QPointF(), size);
    box.moveCenter(anchor + (LabelDistance + reach) * side);

    const Qt::Alignment horizontal = alignmentBeside(side);
    QRectF lineBox(box.topLeft(), QSizeF(width, metrics.height()));
    for (const TextLine& line : lines) {
        painter.setPen(line.colour);
        painter.drawText(lineBox, horizontal | Qt::AlignVCenter, line.text);
        lineBox.translate(0, metrics.height());
    }
}

void drawVector(QPainter& painter, const QTransform& toPixels, const DrawnVector& vector)
{
    const QPointF start = pixelsOf(toPixels, vector.start);
    const QPointF end = pixelsOf(toPixels, vector.end);
    painter.setPen(inkPen(InkColour));
    const QPointF side = screenSide(vector.labelSide);
    QPointF anchor = start + DotRadius * side;
    if (vector.dot) {
        painter.setBrush(InkColour);
        painter.drawEllipse(start, DotRadius, DotRadius);
        painter.setBrush(Qt::NoBrush);
    } else {
        painter.drawLine(start, end);
        anchor = (start + end) / 2;
        drawArrowheads(painter, anchor, screenStep(vector.direction), vector.arrowheads);
    }

    std::vector<TextLine> lines;
    for (const reittora::LabelLine& line : vector.label)
        lines.push_back({QString::fromStdString(line.text), line.sought ? SoughtColour : InkColour});
    drawLabel(painter, anchor, side, lines);
}

void drawGap(QPainter& painter, const QTransform& toPixels, const reittora::ClosingGap& gap)
{
    const QPointF from = pixelsOf(toPixels, gap.from);
    const QPointF to = pixelsOf(toPixels, gap.to);
    painter.setPen(inkPen(GapColour, Qt::DashLine));
    painter.drawLine(from, to);
    drawLabel(painter, (from + to) / 2, screenSide(gap.labelSide), {{QString::fromStdString(gap.text), GapColour}});
}

void drawNorthArrow(QPainter& painter)
{
    painter.setPen(inkPen(InkColour));
    painter.drawLine(QPointF(NorthArrowX, NorthArrowBottom), QPointF(NorthArrowX, NorthArrowTop));
    QPainterPath head;
    head.moveTo(NorthArrowX, NorthArrowTop - 2);
    head.lineTo(NorthArrowX - 4, NorthArrowTop + 7);
    head.lineTo(NorthArrowX + 4, NorthArrowTop + 7);
    head.closeSubpath();
    painter.fillPath(head, InkColour);
    drawLabel(painter, QPointF(NorthArrowX, NorthArrowTop - 2), QPointF(0, -1), {{QStringLiteral("N"), InkColour}});
}

void drawScaleBar(QPainter& painter, const QTransform& toPixels, const reittora::ScaleBar& bar, const QSize& size)
{
    const double y = size.height() - ScaleBarFromBottom;
    const QPointF left(ScaleBarLeft, y);
    const QPointF right(ScaleBarLeft + bar.length * toPixels.m11(), y);
    const QPointF tick(0, ScaleBarTick);
    painter.setPen(inkPen(InkColour));
    painter.drawLine(left, right);
    painter.drawLine(left - tick, left + tick);
    painter.drawLine(right - tick, right + tick);
    drawLabel(painter, right, QPointF(1, 0), {{QString::fromStdString(bar.text), InkColour}});
}

} // namespace

TriangleView::TriangleView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TriangleView::setTriangle(std::optional<TriangleGeometry> triangle)
{
    // The main window sets the same triangle after every handler.
    if (triangle == triangle_)
        return;
    triangle_ = std::move(triangle);
    update();
}

void TriangleView::drawTo(QPaintDevice& device, const QSize& size) const
{
    QPainter painter(&device);
    paint(painter, size);
}

QTransform TriangleView::fitTransform(const TriangleGeometry& triangle, const QSizeF& size)
{
    const reittora::ChartBounds& bounds = triangle.bounds;
    const double roomWidth = std::max(1.0, size.width() - 2 * SideMargin);
    const double roomHeight = std::max(1.0, size.height() - 2 * EndMargin);
    const double scale = std::min(roomWidth / bounds.width(), roomHeight / bounds.height());
    const double centreEast = (bounds.minEast + bounds.maxEast) / 2;
    const double centreNorth = (bounds.minNorth + bounds.maxNorth) / 2;
    return QTransform(
        scale, 0, 0, -scale, size.width() / 2 - scale * centreEast, size.height() / 2 + scale * centreNorth);
}

QSize TriangleView::sizeHint() const
{
    return {400, 360};
}

void TriangleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, size());
}

void TriangleView::paint(QPainter& painter, const QSize& size) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font());
    painter.fillRect(QRect(QPoint(), size), PaperColour);
    if (!triangle_) {
        painter.setPen(InkColour);
        painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, NoTriangleText);
        return;
    }

    const QTransform toPixels = fitTransform(*triangle_, size);
    if (triangle_->gap)
        drawGap(painter, toPixels, *triangle_->gap);
    drawVector(painter, toPixels, triangle_->water);
    drawVector(painter, toPixels, triangle_->current);
    drawVector(painter, toPixels, triangle_->ground);
    drawNorthArrow(painter);
    drawScaleBar(painter, toPixels, triangle_->scaleBar, size);
}
