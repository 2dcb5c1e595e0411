// The triangle window, headless: the picture, its empty state, saving, printing,
// copying, showing.

#include "calculations.h"
#include "fake_message_boxes.h"
#include "layout_checks.h"
#include "qt_printers.h"
#include "solver.h"
#include "triangle_page.h"
#include "triangle_view.h"
#include "triangle_window.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives a real TriangleWindow through its buttons, keys and public calls, with fake message boxes
// and with queries set on pictureExport() in place of the file and print dialogs. A query must be
// set before the click or key that needs it. Picture tests take the layout for a size, draw the
// view at the same size and look for ink at the pixels the layout gives. Saved and printed files
// go to a temporary directory and are read back. The fixture builds a new window and new boxes for
// each test, so nothing carries over between them.
reittora::SolvedTriangle modeZeroTriangle()
{
    reittora::SolverState state;
    state.Svs = 90;
    state.Nvs = 10;
    state.Vs = 180;
    state.Vn = 2;
    // Calls mode 0's routine directly without setting Laskenta; the 0 returned beside the state
    // names the mode.
    reittora::LaskeSpsNps(state);
    return {0, state};
}

bool isInk(QRgb pixel)
{
    // Goes by darkness alone, so black and navy both count, while the palest antialiased shades do
    // not.
    return qGray(pixel) < 160;
}

// Navy and its antialiased shades: clearly more blue than red.
bool isSoughtColour(QRgb pixel)
{
    // Half navy on white, about (127, 127, 191), still passes with a difference of 64; a quarter,
    // with 32, does not. Greys have no difference at all.
    return qBlue(pixel) - qRed(pixel) > 40 && qRed(pixel) == qGreen(pixel);
}

// Ink on the point or a pixel next to it, as antialiasing spreads a line.
bool inkNear(const QImage& image, QPointF at)
{
    const QPoint centre = at.toPoint();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p = centre + QPoint(dx, dy);
            // A point at the picture's edge has neighbours outside the image, which must not be
            // read.
            if (image.valid(p) && isInk(image.pixel(p)))
                return true;
        }
    return false;
}

