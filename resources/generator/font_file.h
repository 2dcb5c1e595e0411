#pragma once
// The fonts the pictures are lettered with, read from Debian's font files.

#include <QRawFont>

namespace reittora::font_files {

inline constexpr char serifBoldItalic[] = "/usr/share/fonts/truetype/liberation2/LiberationSerif-BoldItalic.ttf";
inline constexpr char sansBold[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";

// Reads the font from this very file instead of letting fontconfig pick a face,
// and without hinting, so the pictures come out the same on every machine.
// Throws std::runtime_error naming the file when it is missing or unreadable.
// Needs a QGuiApplication.
QRawFont load(const char* path, qreal pixelSize);

} // namespace reittora::font_files
