#pragma once
// A triangle written to an SVG or PNG file, whole or not at all: the file
// appears under its name only once everything is written.

#include "picture_format.h"
#include "triangle_geometry.h"

#include <QFileDevice>
#include <QFont>
#include <QSize>
#include <QString>

#include <optional>

namespace picture {

using reittora::PictureFormat;
using reittora::WriteFailure;

inline const QString SvgSuffix = QString::fromLatin1(reittora::SvgSuffix);
inline const QString PngSuffix = QString::fromLatin1(reittora::PngSuffix);

// By the name's suffix, in any case; nothing for any other name.
std::optional<PictureFormat> pictureFormatOf(const QString& path);

struct PictureOptions {
    QSize size; // in the font's pixels
    QFont font;
    double pixelRatio = 1; // device pixels per pixel of a PNG
    int dotsPerInch = 96;  // an SVG's resolution
    QString title;         // an SVG's title
};

// False when the file cannot be written; nothing is then left under the name,
// and failure, when given, says why.
bool writeTrianglePicture(const QString& path, PictureFormat format, const reittora::TriangleGeometry& triangle,
    const PictureOptions& options, WriteFailure* failure = nullptr);

// The reason as a user is told it: "lupa evätty", "levy täynnä", ...
QString failureReason(WriteFailure failure);

// Why a file could not be opened for writing, or could not be written and
// committed once open.
WriteFailure openFailure(const QString& path);
WriteFailure writeFailure(const QFileDevice& file);

// Writes the bytes to a file that is replaced whole or not at all, so that a
// failed write leaves the file that was there; false with the reason on failure.
bool writeWholeFile(const QString& path, const QByteArray& content, WriteFailure* failure = nullptr);

// The fonts an SVG names after its own, for a reader that has not got it.
inline const QString SvgFallbackFonts = QStringLiteral("Arial, Liberation Sans, sans-serif");

} // namespace picture
