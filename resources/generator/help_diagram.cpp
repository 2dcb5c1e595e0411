/*
 * Paints the triangle's lines on a plain ground, then letters the corners and after them the
 * sides. The corner constants fix the geometry: the arrow tip and the side midpoints are derived
 * from them, and each label sits at a fixed pixel offset from one of these points. Lettering is
 * filled as outlines rather than drawn as text, with fonts whose loading errors pass straight out
 * to the caller.
 */
#include "help_diagram.h"

#include "font_file.h"
#include "text_outline.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace reittora {

namespace {

constexpr QSize diagramSize(197, 116);
constexpr QColor diagramPaper(210, 210, 210);
constexpr QColor diagramInk(0, 0, 0);

// On half pixels so that the level line falls on one row.
constexpr QPointF cornerA(22.5, 38.5);
// From B to C is (13, 44), so the tip six tenths further on lies at (171.3, 108.9), above the
// three rows that must stay blank from 113 down.
constexpr QPointF cornerB(150.5, 38.5);
constexpr QPointF cornerC(163.5, 82.5);
// The current runs on past C to the arrowhead.
constexpr QPointF arrowTip = cornerC + (cornerC - cornerB) * 0.6;
constexpr qreal arrowLength = 10;
constexpr qreal arrowHalfWidth = 4;

// The shaft stops at the head so that the pen's end cannot blunt the point.
void drawArrow(QPainter& painter, QPointF from, QPointF tip)
{
    const QPointF direction = tip - from;
    // The start and the tip must differ, or this divides by zero.
    const QPointF unit = direction / std::hypot(direction.x(), direction.y());
    // The unit vector turned by a quarter, used to spread the head's base to both sides of the
    // shaft.
    const QPointF across(-unit.y(), unit.x());
    const QPointF base = tip - unit * arrowLength;
    painter.drawLine(from, base);
    QPainterPath head;
    const QPointF halfBase = across * arrowHalfWidth;
    head.addPolygon(QPolygonF({tip, base + halfBase, base - halfBase}));
    painter.fillPath(head, diagramInk);
}

void drawCentredAt(QPainter& painter, const QRawFont& font, const QString& text, QPointF centre)
{
    // Centring uses the box around the inked outline, not the font's advance or line height, so
    // the visible letters sit on the point.
    const QPainterPath outline = textOutline(font, text);
    painter.fillPath(outline.translated(centre - outline.boundingRect().center()), diagramInk);
}

} // namespace

QImage drawHelpDiagram()
{
    QImage image(diagramSize, QImage::Format_RGB32);
    image.fill(diagramPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(diagramInk, 1.2));
    painter.drawLine(cornerA, cornerB);
    painter.drawLine(cornerA, cornerC);
    drawArrow(painter, cornerB, arrowTip);

    const QRawFont corner = font_files::load(font_files::sansBold, 13);
    drawCentredAt(painter, corner, "A", cornerA + QPointF(-11, 0));
    drawCentredAt(painter, corner, "B", cornerB + QPointF(8, -9));
    drawCentredAt(painter, corner, "C", cornerC + QPointF(-9, 8));

    // Side names are smaller than the corner letters so that the long ones fit along their sides.
    const QRawFont label = font_files::load(font_files::sansBold, 10);
    const QPointF middleAB = (cornerA + cornerB) / 2;
    const QPointF middleBC = (cornerB + cornerC) / 2;
    const QPointF middleAC = (cornerA + cornerC) / 2;
    drawCentredAt(painter, label, "SVS - NVS - MVS", middleAB + QPointF(0, -9));
    // The two names of side B-C go left and right of its middle, 13 pixels each way.
    drawCentredAt(painter, label, "VS", middleBC + QPointF(-13, 0));
    drawCentredAt(painter, label, "VN", middleBC + QPointF(13, 0));
    drawCentredAt(painter, label, "SPS - NPS - MPS", middleAC + QPointF(-14, 22));
    return image;
}

} // namespace reittora
