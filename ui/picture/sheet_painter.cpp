/*
 * Draws a finished sheet layout with Qt and writes it to a file. sheetMeasure gives the layout the
 * sizes of its texts, paintSheet draws the result from the bottom layer up, and writeSheet runs
 * that same painting on a PDF, SVG or PNG device chosen by suffix. The drawing works in sheet
 * units throughout, and a device with another resolution is served by scaling the painter. Text is
 * measured and painted in the same role fonts, which keeps it within the boxes the layout made for
 * it.
 */
#include "sheet_painter.h"

#include "answer_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <cmath>
#include <numbers>

namespace picture {

namespace {

using reittora::PixelPoint;
using reittora::SheetTextRole;
using reittora::SymbolShape;

// Font heights in sheet units (1/96 inch) by role: grid figures, names, the construction, notes.
int fontPixels(SheetTextRole role)
{
    switch (role) {
    case SheetTextRole::Grid:
        return 8;
    case SheetTextRole::Name:
        return 9;
    case SheetTextRole::Construction:
        return 11;
    case SheetTextRole::Note:
        return 11;
    case SheetTextRole::Answer:
        return 11;
    }
    return 9;
}

// Both sheetMeasure and paintSheet take their fonts from here, so a change to a role's size or
// weight reaches the layout and the drawn text together. Bold and italic are set outright,
// whatever the base font has.
QFont roleFont(const QFont& base, SheetTextRole role)
{
    QFont font = base;
    font.setPixelSize(fontPixels(role));
    font.setBold(role == SheetTextRole::Construction || role == SheetTextRole::Answer);
    font.setItalic(role == SheetTextRole::Name);
    return font;
}

QPointF point(PixelPoint p)
{
    return {p.x, p.y};
}

const QColor Land(0xf2, 0xe2, 0xb3);
const QColor Water(0xfb, 0xfd, 0xff);
const QColor Depth(0x3a, 0x7c, 0xc0);
const QColor Grid(0xb0, 0xb0, 0xb0);
const QColor Rose(0xa0, 0x20, 0x90);
const QColor Construction(0x10, 0x10, 0x10);
const QColor Mark(0x30, 0x30, 0x30);

// Only a closed line is filled with the painter's brush; an open one is just stroked.
void polyline(QPainter& painter, const reittora::SheetPolyline& line)
{
    QPolygonF polygon;
    for (const PixelPoint p : line.points)
        polygon << point(p);
    if (line.closed)
        painter.drawPolygon(polygon);
    else
        painter.drawPolyline(polygon);
}

// Draws in the caller's pen but sets brushes of its own. On return the brush holds the dot's
// colour, so code that draws shapes afterwards must set its own brush first.
void symbol(QPainter& painter, const reittora::SheetSymbol& s, const QColor& dot = Construction)
{
    const double r = s.size / 2;
    const QPointF c = point(s.at);
    painter.setBrush(Qt::NoBrush);
    switch (s.shape) {
    case SymbolShape::Star: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Ten corners 36 degrees apart, clockwise from the top, every other one pulled in to
            // 0.4 of the radius: at size 10 the tips lie 5 from the centre and the notches 2. The
            // cosine is negated because y grows downwards.
            const double angle = i * std::numbers::pi / 5;
            const double radius = i % 2 == 0 ? r : r * 0.4;
            star << c + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
        }
        painter.setBrush(Rose);
        painter.drawPolygon(star);
        break;
    }
    case SymbolShape::RingWithText:
        painter.drawEllipse(c, r, r);
        painter.drawEllipse(c, r * 0.25, r * 0.25);
        break;
    case SymbolShape::Triangle:
        painter.drawPolygon(QPolygonF{c + QPointF(0, -r), c + QPointF(r, r * 0.8), c + QPointF(-r, r * 0.8)});
        break;
    case SymbolShape::UprightDot:
        // The symbol's position is the foot of the stem; the filled head sits r above it.
        painter.drawLine(c, c + QPointF(0, -r));
        painter.setBrush(Mark);
        painter.drawEllipse(c + QPointF(0, -r), r * 0.45, r * 0.45);
        break;
    case SymbolShape::Square:
        painter.drawRect(QRectF(c.x() - r * 0.7, c.y() - r * 0.7, r * 1.4, r * 1.4));
        break;
    case SymbolShape::CircleDot:
        painter.drawEllipse(c, r, r);
        break;
    case SymbolShape::SemicircleDot: {
        QPainterPath half;
        half.moveTo(c + QPointF(-r, 0));
        // Qt counts angles anticlockwise from three o'clock, so this runs from the left end over
        // the top to the right end. The path stays open, so no base line is drawn.
        half.arcTo(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 180, -180);
        painter.drawPath(half);
        break;
    }
    case SymbolShape::TriangleDot:
        painter.drawPolygon(QPolygonF{c + QPointF(0, -r), c + QPointF(r, r * 0.7), c + QPointF(-r, r * 0.7)});
        break;
    }
    // Whatever the shape, a small dot marks the exact position.
    painter.setBrush(dot);
    painter.drawEllipse(c, 0.6, 0.6);
}

} // namespace

