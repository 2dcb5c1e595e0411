/*
 * Paints a triangle with answers laid over it in red. paintAnswerPicture measures the answers'
 * labels and hands them to layoutAnswerDrawing together with the triangle's own label sizes, so
 * one layout places both. paintLaidOutTriangle then fills the paper and draws the triangle, which
 * is why the answers have to follow it. An answer finds its line and its label in the layout under
 * its own index.
 */
#include "answer_painter.h"

#include "layout_marks.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace picture {

namespace {

// A teacher's red pen on the paper the triangle is drawn on; on a dark
// screen a lighter red, to keep its contrast.
const QColor AnswerColour(0xc0, 0x10, 0x10);
const QColor LeaderColour(0xd0, 0x80, 0x80);
const QColor DarkAnswerColour(0xff, 0x8a, 0x8a);
const QColor DarkLeaderColour(0xa0, 0x60, 0x60);

bool isDark(const QColor& paper)
{
    // Lightness runs from 0 for black to 255 for white, so the split falls in the middle: 127
    // counts as dark, 128 as light.
    return paper.lightness() < 128;
}

} // namespace

QColor answerColour(const QColor& paper)
{
    return isDark(paper) ? DarkAnswerColour : AnswerColour;
}

void paintAnswerPicture(QPainter& painter, const reittora::exercises::AnswerDrawing& drawing, const QSizeF& size,
    const QFont& font, const PictureColours& colours)
{
    const QColor answerInk = answerColour(colours.paper);
    const QColor leaderColour = isDark(colours.paper) ? DarkLeaderColour : LeaderColour;
    const QFont textFont = pixelFont(font);
    const QFontMetricsF metrics(textFont);
    std::vector<reittora::BoxSize> labels;
    for (const auto& answer : drawing.answers) {
        const QStringList lines = QString::fromStdString(answer.label).split(QLatin1Char('\n'));
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, metrics.horizontalAdvance(line));
        // As wide as the widest line plus padding on both sides, as high as all lines together:
        // two lines of 15 with the wider at 60 give 64 by 30.
        labels.push_back({width + 2 * TextPadding, metrics.height() * static_cast<double>(lines.size())});
    }
    const reittora::TriangleLayout layout = reittora::exercises::layoutAnswerDrawing(
        drawing, measureLabels(drawing.triangle, font), labels, {size.width(), size.height()});
    paintLaidOutTriangle(painter, drawing.triangle, layout, size, font, colours);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(textFont);
    for (std::size_t i = 0; i < drawing.answers.size(); ++i) {
        const QLineF line = lineOf(layout.overlayLines[i]);
        // Set anew on each pass, because the label drawn below leaves a solid pen behind.
        painter.setPen(QPen(answerInk, reittora::OverlayLineWidth, Qt::DashLine, Qt::RoundCap));
        painter.drawLine(line);
        painter.setBrush(answerInk);
        painter.drawEllipse(line.p2(), reittora::OverlayTipRadius, reittora::OverlayTipRadius);
        painter.setBrush(Qt::NoBrush);
        const reittora::PlacedLabel& label = layout.overlayLabels[i];
        if (label.leader) {
            painter.setPen(QPen(leaderColour, LeaderWidth));
            painter.drawLine(lineOf(*label.leader));
        }
        painter.setPen(answerInk);
        const reittora::PixelRect box = label.textBox();
        // drawText breaks the text at its newlines, the same lines that were measured above.
        painter.drawText(QRectF(box.left, box.top, box.width, box.height), Qt::AlignCenter,
            QString::fromStdString(drawing.answers[i].label));
    }
    painter.restore();
}

} // namespace picture
