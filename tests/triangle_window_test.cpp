// The triangle window, headless: the picture, its empty state, saving, showing.

#include "fake_message_boxes.h"
#include "qt_printers.h"
#include "solver.h"
#include "triangle_view.h"
#include "triangle_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

reittora::SolvedTriangle modeZeroTriangle()
{
    reittora::SolverState state;
    state.Svs = 90;
    state.Nvs = 10;
    state.Vs = 180;
    state.Vn = 2;
    reittora::LaskeSpsNps(state);
    return {0, state};
}

bool isInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// Navy and its antialiased shades: clearly more blue than red.
bool isSoughtColour(QRgb pixel)
{
    return qBlue(pixel) - qRed(pixel) > 40 && qRed(pixel) == qGreen(pixel);
}

// Ink on the point or a pixel next to it, as antialiasing spreads a line.
bool inkNear(const QImage& image, QPointF at)
{
    const QPoint centre = at.toPoint();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p = centre + QPoint(dx, dy);
            if (image.valid(p) && isInk(image.pixel(p)))
                return true;
        }
    return false;
}

QRect inkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool anySoughtColour(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isSoughtColour(image.pixel(x, y)))
                return true;
    return false;
}

QPointF along(const QTransform& toPixels, const reittora::DrawnVector& v, double share)
{
    return toPixels.map(QPointF(
        v.start.east + share * (v.end.east - v.start.east), v.start.north + share * (v.end.north - v.start.north)));
}

class TriangleWindowTest : public testing::Test {
protected:
    TriangleView* view() const { return window.findChild<TriangleView*>(); }
    QPushButton* saveButton() const { return window.findChild<QPushButton*>("saveButton"); }

    QImage picture(const QSize& size) const
    {
        QImage image(size, QImage::Format_RGB32);
        view()->drawTo(image, size);
        return image;
    }

    void showWithTriangle()
    {
        window.showTriangle(modeZeroTriangle(), ',');
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Saves through the button, answering the file dialog with the name and filter.
    void saveAs(const QString& name, const QString& filter)
    {
        window.setSaveNameQuery([=](QString& chosenFilter) {
            chosenFilter = filter;
            return name;
        });
        QTest::mouseClick(saveButton(), Qt::LeftButton);
    }

    FakeMessageBoxes boxes;
    TriangleWindow window{boxes};
};

TEST_F(TriangleWindowTest, DrawsEachVectorWhereTheGeometryPutsIt)
{
    window.showTriangle(modeZeroTriangle(), ',');
    ASSERT_TRUE(view()->triangle());
    const reittora::TriangleGeometry& g = *view()->triangle();
    const QSize size(400, 400);
    const QTransform toPixels = TriangleView::fitTransform(g, size);

    // North up, east to the right, one scale both ways, the drawing within the picture.
    const QPointF origin = toPixels.map(QPointF(0, 0));
    EXPECT_LT(toPixels.map(QPointF(0, 1)).y(), origin.y());
    EXPECT_GT(toPixels.map(QPointF(1, 0)).x(), origin.x());
    EXPECT_DOUBLE_EQ(toPixels.m11(), -toPixels.m22());
    const QRectF drawing = toPixels.mapRect(
        QRectF(QPointF(g.bounds.minEast, g.bounds.minNorth), QPointF(g.bounds.maxEast, g.bounds.maxNorth)));
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(drawing));
    EXPECT_GT(drawing.width(), size.width() / 2.0);

    const QImage image = picture(size);
    for (const reittora::DrawnVector* v : {&g.water, &g.current, &g.ground})
        for (const double share : {0.1, 0.3, 0.7, 0.9})
            EXPECT_TRUE(inkNear(image, along(toPixels, *v, share))) << v->label[0].text << " at " << share;
    const QPointF inside = toPixels.map(
        QPointF((g.water.end.east + g.ground.end.east) / 3, (g.water.end.north + g.ground.end.north) / 3));
    EXPECT_FALSE(inkNear(image, inside));
    EXPECT_TRUE(anySoughtColour(image));
}

