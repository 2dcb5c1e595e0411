#include "answer_painter.h"

#include "triangle_painter.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace picture {

namespace {

// A teacher's red pen on the paper the triangle is drawn on.
const QColor AnswerColour(0xc0, 0x10, 0x10);
constexpr double AnswerLineWidth = 2;
constexpr double TipMarkRadius = 3;
// The label's gap from the answer's tip, beyond it.
constexpr double LabelGap = 6;

QPointF pointOf(reittora::PixelPoint p)
{
    return {p.x, p.y};
}

// Beyond the tip along the line, kept within the picture.
QRectF labelBox(const QLineF& line, const QSizeF& textSize, const QSizeF& size)
{
    QPointF centre = line.p2();
    if (line.length() > 0) {
        const QPointF along = (line.p2() - line.p1()) / line.length();
        centre += along * (LabelGap + std::max(textSize.width(), textSize.height()) / 2);
    }
    QRectF box(QPointF(), textSize);
    box.moveCenter(centre);
    box.moveLeft(std::clamp(box.left(), 0.0, std::max(0.0, size.width() - box.width())));
    box.moveTop(std::clamp(box.top(), 0.0, std::max(0.0, size.height() - box.height())));
    return box;
}

} // namespace

void paintAnswerPicture(
    QPainter& painter, const reittora::exercises::AnswerDrawing& drawing, const QSizeF& size, const QFont& font)
{
    paintTriangle(painter, drawing.triangle, size, font);
    if (drawing.answers.empty())
        return;
    const reittora::TriangleLayout layout = layoutFor(drawing.triangle, size, font);
    const QFont textFont = pixelFont(font);
    const QFontMetricsF metrics(textFont);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(textFont);
    for (const auto& answer : drawing.answers) {
        const QLineF line(pointOf(layout.toPixels(answer.start)), pointOf(layout.toPixels(answer.end)));
        painter.setPen(QPen(AnswerColour, AnswerLineWidth, Qt::DashLine, Qt::RoundCap));
        painter.drawLine(line);
        painter.setBrush(AnswerColour);
        painter.drawEllipse(line.p2(), TipMarkRadius, TipMarkRadius);
        painter.setBrush(Qt::NoBrush);
        const QString label = QString::fromStdString(answer.label);
        const QSizeF textSize(metrics.horizontalAdvance(label) + 4, metrics.height());
        painter.drawText(labelBox(line, textSize, size), Qt::AlignCenter, label);
    }
    painter.restore();
}

} // namespace picture
