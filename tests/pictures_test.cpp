/*
 * Checks the program's pictures both as the drawing functions produce them now and as the
 * committed directory holds them. Several tests get the two side by side from drawnAndCommitted,
 * whose labels tell in a failure which of them went wrong. The checks cover sizes, the splash
 * triangle and its text, the help diagram, the emblem at several sizes, the scalable icon and the
 * compiled-in resources. A global test environment creates the one QGuiApplication before the
 * first test and destroys it after the last.
 */
#include "course_motif.h"
#include "help_diagram.h"
#include "picture_resources.h"
#include "picture_set.h"
#include "splash_picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The fonts of the pictures need a QGuiApplication; one serves every test.
class GuiApplication : public testing::Environment {
public:
    void SetUp() override
    {
        // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both
        // are static and outlast this function.
        static int argc = 1;
        static char name[] = "pictures_test";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    // Destroys the application while main is still running, rather than leaving it to the end of
    // the process, when other static objects are going away too.
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QGuiApplication> application_;
};

// Runs during static initialisation, so the environment is registered before main starts the
// tests. GoogleTest takes ownership of the object and deletes it itself; nothing here may delete
// it.
const testing::Environment* const guiApplication = testing::AddGlobalTestEnvironment(new GuiApplication);

QString committedPath(const QString& fileName)
{
    return QDir(REITTORA_PICTURES_DIR).filePath(fileName);
}

// A missing or unreadable file gives a null image of size 0 by 0 rather than an exception, so
// callers notice it through their checks on size, colours or pixels.
QImage committed(const QString& fileName)
{
    return QImage(committedPath(fileName));
}

QSet<QRgb> coloursOf(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    }
    return colours;
}

// Ignores alpha, so a black pixel counts as black whatever its opacity.
bool isBlack(QRgb pixel)
{
    return qRed(pixel) == 0 && qGreen(pixel) == 0 && qBlue(pixel) == 0;
}

// The pictures are checked for what the program relies on, both as the
// generator draws them now and as committed, rather than pixel for pixel:
// a new font renderer may move an edge by a pixel without changing anything
// that matters.
struct NamedImage {
    std::string name;
    QImage image;
};

// The caller draws the picture and passes it in; the committed one is loaded here by the same file
// name. Both are returned by value, so callers may move the images out.
std::vector<NamedImage> drawnAndCommitted(const QImage& drawn, const char* fileName)
{
    return {{std::string("drawn ") + fileName, drawn}, {std::string("committed ") + fileName, committed(fileName)}};
}

TEST(PicturesTest, DrawnAndCommittedPicturesHaveTheirSizes)
{
    const std::map<QString, QSize> sizes = {
        {"splash.png", {355, 331}},
        {"diagram.png", {197, 116}},
        {"program.png", {60, 60}},
        {"icon.png", {32, 32}},
        {"close.png", {18, 18}},
    };
    std::map<QString, QImage> drawn;
    for (const reittora::Picture& picture : reittora::drawPictures())
        drawn[picture.fileName] = picture.image;
    const char* const hint = "; rebuild the target regenerate-pictures and commit the result";
    for (const auto& [fileName, size] : sizes) {
        // Must come before drawn[fileName] below: the map's operator[] would insert an empty image
        // for a missing name, and the failure would then look like a wrong size.
        ASSERT_TRUE(drawn.contains(fileName)) << fileName.toStdString();
        EXPECT_EQ(drawn[fileName].size(), size) << fileName.toStdString();
        EXPECT_EQ(committed(fileName).size(), size) << fileName.toStdString() << hint;
    }
    // The Windows icon is checked as a committed file alone, outside the loop that compares drawn
    // pictures by name.
    EXPECT_EQ(committed(reittora::iconIcoFileName).size(), QSize(32, 32)) << hint;
}

