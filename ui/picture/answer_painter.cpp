#include "answer_painter.h"

#include "triangle_painter.h"

#include <QFontMetricsF>
#include <QPainter>

namespace picture {

namespace {

// A teacher's red pen on the paper the triangle is drawn on.
const QColor AnswerColour(0xc0, 0x10, 0x10);
constexpr double AnswerLineWidth = 2;
constexpr double TipMarkRadius = 3;
// Room to either side of the label's text.
constexpr double TextPadding = 2;

QPointF pointOf(reittora::PixelPoint p)
{
    return {p.x, p.y};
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
        const reittora::PixelRect box = reittora::exercises::answerLabelBox(layout.toPixels(answer.start),
            layout.toPixels(answer.end), {metrics.horizontalAdvance(label) + 2 * TextPadding, metrics.height()},
            {size.width(), size.height()});
        painter.drawText(QRectF(box.left, box.top, box.width, box.height), Qt::AlignCenter, label);
    }
    painter.restore();
}

} // namespace picture
