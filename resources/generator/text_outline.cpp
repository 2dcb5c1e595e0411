/*
 * Looks up a glyph for each character, asks the font for the advances, and joins the glyph
 * outlines at a pen moved on by each advance.
 */
#include "text_outline.h"

#include <stdexcept>

namespace reittora {

QPainterPath textOutline(const QRawFont& font, const QString& text)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    // Design metrics give advances free of hinting, so spacing does not follow the screen's
    // resolution.
    const QList<QPointF> advances
        = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances | QRawFont::UseDesignMetrics);
    QPainterPath outline;
    QPointF pen;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Glyph 0 is the font's "missing character" box.
        if (glyphs[i] == 0)
            throw std::runtime_error(
                "font " + font.familyName().toStdString() + " cannot write: " + text.toStdString());
        outline.addPath(font.pathForGlyph(glyphs[i]).translated(pen));
        pen += advances[i];
    }
    return outline;
}

} // namespace reittora