QRect inkBounds(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so the result is empty when no pixel is
    // ink.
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

QPointF along(const reittora::TriangleLayout& layout, const reittora::DrawnVector& v, double share)
{
    // Interpolates in knots before converting to pixels: a share of 0.3 from (0, 0) to (10, 0) is
    // the point (3, 0).
    const reittora::PixelPoint p = layout.toPixels(
        {v.start.x + share * (v.end.x - v.start.x), v.start.y + share * (v.end.y - v.start.y)});
    return {p.x, p.y};
}

QPointF pixelOf(const reittora::TriangleLayout& layout, reittora::ChartPoint point)
{
    const reittora::PixelPoint p = layout.toPixels(point);
    return {p.x, p.y};
}

// Six floats in a row, so a swapped pair compiles silently. Values the mode calculates are passed
// as 0.
reittora::SolvedTriangle solvedTriangle(int laskenta, float svs, float nvs, float vs, float vn, float sps, float nps)
{
    reittora::SolverState state;
    state.Svs = svs;
    state.Nvs = nvs;
    state.Vs = vs;
    state.Vn = vn;
    state.Sps = sps;
    state.Nps = nps;
    state.Laskenta = laskenta;
    reittora::Calculations[laskenta].routine(state);
    return {laskenta, state};
}

class TriangleWindowTest : public testing::Test {
protected:
    TriangleView* view() const { return window.findChild<TriangleView*>(); }
    // Found by object name; renaming the button in the window makes this null.
    QPushButton* saveButton() const { return window.findChild<QPushButton*>("saveButton"); }

    QImage picture(const QSize& size) const
    {
        // A new QImage has undefined pixels, so the checks rely on drawTo painting the background
        // as well as the drawing.
        QImage image(size, QImage::Format_RGB32);
        view()->drawTo(image, size);
        return image;
    }

    void showWithTriangle()
    {
        window.showTriangle(modeZeroTriangle(), ',');
        window.show();
        // A failed ASSERT returns from this helper only; the test that called it carries on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Saves through the button, answering the file dialog with the name and filter.
    void saveAs(const QString& name, const QString& filter)
    {
        // Captured by copy, because the query is kept and runs later, at the click. The filter
        // goes back through the reference, as a file dialog reports it, and an empty name means
        // cancelled.
        window.pictureExport().setSaveNameQuery([=](QString& chosenFilter) {
            chosenFilter = filter;
            return name;
        });
        QTest::mouseClick(saveButton(), Qt::LeftButton);
    }

    // Declared before the window, which reports to it: members are built in order and destroyed in
    // reverse, so the boxes outlive the window.
    FakeMessageBoxes boxes;
    TriangleWindow window{boxes};
};

TEST_F(TriangleWindowTest, DrawsEachVectorWhereTheGeometryPutsIt)
{
    window.show();
    window.showTriangle(modeZeroTriangle(), ',');
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(view()->triangle());
    const reittora::TriangleGeometry& g = *view()->triangle();
    const QSize size(400, 400);
    // Made for the same size as the picture drawn below; with another size the points would not
    // fall on the lines.
    const reittora::TriangleLayout layout = view()->layoutIn(size);

    // North up, east to the right, the drawing within the picture and filling much of it.
    const QPointF origin = pixelOf(layout, {0, 0});
    // Pixels count downwards, so north must have the smaller y.
    EXPECT_LT(pixelOf(layout, {0, 1}).y(), origin.y());
    EXPECT_GT(pixelOf(layout, {1, 0}).x(), origin.x());
    // The top left corner is least east and most north, because y turns over between knots and
    // pixels.
    const QRectF drawing(
        pixelOf(layout, {g.bounds.minEast, g.bounds.maxNorth}), pixelOf(layout, {g.bounds.maxEast, g.bounds.minNorth}));
    EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(size)).contains(drawing));
    EXPECT_GT(drawing.width(), size.width() / 2.0);

    const QImage image = picture(size);
    // The shares stay clear of the very ends, so it is the line that is tested and not only its
    // tips.
    for (const reittora::DrawnVector* v : {&g.water, &g.current, &g.ground})
        for (const double share : {0.1, 0.3, 0.7, 0.9})
            EXPECT_TRUE(inkNear(image, along(layout, *v, share))) << v->label[0].text << " at " << share;
    // The middle of the triangle must stay blank: it is not filled, and the labels belong outside
    // it.
    const QPointF inside
        = pixelOf(layout, {(g.water.end.x + g.ground.end.x) / 3, (g.water.end.y + g.ground.end.y) / 3});
    EXPECT_FALSE(inkNear(image, inside));
    EXPECT_TRUE(anySoughtColour(image));
}

// Values that once piled labels up or cut them at the edge, laid out with the
// window's own font at its least and its usual size.
TEST_F(TriangleWindowTest, EverydayTrianglesKeepTheirLabelsWholeAndApartInTheWindowsFont)
{
    // The fields left at 0 are those each mode calculates, except the ground course of the first
    // entry, which really is 0°.
    const struct {
        const char* name;
        reittora::SolvedTriangle solution;
    } cases[] = {
        {"NVS 5,0 / 0 / 350 / 90 / 1,0", solvedTriangle(2, 350, 0, 90, 1, 0, 5)},
        {"NVS 9,8 / 90 / 90 / 90 / 2,0", solvedTriangle(2, 90, 0, 90, 2, 90, 9.8f)},
        {"SPS-NPS 2,0 / 90 / 270 / 2,0", solvedTriangle(0, 90, 2, 270, 2, 0, 0)},
        {"SPS-NPS 360 / 10,0 / 90 / 9,9", solvedTriangle(0, 360, 10, 90, 9.9f, 0, 0)},
        {"SPS-NPS 180 / 10,0 / 270 / 9,9", solvedTriangle(0, 180, 10, 270, 9.9f, 0, 0)},
        {"SPS-NPS 0,1 kn", solvedTriangle(0, 45, 0.1f, 135, 0.1f, 0, 0)},
    };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const QSize windowSize : {window.minimumSize(), QSize(420, 420)}) {
        window.resize(windowSize);
        // Lets the resize reach the view before its size is read; otherwise the layout would be
        // checked for the old size.
        QApplication::processEvents();
        const QSize size = view()->size();
        for (const auto& c : cases) {
            window.showTriangle(c.solution, ',');
            const reittora::BoxSize box{static_cast<double>(size.width()), static_cast<double>(size.height())};
            const reittora::TriangleLayout layout = view()->layoutIn(size);
            // The layout's own verdict and the independent checks below must agree that nothing
            // collides.
            EXPECT_TRUE(layout.clear) << c.name;
            for (const std::string& problem : layout_checks::problems(*view()->triangle(), layout, box))
                ADD_FAILURE() << c.name << " in " << size.width() << " x " << size.height() << ": " << problem;
        }
    }
}

