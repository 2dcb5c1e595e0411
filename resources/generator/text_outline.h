#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

namespace reittora {

// A line of text as the kerned outlines of its glyphs, the start of the
// baseline at the origin. Filled as a path it gets plain grey-level
// anti-aliasing whatever the system's subpixel settings, which keeps the
// pictures reproducible. Throws std::runtime_error if the font lacks a character.
QPainterPath textOutline(const QRawFont& font, const QString& text);

} // namespace reittora