reittora::SheetMeasure sheetMeasure(const QFont& base)
{
    // The font is captured by value, so the returned function still works after the caller's font
    // is gone. Widths are rounded up with one unit to spare, so 41.2 becomes 43; a height of 12.3
    // becomes 13.
    return [base](std::string_view text, SheetTextRole role) {
        const QFontMetricsF metrics(roleFont(base, role));
        const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return reittora::BoxSize{std::ceil(metrics.horizontalAdvance(string)) + 1, std::ceil(metrics.height())};
    };
}

void paintSheet(QPainter& painter, const reittora::SheetLayout& sheet, const QFont& base)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(0, 0, sheet.paper.width, sheet.paper.height), Qt::white);
    const QRectF frame(sheet.frame.left, sheet.frame.top, sheet.frame.width, sheet.frame.height);
    painter.fillRect(frame, Water);

    painter.save();
    // Chart contents that run past the frame are cut at its edge. The border, the ticks and the
    // texts come after the restore, so this clip does not touch them.
    painter.setClipRect(frame);
    painter.setPen(QPen(Mark, 0.8));
    painter.setBrush(Land);
    for (const auto& island : sheet.islands)
        polyline(painter, island);
    // Emptied so that closed depth lines and the rose's circles do not fill over what lies under
    // them.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Depth, 0.8, Qt::DashDotLine));
    for (const auto& line : sheet.depthLines)
        polyline(painter, line);
    painter.setPen(QPen(Grid, 0.5));
    for (const auto& line : sheet.grid)
        painter.drawLine(point(line.from), point(line.to));
    painter.setPen(QPen(Mark, 0.8, Qt::DashLine));
    for (const auto& line : sheet.transitLines)
        polyline(painter, line);
    painter.setPen(QPen(Rose, 0.6));
    painter.drawEllipse(point(sheet.roseCentre), sheet.roseRadius, sheet.roseRadius);
    painter.drawEllipse(point(sheet.roseCentre), sheet.roseRadius * 0.72, sheet.roseRadius * 0.72);
    for (const auto& tick : sheet.roseTicks)
        painter.drawLine(point(tick.from), point(tick.to));

    for (const auto& line : sheet.positionLines) {
        painter.setPen(QPen(Construction, 1.2, line.dashed ? Qt::DashLine : Qt::SolidLine));
        polyline(painter, line);
    }
    // Solid again, since the last position line may have left a dashed pen.
    painter.setPen(QPen(Construction, 1.2));
    for (const auto& run : sheet.runs) {
        painter.drawLine(point(run.line.from), point(run.line.to));
        for (const auto& stroke : run.arrowheads)
            painter.drawLine(point(stroke.from), point(stroke.to));
    }
    if (sheet.cockedHat) {
        // The fill hides the parts of the lines inside it, as they are already painted; the
        // symbols come later and stay on top.
        painter.setBrush(QColor(0xff, 0xd0, 0xd0));
        polyline(painter, *sheet.cockedHat);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(QPen(Mark, 0.8));
    for (const auto& s : sheet.symbols)
        symbol(painter, s);
    // The sheet is painted on white whatever the screen's palette, so this is the darker red.
    const QColor answer = answerColour(Qt::white);
    painter.setPen(QPen(answer, 1.5));
    for (const auto& s : sheet.answers)
        symbol(painter, s, answer);
    painter.restore();

    painter.setPen(QPen(Qt::black, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);
    painter.setPen(QPen(Qt::black, 0.6));
    for (const auto& tick : sheet.ticks)
        painter.drawLine(point(tick.from), point(tick.to));

    for (const auto& text : sheet.texts) {
        painter.setFont(roleFont(base, text.role));
        painter.setPen(text.role == SheetTextRole::Note ? Rose
                : text.role == SheetTextRole::Answer  ? answer
                                                      : QColor(Qt::black));
        // The leader takes the pen just set, and so the colour of its text.
        if (text.placed.leader)
            painter.drawLine(point(text.placed.leader->from), point(text.placed.leader->to));
        const auto& box = text.placed.box;
        const Qt::Alignment alignment = text.placed.alignment == reittora::TextAlignment::Left
            ? Qt::AlignLeft
            : text.placed.alignment == reittora::TextAlignment::Right ? Qt::AlignRight : Qt::AlignHCenter;
        painter.drawText(QRectF(box.left, box.top, box.width, box.height), alignment | Qt::AlignVCenter,
            QString::fromStdString(text.text));
    }
}

bool writeSheet(const QString& path, const reittora::SheetLayout& sheet, const QFont& base, WriteFailure* failure)
{
    const QString lower = path.toLower();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (failure)
            *failure = openFailure(path);
        return false;
    }
    const QSizeF millimetres(sheet.paper.width / reittora::SheetUnitsPerMm, sheet.paper.height / reittora::SheetUnitsPerMm);
    // Stays false for an unknown suffix or a painter that cannot begin, and then nothing is
    // committed.
    bool painted = false;
    if (lower.endsWith(QStringLiteral(".pdf"))) {
        QPdfWriter pdf(&file);
        pdf.setPageSize(QPageSize(millimetres, QPageSize::Millimeter));
        pdf.setPageMargins(QMarginsF());
        pdf.setResolution(300);
        pdf.setTitle(QStringLiteral("Harjoituskartta"));
        QPainter painter;
        if (painter.begin(&pdf)) {
            // Maps sheet units to the PDF's dots: 96 units make one inch and become 300 dots, a
            // factor of 3.125.
            painter.scale(300.0 / 96, 300.0 / 96);
            paintSheet(painter, sheet, base);
            // Ending the painter finishes the document in the file, so it has to come before the
            // commit.
            painted = painter.end();
        }
    } else if (lower.endsWith(QStringLiteral(".svg"))) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(static_cast<int>(sheet.paper.width), static_cast<int>(sheet.paper.height)));
        svg.setViewBox(QRectF(0, 0, sheet.paper.width, sheet.paper.height));
        svg.setResolution(96);
        svg.setTitle(QStringLiteral("Harjoituskartta"));
        QPainter painter;
        if (painter.begin(&svg)) {
            paintSheet(painter, sheet, base);
            painted = painter.end();
        }
    } else if (lower.endsWith(QStringLiteral(".png"))) {
        QImage image(static_cast<int>(std::ceil(sheet.paper.width)), static_cast<int>(std::ceil(sheet.paper.height)),
            QImage::Format_RGB32);
        QPainter painter(&image);
        paintSheet(painter, sheet, base);
        // The painter is still in scope here, so it is ended by hand before the image is saved.
        painter.end();
        painted = image.save(&file, "PNG");
    }
    if (!painted || !file.commit()) {
        file.cancelWriting();
        if (failure)
            *failure = writeFailure(file);
        return false;
    }
    return true;
}

} // namespace picture