TEST_F(TriangleWindowTest, WithoutACalculationSaysSoAndCannotSave)
{
    window.show();
    const auto* print = window.findChild<QPushButton*>("printButton");
    EXPECT_FALSE(saveButton()->isEnabled());
    EXPECT_FALSE(print->isEnabled());
    window.showTriangle(modeZeroTriangle(), ',');
    EXPECT_TRUE(saveButton()->isEnabled());
    EXPECT_TRUE(print->isEnabled());
    // Taking the triangle away must disable the buttons again, not just leave them disabled at the
    // start.
    window.showTriangle(std::nullopt, ',');
    EXPECT_FALSE(view()->triangle());
    EXPECT_FALSE(saveButton()->isEnabled());
    EXPECT_FALSE(print->isEnabled());

    // The note alone, in the middle of the picture.
    const QSize size(400, 300);
    const QRect ink = inkBounds(picture(size));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_NEAR(ink.center().x(), size.width() / 2, 3);
    EXPECT_NEAR(ink.center().y(), size.height() / 2, 3);
    // Height for one line of text only, so any remains of the earlier triangle would show.
    EXPECT_LT(ink.height(), 20);
}

TEST_F(TriangleWindowTest, SavesSvgOrPngByTheNameOrElseByTheChosenFilter)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showWithTriangle();
    // A suffix in the typed name wins over the filter, whatever its case, and the name is kept as
    // typed. Without one, the filter's suffix is added.
    const struct {
        const char* typed;
        QString filter;
        const char* written;
        bool svg;
    } cases[] = {
        {"kolmio.svg", PictureExport::PngFilter, "kolmio.svg", true},
        {"kolmio.PNG", PictureExport::SvgFilter, "kolmio.PNG", false},
        {"vektori", PictureExport::SvgFilter, "vektori.svg", true},
        {"vektori", PictureExport::PngFilter, "vektori.png", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        saveAs(dir.filePath(c.typed), c.filter);
        QFile file(dir.filePath(c.written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        if (c.svg) {
            EXPECT_TRUE(content.contains("<svg"));
            // The label must be in the SVG as text, not as drawn outlines.
            EXPECT_TRUE(content.contains("SPS 101,3°"));
        } else {
            const QImage image = QImage::fromData(content, "PNG");
            // The PNG is in device pixels: a view of 300 x 260 at a ratio of 2 gives 600 x 520.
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
    // The folder is never created, so both formats must fail before anything is written.
    for (const char* name : {"puuttuva/kolmio.png", "puuttuva/kolmio.svg"}) {
        // The fake collects errors across rounds; cleared so that each round expects exactly one.
        boxes.errors.clear();
        const QString path = dir.filePath(name);
        saveAs(path, PictureExport::PngFilter);
        EXPECT_EQ(boxes.errors,
            QStringList("Kuvan tallennus epäonnistui (kansiota ei ole): " + QDir::toNativeSeparators(path)));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
    EXPECT_TRUE(view()->triangle());
    EXPECT_TRUE(saveButton()->isEnabled());
}

// Our question only, once, whether the name was typed with its suffix or got
// it from the filter; the window has the focus again after the question.
TEST_F(TriangleWindowTest, OneQuestionBeforeReplacingAFileWhateverTheNameTyped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showWithTriangle();

    // An empty name is a cancelled dialog: no file and no error.
    saveAs(QString(), PictureExport::PngFilter);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_EQ(boxes.errors, QStringList());

    const QString existing = dir.filePath("vanha.png");
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ennen");
    old.close();
    const QString question = "Tiedosto " + QDir::toNativeSeparators(existing) + " on jo olemassa.\nKorvataanko se?";
    // The box takes the focus away, as a real one does.
    QWidget elsewhere;
    // Runs while the question is up, so the window has really lost the focus and must get it back
    // by itself.
    boxes.onShow = [&] {
        elsewhere.show();
        elsewhere.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    };
    // The name without a suffix becomes the existing file only once the filter has completed it,
    // so the question has to be asked about the completed name.
    for (const char* typed : {"vanha", "vanha.png"}) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(std::string(typed) + (replace ? " replaced" : " kept"));
            boxes.questions.clear();
            boxes.answerYes = replace;
            // Written afresh each round, because a round that replaced the file has left a picture
            // in it.
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("ennen");
            old.close();
            saveAs(dir.filePath(typed), PictureExport::PngFilter);
            EXPECT_EQ(boxes.questions, QStringList(question));
            EXPECT_EQ(boxes.errors, QStringList());
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            // The old content must be there exactly when the answer was no.
            EXPECT_EQ(old.readAll() == "ennen", !replace);
            old.close();
            EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        }
    }
    // Holds because the last round of the loop answers yes; with the answers in the other order
    // the file would end as plain text.
    EXPECT_FALSE(QImage(existing).isNull());
}

// The note names the file whole where it fits, else without the middle of its
// path, and goes when the picture changes.
TEST_F(TriangleWindowTest, SaysWhereItSavedUntilThePictureChanges)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showWithTriangle();
    const auto* note = window.findChild<QLabel*>("savedNote");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), QString());
    // Deep enough that the whole path cannot fit in the note, which forces the shortening tested
    // below.
    const QString folder = dir.filePath("hyvin/pitka/kansio/jossa/on/monta/tasoa/kuvia/varten");
    ASSERT_TRUE(QDir().mkpath(folder));
    saveAs(folder + "/kolmio", PictureExport::SvgFilter);
    const QString full = "Tallennettu: " + QDir::toNativeSeparators(folder + "/kolmio.svg");
    // The shortened text loses part of the path, so the tooltip and the accessible name must carry
    // all of it.
    EXPECT_EQ(note->toolTip(), full);
    EXPECT_EQ(note->accessibleName(), full);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().startsWith("Tallennettu: ")) << note->text().toStdString();
    EXPECT_TRUE(note->text().endsWith("kolmio.svg")) << note->text().toStdString();
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->width());
    EXPECT_TRUE(note->text().contains(QChar(0x2026))) << "elided in the middle";

    window.showTriangle(modeZeroTriangle(), ',');
    // Showing an equal triangle is no change, and the note must stay.
    EXPECT_EQ(note->toolTip(), full) << "the same picture again";
    // With NVS 12 instead of 10 the saved file no longer matches the picture, so both the text and
    // the tooltip go.
    window.showTriangle(solvedTriangle(0, 90, 12, 180, 2, 0, 0), ',');
    EXPECT_EQ(note->text(), QString());
    EXPECT_EQ(note->toolTip(), QString());
}

