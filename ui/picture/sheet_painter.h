#pragma once
// The plotting sheet painted by Qt from its layout, the same for the window,
// the command line's pictures and prints, and written to SVG, PNG or PDF.

#include "sheet_layout.h"

#include <QFont>
#include <QString>

class QPainter;

namespace picture {

// The texts measured in the fonts the painter uses, in sheet units.
reittora::SheetMeasure sheetMeasure(const QFont& base);

// Paints in sheet units: the painter's transformation maps them to its device.
void paintSheet(QPainter& painter, const reittora::SheetLayout& sheet, const QFont& base);

// By the name's suffix (.svg, .png, .pdf in any case); the PDF on A3 or A4 as
// the layout, at its true scale. False when the file cannot be written;
// nothing is then left under the name.
bool writeSheet(const QString& path, const reittora::SheetLayout& sheet, const QFont& base);

} // namespace picture
