/*
 * Exercises two helpers through real paths on disk: loading a font, and writing an image as an
 * icon file. A failed load must throw with the path in its message. An icon of exactly sixteen
 * colours must read back with the same pixels, and one of seventeen must be refused with an
 * exception. Both icon tests write into a temporary directory that is deleted when the test ends.
 */
#include "font_file.h"
#include "ico_file.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(PictureDrawingTest, MissingFontFileIsNamedInTheError)
{
    const char* const path = "/nonexistent/fonts/Missing-Bold.ttf";
    try {
        reittora::font_files::load(path, 12);
        FAIL() << "a missing font file was accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

// Sixteen colours in a width that needs padding in both bitmaps of the icon;
// Qt's own reader checks the layout.
TEST(PictureDrawingTest, IcoFileReadsBackPixelForPixel)
{
    QImage image(7, 3, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The 21 pixels number 0 to 20, so all sixteen colours occur and the count wraps:
            // pixel (6, 2) is number 20 and gets colour 4.
            const int colour = (x + y * image.width()) % 16;
            image.setPixel(x, y, qRgb(colour * 16, 255 - colour * 8, colour % 2 * 200));
        }
    }
    const QTemporaryDir dir;
    const QString path = dir.filePath("test.ico");
    reittora::writeIcoFile(image, path);
    const QImage readBack = QImage(path).convertToFormat(QImage::Format_RGB32);
    // Stops here if the file could not be read, since the null image then has size 0 by 0 and no
    // pixels to compare.
    ASSERT_EQ(readBack.size(), image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            EXPECT_EQ(readBack.pixel(x, y), image.pixel(x, y)) << x << ", " << y;
    }
}

TEST(PictureDrawingTest, IcoFileRefusesSeventeenColours)
{
    QImage image(17, 1, QImage::Format_RGB32);
    // Seventeen different greys, 0 to 16: one colour over the limit.
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 0, qRgb(x, x, x));
    const QTemporaryDir dir;
    EXPECT_THROW(reittora::writeIcoFile(image, dir.filePath("test.ico")), std::runtime_error);
}

} // namespace