TEST_F(TriangleWindowTest, PrintsAPageWithTheValuesListed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath("kolmio.pdf");
    // Mode 2 with a ground track that does not close, so the page has given values, a calculated
    // one and a gap to list.
    window.showTriangle(solvedTriangle(2, 102, 0, 0, 2, 90, 9.8f), ',');
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* print = window.findChild<QPushButton*>("printButton");
    ASSERT_TRUE(print);
    EXPECT_EQ(print->text(), "&Tulosta…");
    EXPECT_TRUE(print->isEnabled());

    // Stands in for the print dialog: sets the printer up to write a PDF and returns true to go
    // ahead.
    window.pictureExport().setPrintQuery([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    // The button was looked up as a pointer to const, but mouseClick needs one it may change.
    QTest::mouseClick(const_cast<QPushButton*>(print), Qt::LeftButton);
    EXPECT_EQ(boxes.errors, QStringList());
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.startsWith("%PDF"));
    // The line end after the word matters: without it the page tree's "/Type /Pages" would match
    // too.
    EXPECT_TRUE(content.contains("/Type /Page\n") || content.contains("/Type /Page\r")) << content.left(2000).data();

    // The values are checked in the lines made for the page rather than searched for in the PDF.
    EXPECT_EQ(picture::valueLines(*view()->triangle()),
        QStringList({"Annetut: SVS 102°, VS 0°, VN 2,0 kn, SPS 90°, NPS 9,8 kn", "Lasketut: NVS 10,0 kn",
            "Kolmio jää auki: ero 0,1 kn"}));

    // Cancelled, nothing is printed.
    QFile::remove(pdf);
    // The earlier PDF is removed first, so a file found afterwards could only come from this
    // click.
    window.pictureExport().setPrintQuery([](QPrinter&) { return false; });
    QTest::mouseClick(const_cast<QPushButton*>(print), Qt::LeftButton);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(TriangleWindowTest, CtrlCCopiesThePicture)
{
    showWithTriangle();
    // Emptied first, so a picture left from before cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), view()->size() * view()->devicePixelRatioF());
    EXPECT_TRUE(anySoughtColour(copied));
}

TEST_F(TriangleWindowTest, IsOneResizableWindowBroughtToTheFrontAgain)
{
    window.showInFront();
    EXPECT_EQ(window.windowTitle(), "Vektorikolmio");
    EXPECT_TRUE(window.isWindow());
    EXPECT_FALSE(window.isModal());
    EXPECT_EQ(window.minimumSize(), QSize(320, 320));
    // Qt's value for no upper limit, so the window can be resized freely.
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(saveButton()->text(), "Tallenna &kuva…");

    window.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Another window takes the activation, so the next call has to bring this one forward and not
    // merely find it there.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    window.showInFront();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    int instances = 0;
    // Each comparison adds 0 or 1, which counts the triangle windows among the top level ones.
    for (const QWidget* shown : QApplication::topLevelWidgets())
        instances += qobject_cast<const TriangleWindow*>(shown) != nullptr;
    EXPECT_EQ(instances, 1);

    // The window is a member of the fixture, so closing must only hide it; it is shown again right
    // after.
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
    // Having a parent would normally embed a widget, so the window must set its own window flag.
    // Declared after the owner, it is destroyed first.
    TriangleWindow owned(boxes, &owner);
    EXPECT_TRUE(owned.isWindow());
    owned.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owned));
    // Measured against the owner's frame, title bar and borders included, so that the two do not
    // overlap.
    EXPECT_GT(owned.x(), owner.frameGeometry().right());
    EXPECT_EQ(owned.y(), owner.frameGeometry().top());
}

