#pragma once
// Paints a triangle geometry where its layout puts it, in a given font: the one
// painter behind the window, the saved files, the printout and the command line.

#include "triangle_geometry.h"
#include "triangle_layout.h"

#include <QColor>
#include <QFont>
#include <QSizeF>

class QPainter;

namespace picture {

// The colours a picture is painted in. A file, a printout and a copy are black
// on white, as these defaults; a view on the screen takes its palette's.
struct PictureColours {
    QColor paper = Qt::white;
    QColor ink = Qt::black;                   // the lines, the marks and the given values
    QColor result = QColor(0x00, 0x00, 0x80); // the values found, as the main window shows results
    QColor gap = QColor(0x60, 0x60, 0x60);
    QColor leader = QColor(0x90, 0x90, 0x90);
};

// The font in pixels, so that text keeps its size to the drawing on any device.
QFont pixelFont(const QFont& font);

// The sizes of the labels' texts in the font.
reittora::LabelSizes measureLabels(const reittora::TriangleGeometry& triangle, const QFont& font);

// Where everything goes in a picture of the given size.
reittora::TriangleLayout layoutFor(const reittora::TriangleGeometry& triangle, const QSizeF& size, const QFont& font);

// Paints the triangle on its paper over the whole size, from the painter's origin.
void paintTriangle(QPainter& painter, const reittora::TriangleGeometry& triangle, const QSizeF& size, const QFont& font,
    const PictureColours& colours = {});

// The same where the layout, made for this size and font, is already known.
void paintLaidOutTriangle(QPainter& painter, const reittora::TriangleGeometry& triangle,
    const reittora::TriangleLayout& layout, const QSizeF& size, const QFont& font, const PictureColours& colours = {});

} // namespace picture