// The window is see-through exactly where the splash picture is pure black, so
// each row must be black up to the triangle's left edge, never black across it,
// and black again after its right edge.
TEST(PicturesTest, SplashIsBlackExactlyOutsideTheTriangle)
{
    const int topRow = 91;
    const int pointRow = 239;
    for (const auto& [name, splash] : drawnAndCommitted(reittora::drawSplashPicture(), "splash.png")) {
        SCOPED_TRACE(name);
        for (int y = 0; y < splash.height(); ++y) {
            // First and last coloured column of the row; -1 means none found yet, and remains if
            // the whole row is black.
            int first = -1;
            int last = -1;
            for (int x = 0; x < splash.width(); ++x) {
                if (isBlack(splash.pixel(x, y)))
                    continue;
                if (first < 0)
                    first = x;
                // Each coloured pixel must directly follow the one before it. If columns 77 and 78
                // are coloured, 79 is black and 80 is coloured again, last is 78 at x = 80 and the
                // check fails, naming column 79.
                ASSERT_TRUE(last < 0 || last == x - 1)
                    << "black inside the triangle at (" << last + 1 << ", " << y << ")";
                last = x;
            }
            if (y < topRow || y > pointRow) {
                ASSERT_EQ(first, -1) << "colour outside the triangle on row " << y;
                continue;
            }
            // Share of the way from the top row to the point, 0 to 1. Row 165 is halfway: 74 / 148
            // = 0.5, so the left edge is expected at 77 + 50 = 127 and the right one at 276 - 49.5
            // = 226.5. On row 239 both edges meet at column 177.
            const double down = double(y - topRow) / (pointRow - topRow);
            // A fully black row inside the triangle fails here too, since first is then -1 and the
            // expected column is at least 77.
            EXPECT_LE(std::abs(first - (77 + 100 * down)), 1.0) << "left edge on row " << y;
            EXPECT_LE(std::abs(last - (276 - 99 * down)), 1.0) << "right edge on row " << y;
        }
        // The corners themselves: the top row spans columns 77 to 276, the point is one pixel.
        for (const QPoint corner : {QPoint(77, topRow), QPoint(276, topRow), QPoint(177, pointRow)})
            EXPECT_FALSE(isBlack(splash.pixel(corner))) << corner.x() << ", " << corner.y();
        // The edge checks above allow a pixel either way; the pixels just outside the corners pin
        // the corners exactly.
        for (const QPoint beside :
            {QPoint(76, topRow), QPoint(277, topRow), QPoint(176, pointRow), QPoint(178, pointRow)})
            EXPECT_TRUE(isBlack(splash.pixel(beside))) << beside.x() << ", " << beside.y();
    }
}

TEST(PicturesTest, SplashCarriesItsYellowAndMagentaText)
{
    for (const auto& [name, splash] : drawnAndCommitted(reittora::drawSplashPicture(), "splash.png")) {
        SCOPED_TRACE(name);
        int yellow = 0;
        int magenta = 0;
        for (int y = 0; y < splash.height(); ++y) {
            for (int x = 0; x < splash.width(); ++x) {
                const QRgb pixel = splash.pixel(x, y);
                // The comparison adds 1 or 0. It is exact, so pixels where the text blends into
                // its surroundings are not counted.
                yellow += pixel == qRgb(255, 255, 0);
                magenta += pixel == qRgb(255, 0, 255);
            }
        }
        // Far more than stray edge pixels: the name and the credit, and the version.
        EXPECT_GT(yellow, 400);
        EXPECT_GT(magenta, 100);
    }
}

TEST(PicturesTest, HelpDiagramIsGreyAndLeavesTheHiddenRowsBlank)
{
    for (const auto& [name, diagram] : drawnAndCommitted(reittora::drawHelpDiagram(), "diagram.png")) {
        SCOPED_TRACE(name);
        // The top left pixel stands for the background, so the test does not depend on one
        // particular grey.
        const QRgb background = diagram.pixel(0, 0);
        int dark = 0;
        for (int y = 0; y < diagram.height(); ++y) {
            for (int x = 0; x < diagram.width(); ++x) {
                const QRgb pixel = diagram.pixel(x, y);
                ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                    << "colour at (" << x << ", " << y << ")";
                // The last three rows, 113 to 115 in a picture 116 high, must hold nothing but
                // background.
                if (y >= diagram.height() - 3) {
                    ASSERT_EQ(pixel, background) << "drawing in the hidden row " << y;
                }
                dark += isBlack(pixel);
            }
        }
        // The background must be fairly light and the drawing must contain a fair amount of pure
        // black, so that a blank or all-dark picture does not pass.
        EXPECT_GT(qGray(background), 160);
        EXPECT_GT(dark, 200);
    }
}

