#pragma once

#include <QImage>

namespace reittora {

// The glyph of the main window's close button, 18 x 18 on a transparent
// ground: a door opened towards the viewer and an arrow leaving through the
// lit doorway. Plain pixel art like the old dialog button glyphs it follows.
QImage drawCloseGlyph();

} // namespace reittora
