/*
 * Decodes one named PNG into a pixmap, null when reading fails.
 */
#include "resource_picture.h"

#include <QImageReader>

QPixmap resourcePicture(const char* path)
{
    QImageReader reader(QString::fromLatin1(path), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