// The emblem's three areas, sampled well inside each at both sizes and in
// the Windows icon file.
TEST(PicturesTest, EmblemHasItsThreeFlatAreas)
{
    const QRgb orange = qRgb(255, 128, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb cyan = qRgb(0, 255, 255);
    // Points as fractions of width and height, so the same list serves every size. In a picture 60
    // wide, 0.97 falls on column 58, as 58.2 is cut to a whole number.
    const struct {
        double x;
        double y;
        QRgb colour;
    } samples[] = {
        {0.1, 0.1, orange},
        {0.9, 0.5, orange},
        {0.97, 0.9, orange},
        {0.6, 0.6, blue},
        {0.9, 0.2, blue},
        {0.3, 0.8, blue},
        {0.5, 0.9, cyan},
        {0.9, 0.97, cyan},
    };
    std::vector<NamedImage> emblems = drawnAndCommitted(reittora::drawProgramPicture(), "program.png");
    for (NamedImage& icon : drawnAndCommitted(reittora::drawIconPicture(), "icon.png"))
        emblems.push_back(std::move(icon));
    emblems.push_back({"committed icon.ico", committed(reittora::iconIcoFileName)});
    for (const int size : reittora::desktopIconSizes) {
        const QString fileName = reittora::desktopIconFileName(size);
        // The temporary from toUtf8 lives only until the call has returned; that is enough because
        // drawnAndCommitted copies the name into its own strings.
        for (NamedImage& icon : drawnAndCommitted(reittora::drawCourseMotif(size), fileName.toUtf8().constData()))
            emblems.push_back(std::move(icon));
    }
    for (const auto& [name, emblem] : emblems) {
        SCOPED_TRACE(name);
        // The sets must be equal, so a single blended pixel on an edge fails the test just as a
        // missing area does.
        EXPECT_EQ(coloursOf(emblem), (QSet<QRgb>{orange, blue, cyan}));
        for (const auto& sample : samples) {
            const QPoint point(int(sample.x * emblem.width()), int(sample.y * emblem.height()));
            EXPECT_EQ(emblem.pixel(point), sample.colour) << point.x() << ", " << point.y();
        }
    }
}

// The scalable icon is text the generator writes; the committed file must be
// what it writes now.
TEST(PicturesTest, CommittedScalableIconIsWhatTheGeneratorWrites)
{
    QFile svg(committedPath(reittora::iconSvgFileName));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly))
        << reittora::iconSvgFileName << " is missing; rebuild the target regenerate-pictures and commit the result";
    // Compares byte for byte, so even a change of white space in the generated text requires the
    // committed file to be regenerated.
    EXPECT_EQ(svg.readAll(), reittora::drawCourseMotifSvg());
}

// Drawn smoothly by a desktop, the scalable icon may differ from the pixel one
// only on the pixels along an edge between two areas.
TEST(PicturesTest, ScalableIconShowsTheEmblem)
{
    QSvgRenderer renderer(reittora::drawCourseMotifSvg());
    ASSERT_TRUE(renderer.isValid());
    const int size = 256;
    const QImage pixels = reittora::drawCourseMotif(size);
    QImage drawn(size, size, QImage::Format_RGB32);
    QPainter painter(&drawn);
    renderer.render(&painter);
    // Finishes the painting before the pixels of the image are read below.
    painter.end();

    // True if any of the eight neighbours in the pixel icon has another colour than the pixel
    // itself. Neighbours outside the picture are skipped by valid(): at (0, 0) only three remain
    // to be compared.
    const auto onEdge = [&pixels](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint near(x + dx, y + dy);
                if (pixels.valid(near) && pixels.pixel(near) != pixels.pixel(x, y))
                    return true;
            }
        }
        return false;
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (drawn.pixel(x, y) != pixels.pixel(x, y)) {
                // Smoothing blends colours along a border, so a difference is accepted there.
                // Inside a flat area it would mean that the shapes of the two icons disagree.
                ASSERT_TRUE(onEdge(x, y)) << "differs away from any edge at " << x << ", " << y;
            }
        }
    }
}

// Looks at the number of colours alone. A file that cannot be loaded has none, so it is the size
// test that reports a missing icon.
TEST(PicturesTest, IconFilesHaveAtMostSixteenColours)
{
    for (const char* fileName : {"icon.png", "icon.ico"})
        EXPECT_LE(coloursOf(committed(fileName)).size(), 16) << fileName;
}

// Linking reittora_resources is all a program needs for these to load.
TEST(PicturesTest, ResourcesHoldTheCommittedPictures)
{
    namespace paths = reittora::picture_resources;
    const struct {
        const char* resource;
        const char* fileName;
    } cases[] = {
        {paths::splash, "splash.png"},
        {paths::helpDiagram, "diagram.png"},
        {paths::programPicture, "program.png"},
        {paths::icon, "icon.png"},
        {paths::closeGlyph, "close.png"},
    };
    for (const auto& picture : cases) {
        QFile resource(QString::fromUtf8(picture.resource));
        QFile file(committedPath(picture.fileName));
        ASSERT_TRUE(resource.open(QIODevice::ReadOnly)) << picture.resource;
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << picture.fileName;
        // Compares the stored bytes, not decoded pixels, so a resource built from an outdated file
        // is noticed even if it looks the same.
        EXPECT_EQ(resource.readAll(), file.readAll()) << picture.resource;
    }
}

} // namespace
