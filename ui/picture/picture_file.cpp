#include "picture_file.h"

#include "triangle_painter.h"

#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace picture {

std::optional<PictureFormat> pictureFormatOf(const QString& path)
{
    return reittora::pictureFormatOf(path.toStdString());
}

bool writeTrianglePicture(const QString& path, PictureFormat format, const reittora::TriangleGeometry& triangle,
    const PictureOptions& options)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QSize size = options.size;
    if (format == PictureFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setResolution(options.dotsPerInch);
        svg.setTitle(options.title);
        QPainter painter(&svg);
        paintTriangle(painter, triangle, size, options.font);
    } else {
        QImage image(size * options.pixelRatio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(options.pixelRatio);
        {
            QPainter painter(&image);
            paintTriangle(painter, triangle, size, options.font);
        }
        if (!image.save(&file, "PNG"))
            return false;
    }
    return file.commit();
}

} // namespace picture
