#pragma once

#include <QImage>
#include <QString>

namespace reittora {

// Writes an opaque image of up to 16 colours as a 4-bit Windows icon, the kind
// every resource compiler and Windows version reads. Throws
// std::runtime_error if the image has more colours or the file cannot be written.
void writeIcoFile(const QImage& image, const QString& path);

} // namespace reittora
