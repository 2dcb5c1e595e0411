/*
 * Paints a triangle into memory as SVG or PNG and then puts the bytes on disk in one step.
 * writeTrianglePicture picks svgOf or pngOf, refuses an empty result and passes the rest to
 * writeWholeFile, which takes any bytes. A failure to open is sorted out by openFailure and a
 * later one by writeFailure; failureReason turns either into text for the user.
 */
#include "picture_file.h"

#include "triangle_painter.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

namespace picture {

std::optional<PictureFormat> pictureFormatOf(const QString& path)
{
    return reittora::pictureFormatOf(path.toStdString());
}

namespace {

// The generator names one font family; a reader without it falls back to a font
// of its own choice, often a serif one.
QByteArray withFallbackFonts(QByteArray svg)
{
    static const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
    QString text = QString::fromUtf8(svg);
    // Keeps the generator's family first and adds the others inside the same quotes: a family X
    // becomes "X, Arial, Liberation Sans, sans-serif".
    text.replace(family, QStringLiteral("font-family=\"\\1, ") + SvgFallbackFonts + QStringLiteral("\""));
    return text.toUtf8();
}

QByteArray svgOf(const reittora::TriangleGeometry& triangle, const PictureOptions& options)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(options.size);
        svg.setViewBox(QRect(QPoint(), options.size));
        svg.setResolution(options.dotsPerInch);
        svg.setTitle(options.title);
        QPainter painter(&svg);
        paintTriangle(painter, triangle, options.size, options.font);
    }
    // The block above has ended the painter and the generator by now; before that the SVG in the
    // buffer would be incomplete.
    return withFallbackFonts(buffer.data());
}

QByteArray pngOf(const reittora::TriangleGeometry& triangle, const PictureOptions& options)
{
    // The image holds device pixels while the painting stays in the font's pixels: 400 by 300 at a
    // ratio of 2 gives an image of 800 by 600 with the layout unchanged.
    QImage image(options.size * options.pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(options.pixelRatio);
    {
        QPainter painter(&image);
        paintTriangle(painter, triangle, options.size, options.font);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

} // namespace

// Its folder is missing or may not be written.
WriteFailure openFailure(const QString& path)
{
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir())
        return WriteFailure::NoFolder;
    // A read-only file counts as denied too, even in a folder that may be written.
    if (!folder.isWritable() || (file.exists() && !file.isWritable()))
        return WriteFailure::PermissionDenied;
    return WriteFailure::WriteFailed;
}

bool writeTrianglePicture(const QString& path, PictureFormat format, const reittora::TriangleGeometry& triangle,
    const PictureOptions& options, WriteFailure* failure)
{
    const QByteArray content = format == PictureFormat::Svg ? svgOf(triangle, options) : pngOf(triangle, options);
    if (content.isEmpty()) {
        if (failure)
            *failure = WriteFailure::WriteFailed;
        return false;
    }
    return writeWholeFile(path, content, failure);
}

bool writeWholeFile(const QString& path, const QByteArray& content, WriteFailure* failure)
{
    QSaveFile file(path);
    std::optional<WriteFailure> failed;
    // The commit is tried only once every byte has been taken; without it the temporary file is
    // dropped and the old file stays.
    if (!file.open(QIODevice::WriteOnly))
        failed = openFailure(path);
    else if (file.write(content) != content.size() || !file.commit())
        failed = writeFailure(file);
    if (failed && failure)
        *failure = *failed;
    return !failed;
}

WriteFailure writeFailure(const QFileDevice& file)
{
    return file.error() == QFileDevice::ResourceError ? WriteFailure::DiskFull : WriteFailure::WriteFailed;
}

QString failureReason(WriteFailure failure)
{
    return QString::fromUtf8(reittora::writeFailureText(failure));
}

} // namespace picture
