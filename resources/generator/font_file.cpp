/*
 * Opens a font by its path and reports either kind of failure as an exception.
 */
#include "font_file.h"

#include <QFileInfo>

#include <stdexcept>
#include <string>

namespace reittora::font_files {

QRawFont load(const char* path, qreal pixelSize)
{
    // Tested first so that a missing file gets its own message, apart from one Qt cannot use.
    if (!QFileInfo::exists(QString::fromUtf8(path)))
        throw std::runtime_error(std::string("font file missing: ") + path);
    QRawFont font(QString::fromUtf8(path), pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error(std::string("font file unreadable: ") + path);
    return font;
}

} // namespace reittora::font_files
