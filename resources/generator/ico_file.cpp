/*
 * Builds a one-image icon file in memory and writes it out in one go. The bitmap is made first
 * because the directory in front of it has to state its size. Colours are collected into a table,
 * and the pixels are then stored as indexes into it, so paletteOf and bitmapOf must treat alpha
 * alike. Numbers go through append16 and append32, which put the low byte first as the format
 * requires.
 */
#include "ico_file.h"

#include <QFile>
#include <QList>

#include <stdexcept>

namespace reittora {

namespace {

constexpr int maximumColours = 16;
constexpr int bitsPerPixel = 4;
// The file header takes 6 bytes and the single directory entry 16, so the bitmap starts at byte
// 22.
constexpr int directorySize = 6 + 16;
constexpr int bitmapHeaderSize = 40;

void append16(QByteArray& bytes, quint32 value)
{
    bytes.append(char(value & 0xff));
    bytes.append(char((value >> 8) & 0xff));
}

void append32(QByteArray& bytes, quint32 value)
{
    append16(bytes, value & 0xffff);
    append16(bytes, value >> 16);
}

// Bitmap rows are padded to whole 32-bit words.
int rowBytes(int width, int bits)
{
    // A row of 18 pixels at 4 bits is 72 bits, which takes three words or 12 bytes.
    return (width * bits + 31) / 32 * 4;
}

QList<QRgb> paletteOf(const QImage& image)
{
    QList<QRgb> palette;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to opaque so that one colour makes one entry; the lookup in bitmapOf
            // does the same and therefore finds it.
            const QRgb colour = image.pixel(x, y) | 0xff000000u;
            if (!palette.contains(colour))
                palette.append(colour);
        }
    }
    // This must come before the resize, which would silently cut off the surplus colours.
    if (palette.size() > maximumColours)
        throw std::runtime_error("an icon may have at most 16 colours");
    // The header announces 16 entries, so unused ones are filled with black.
    palette.resize(maximumColours, qRgb(0, 0, 0));
    return palette;
}

QByteArray bitmapOf(const QImage& image)
{
    const QList<QRgb> palette = paletteOf(image);
    const int width = image.width();
    const int height = image.height();
    const int colourRow = rowBytes(width, bitsPerPixel);
    const int maskRow = rowBytes(width, 1);

    QByteArray bytes;
    append32(bytes, bitmapHeaderSize);
    append32(bytes, width);
    // An icon's height counts the colour bitmap and the transparency mask.
    append32(bytes, 2 * height);
    append16(bytes, 1);
    append16(bytes, bitsPerPixel);
    append32(bytes, 0);
    // For a 32 x 32 icon this is (16 + 4) * 32 = 640 bytes, headers and colour table not counted.
    append32(bytes, (colourRow + maskRow) * height);
    append32(bytes, 0);
    append32(bytes, 0);
    append32(bytes, maximumColours);
    append32(bytes, 0);
    for (const QRgb colour : palette) {
        // The colour table stores blue, green, red and a zero byte.
        bytes.append(char(qBlue(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qRed(colour)));
        bytes.append('\0');
    }
    // Rows run from the bottom up, two pixels to a byte, the left one high.
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < width; ++x) {
            const auto index = palette.indexOf(image.pixel(x, y) | 0xff000000u);
            // Indexes 2 and 1 for the first two pixels make the byte 0x21. The row starts as
            // zeros, so the or keeps both halves and the padding stays zero.
            row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        bytes.append(row);
    }
    // A clear mask: every pixel opaque.
    bytes.append(QByteArray(maskRow * height, '\0'));
    return bytes;
}

} // namespace

void writeIcoFile(const QImage& image, const QString& path)
{
    const QByteArray bitmap = bitmapOf(image);
    QByteArray bytes;
    append16(bytes, 0);
    append16(bytes, 1); // an icon, not a cursor
    append16(bytes, 1); // one image
    // The size has one byte a side; 256 becomes 0, which the format reads as 256. Larger images do
    // not fit.
    bytes.append(char(image.width()));
    bytes.append(char(image.height()));
    bytes.append(char(maximumColours));
    bytes.append('\0');
    append16(bytes, 1);
    append16(bytes, bitsPerPixel);
    append32(bytes, bitmap.size());
    append32(bytes, directorySize);
    bytes.append(bitmap);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace reittora
