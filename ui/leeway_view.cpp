#include "leeway_view.h"

#include "theme_colours.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

const QString WindLabel = QStringLiteral("tuuli");
const QString NoLeewayText = QStringLiteral("Ei sortoa");
const QString NorthLabel = QStringLiteral("N");

// A point at a compass direction from the centre: north up, clockwise.
QPointF towards(const QPointF& centre, double degrees, double radius)
{
    const double radians = degrees * std::numbers::pi / 180;
    return centre + QPointF(std::sin(radians) * radius, -std::cos(radians) * radius);
}

void drawArrow(QPainter& painter, const QPointF& from, const QPointF& to)
{
    painter.drawLine(from, to);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length == 0)
        return;
    const QPointF unit = along / length;
    const QPointF across(-unit.y(), unit.x());
    constexpr double Head = 7;
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - unit * Head + across * Head / 2);
    head.lineTo(to - unit * Head - across * Head / 2);
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// A label just outside the end of a line, centred on the line's direction.
void drawLabelAt(QPainter& painter, const QPointF& centre, double degrees, double radius, const QString& text)
{
    const QPointF at = towards(centre, degrees, radius);
    const QRectF box = painter.fontMetrics().boundingRect(text);
    painter.drawText(QRectF(at.x() - box.width() / 2, at.y() - box.height() / 2, box.width() + 2, box.height()),
        Qt::AlignCenter, text);
}

} // namespace

LeewayView::LeewayView(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void LeewayView::setMark(std::optional<LeewayMark> mark)
{
    mark_ = std::move(mark);
    update();
}

QSize LeewayView::sizeHint() const
{
    return {170, 170};
}

void LeewayView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // On the same paper as the triangle beside it.
    const picture::PictureColours colours = screenPictureColours(palette());
    painter.fillRect(rect(), colours.paper);
    if (!mark_) {
        painter.setPen(colours.gap);
        painter.drawText(rect(), Qt::AlignCenter, NoLeewayText);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    // Room round the circle for the longest label.
    const double margin
        = std::max(painter.fontMetrics().horizontalAdvance(mark_->waterCourseLabel), painter.fontMetrics().height() * 2)
        + 4;
    const double radius = std::min(width(), height()) / 2.0 - margin;

    painter.setPen(QPen(colours.leader, 1, Qt::DotLine));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(colours.ink);
    drawLabelAt(painter, centre, 0, radius + painter.fontMetrics().height() / 2.0 + 2, NorthLabel);

    // The wind comes in from outside towards the boat.
    painter.setPen(QPen(colours.ink, 1, Qt::DashLine));
    drawArrow(painter, towards(centre, mark_->windFrom, radius), towards(centre, mark_->windFrom, radius * 0.25));
    // Beside the wind's arrow, a quarter turn clockwise from its line.
    const QPointF windMiddle = towards(centre, mark_->windFrom, radius * 0.6);
    drawLabelAt(painter, windMiddle, mark_->windFrom + 90, painter.fontMetrics().horizontalAdvance(WindLabel) / 2.0 + 4,
        WindLabel);

    painter.setPen(QPen(colours.ink, 2));
    drawArrow(painter, centre, towards(centre, mark_->heading, radius));
    // The course through the water is what the leeway gives: a result.
    const QColor course = colours.result;
    painter.setPen(QPen(course, 2));
    drawArrow(painter, centre, towards(centre, mark_->waterCourse, radius));

    // The angle between the heading and the course through the water.
    const double arcRadius = radius * 0.55;
    const double turn = std::remainder(mark_->waterCourse - mark_->heading, 360.0);
    painter.setPen(QPen(course, 1));
    const QRectF arcBox(centre.x() - arcRadius, centre.y() - arcRadius, 2 * arcRadius, 2 * arcRadius);
    // Qt's angles run counter-clockwise from three o'clock, in sixteenths.
    painter.drawArc(arcBox, int(std::lround((90 - mark_->heading) * 16)), int(std::lround(-turn * 16)));

    painter.setPen(colours.ink);
    const double labelRadius = radius + margin / 2;
    const bool apart = std::fabs(turn) > 12;
    const double spread = apart ? 0 : (turn >= 0 ? 10 : -10);
    drawLabelAt(painter, centre, mark_->heading - spread, labelRadius, mark_->headingLabel);
    drawLabelAt(painter, centre, mark_->waterCourse + spread, labelRadius, mark_->waterCourseLabel);
    const QRectF text(0, height() - painter.fontMetrics().height() - 2, width(), painter.fontMetrics().height());
    painter.drawText(text, Qt::AlignCenter, mark_->angleLabel);
}