TEST_F(TriangleWindowTest, WithoutACalculationSaysSoAndCannotSave)
{
    EXPECT_FALSE(saveButton()->isEnabled());
    window.showTriangle(modeZeroTriangle(), ',');
    EXPECT_TRUE(saveButton()->isEnabled());
    window.showTriangle(std::nullopt, ',');
    EXPECT_FALSE(view()->triangle());
    EXPECT_FALSE(saveButton()->isEnabled());

    // The note alone, in the middle of the picture.
    const QSize size(400, 300);
    const QRect ink = inkBounds(picture(size));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), size.width() / 2, 3);
    EXPECT_NEAR(ink.center().y(), size.height() / 2, 3);
    EXPECT_LT(ink.height(), 20);
}

TEST_F(TriangleWindowTest, SavesSvgOrPngByTheNameOrElseByTheChosenFilter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showWithTriangle();
    const struct {
        const char* typed;
        QString filter;
        const char* written;
        bool svg;
    } cases[] = {
        {"kolmio.svg", TriangleWindow::PngFilter, "kolmio.svg", true},
        {"kolmio.PNG", TriangleWindow::SvgFilter, "kolmio.PNG", false},
        {"vektori", TriangleWindow::SvgFilter, "vektori.svg", true},
        {"vektori", TriangleWindow::PngFilter, "vektori.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        saveAs(dir.filePath(c.typed), c.filter);
        QFile file(dir.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (c.svg) {
            EXPECT_TRUE(content.contains("<svg"));
            EXPECT_TRUE(content.contains("SPS 101,3°"));
        } else {
            const QImage image = QImage::fromData(content, "PNG");
            EXPECT_EQ(image.size(), view()->size() * view()->devicePixelRatioF());
            EXPECT_TRUE(anySoughtColour(image));
        }
    }
    EXPECT_EQ(boxes.errors, QStringList());
    // Whole files only: nothing half-written left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
        QStringList({"kolmio.PNG", "kolmio.svg", "vektori.png", "vektori.svg"}));
}

TEST_F(TriangleWindowTest, FailedSaveShowsTheErrorAndKeepsThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showWithTriangle();
    for (const char* name : {"puuttuva/kolmio.png", "puuttuva/kolmio.svg"}) {
        boxes.errors.clear();
        const QString path = dir.filePath(name);
        saveAs(path, TriangleWindow::PngFilter);
        EXPECT_EQ(boxes.errors, QStringList("Kuvan tallennus epäonnistui: " + QDir::toNativeSeparators(path)));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_TRUE(view()->triangle());
    EXPECT_TRUE(saveButton()->isEnabled());
}

TEST_F(TriangleWindowTest, CancelOrAnAddedSuffixThatWouldOverwriteWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showWithTriangle();

    saveAs(QString(), TriangleWindow::PngFilter);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(boxes.errors, QStringList());

    // The dialog asked about overwriting "vanha", never about "vanha.png".
    const QString existing = dir.filePath("vanha.png");
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ennen");
    old.close();
    saveAs(dir.filePath("vanha"), TriangleWindow::PngFilter);
    EXPECT_EQ(boxes.errors,
        QStringList("Tiedosto on jo olemassa, kuvaa ei tallennettu: " + QDir::toNativeSeparators(existing)));
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "ennen");
}

TEST_F(TriangleWindowTest, IsOneResizableWindowBroughtToTheFrontAgain)
{
    EXPECT_EQ(window.windowTitle(), "Vektorikolmio");
    EXPECT_TRUE(window.isWindow());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.minimumSize(), QSize(320, 320));
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(saveButton()->text(), "Tallenna kuva…");

    window.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    window.showInFront();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    int instances = 0;
    for (const QWidget* shown : QApplication::topLevelWidgets())
        instances += qobject_cast<const TriangleWindow*>(shown) != nullptr;
    EXPECT_EQ(instances, 1);

    window.close();
    EXPECT_FALSE(window.isVisible());
    window.showInFront();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(TriangleWindowTest, WithAnOwnerItIsItsOwnWindowBesideIt)
{
    QWidget owner;
    owner.setGeometry(20, 20, 200, 200);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    TriangleWindow owned(boxes, &owner);
    EXPECT_TRUE(owned.isWindow());
    owned.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owned));
    EXPECT_GT(owned.x(), owner.frameGeometry().right());
    EXPECT_EQ(owned.y(), owner.frameGeometry().top());
}

} // namespace