TEST_F(TriangleWindowTest, KeysCloseSavePrintAndCopy)
{
    showWithTriangle();
    window.activateWindow();
    // Without an active window focusWidget() is null, and the key clicks below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int saves = 0;
    int prints = 0;
    window.pictureExport().setSaveNameQuery([&](QString&) {
        ++saves;
        // Counts the request and then cancels it, so no file is written and no box comes up.
        return QString();
    });
    window.pictureExport().setPrintQuery([&](QPrinter&) {
        ++prints;
        return false;
    });
    // The counts are running totals: Ctrl+S makes 1 and 0, Ctrl+P 1 and 1, Alt+K 2 and 1, Alt+T 2
    // and 2. The order of the rows therefore matters. The Alt keys come from the buttons'
    // underlined letters.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int saves;
        int prints;
    } chords[] = {
        {Qt::Key_S, Qt::ControlModifier, 1, 0},
        {Qt::Key_P, Qt::ControlModifier, 1, 1},
        {Qt::Key_K, Qt::AltModifier, 2, 1},
        {Qt::Key_T, Qt::AltModifier, 2, 2},
    };
    for (const auto& chord : chords) {
        QTest::keyClick(QApplication::focusWidget(), chord.key, chord.modifiers);
        // Polled for up to a second, because a button pressed by its Alt key may act after the key
        // event has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return saves == chord.saves && prints == chord.prints; }, 1000))
            << QKeySequence(chord.key | chord.modifiers).toString().toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());

    // Without a picture, nothing to save or print.
    window.showTriangle(std::nullopt, ',');
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    // Nothing is expected to happen, so there is no condition to poll; a fixed wait gives a wrong
    // save or print time to show up.
    QTest::qWait(300);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(prints, 2);
}

