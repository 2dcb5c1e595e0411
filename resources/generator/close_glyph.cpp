/*
 * Turns a picture written as rows of letters into an image, one letter a pixel. The table is
 * checked for squareness while compiling, so drawCloseGlyph can use its row count as both width
 * and height and index it without bounds checks. To change the glyph, edit the letters; a new
 * letter also needs its case in colourOf.
 */
#include "close_glyph.h"

#include <array>
#include <string_view>

namespace reittora {

namespace {

// One character a pixel: outline, door leaf, brass knob, lit doorway, arrow;
// a dot is transparent.
constexpr std::array<std::string_view, 18> pixelArt = {
    "..k...............",
    "..kkk.............",
    "..kbbkk...........",
    "..kbbbbkkkkkkkkkk.",
    "..kbbbbkllllllllk.",
    "..kbbbbkllllllllk.",
    "..kbbbbklllallllk.",
    "..kbbbbklllaalllk.",
    "..kbbbbklllaaallk.",
    "..kybbbklaaaaaalk.",
    "..kybbbklaaaaaaak.",
    "..kbbbbklaaaaaalk.",
    "..kbbbbklllaaallk.",
    "..kbbbbklllaalllk.",
    "..kbbbbklllallllk.",
    "..kbbbbkllllllllk.",
    "..kbbkkkkkkkkkkkk.",
    "..kkk.............",
};

constexpr bool isSquare()
{
    // Compares each row's length with the number of rows, here 18.
    for (const std::string_view row : pixelArt) {
        if (row.size() != pixelArt.size())
            return false;
    }
    return true;
}
static_assert(isSquare(), "every row of the glyph needs one character a pixel");

QRgb colourOf(char pixel)
{
    switch (pixel) {
    case 'k': return qRgb(0, 0, 0);
    case 'b': return qRgb(176, 112, 48);
    case 'y': return qRgb(255, 255, 0);
    case 'l': return qRgb(255, 255, 176);
    case 'a': return qRgb(0, 160, 0);
    // Takes the dot, and also any letter without a case, which therefore shows as a hole in the
    // glyph.
    default: return qRgba(0, 0, 0, 0);
    }
}

} // namespace

QImage drawCloseGlyph()
{
    const int size = int(pixelArt.size());
    // The format needs an alpha channel, or the transparent pixels would be lost.
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, colourOf(pixelArt[y][x]));
    }
    return image;
}

} // namespace reittora