// The picture takes the focus first, with its frame shown from the start; a
// screen reader hears it as a picture with the triangle in words.
TEST_F(TriangleWindowTest, PictureIsFocusedFramedAndToldInWords)
{
    showWithTriangle();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), view());
    const QImage framed = view()->grab().toImage();
    // Styles draw the focus frame only while this attribute is set on the window. Clearing it
    // leaves the focus where it is, so the two pictures differ just when the frame was drawn in
    // the first.
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);
    EXPECT_NE(framed, view()->grab().toImage());

    // Owned by Qt's accessibility cache and so not deleted here.
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_EQ(picture->text(QAccessible::Name), "Vektorikolmio");
    EXPECT_EQ(picture->text(QAccessible::Description),
        QString::fromUtf8("SVS 90°, NVS 10,0 kn; virta 180°, 2,0 kn; SPS 101,3°, NPS 10,2 kn"));
    window.showTriangle(std::nullopt, ',');
    // Read again through the same interface: the description must follow the picture and not stay
    // as it was when first asked.
    EXPECT_EQ(picture->text(QAccessible::Description), "Ei laskettua kolmiota");
}

TEST_F(TriangleWindowTest, SaysWhenTheFieldsNoLongerMatchThePicture)
{
    showWithTriangle();
    const auto* stale = window.findChild<QLabel*>("staleNote");
    ASSERT_TRUE(stale);
    // With no word yet about the fields, a new picture counts as matching them.
    EXPECT_FALSE(stale->isVisible());
    window.setFieldsMatch(false);
    EXPECT_TRUE(stale->isVisible());
    EXPECT_EQ(stale->text(), "Kolmio ei vastaa kenttiä");
    window.setFieldsMatch(true);
    EXPECT_FALSE(stale->isVisible());
    // Without a picture there is nothing to match.
    window.setFieldsMatch(false);
    // The mismatch is still set here; the note must go because the picture does.
    window.showTriangle(std::nullopt, ',');
    EXPECT_FALSE(stale->isVisible());
}

// Beside the main window wherever it is when the picture opens: to the right
// where there is room, else to the left or below; never over it.
TEST_F(TriangleWindowTest, OpensBesideTheMainWindowWhereverItIs)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    QWidget owner;
    owner.resize(250, 250);
    owner.move(screen.left() + 20, screen.top() + 20);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // One window for all the positions, so its place must be worked out again at each opening and
    // not just at the first.
    TriangleWindow owned(boxes, &owner);
    // The owner is 250 wide, so at 300 from the right edge only some 50 pixels remain beside it,
    // and the picture has to go elsewhere.
    for (const int x : {screen.left() + 20, screen.right() - 300, screen.left() + 300}) {
        SCOPED_TRACE(x);
        owner.move(x, screen.top() + 40);
        owned.showInFront();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owned));
        EXPECT_FALSE(owned.frameGeometry().intersects(owner.frameGeometry()));
        // Avoiding the owner is not enough: the whole frame must stay on the screen's usable area.
        EXPECT_TRUE(screen.contains(owned.frameGeometry()));
        // Closed so that the next round opens it anew beside the moved owner.
        owned.close();
    }
}

// A reader without the window's font draws the texts in a sans-serif one, not
// in its own default.
TEST_F(TriangleWindowTest, SavedSvgNamesFallbackFonts)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    showWithTriangle();
    saveAs(dir.filePath("kolmio.svg"), PictureExport::SvgFilter);
    QFile svg(dir.filePath("kolmio.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray content = svg.readAll();
    EXPECT_TRUE(content.contains("font-family=\"MS Sans Serif, Arial, Liberation Sans, sans-serif\""));
    // The closing quote makes this match only a family named alone, so a single text without the
    // fallbacks fails the test even when others have them.
    EXPECT_FALSE(content.contains("font-family=\"MS Sans Serif\""));
}

} // namespace
