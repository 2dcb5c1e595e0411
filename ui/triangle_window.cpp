/*
 * Keeps the last solution, turns it into geometry for the view, and lets the user save, print or
 * copy the picture. The solution, the decimal separator and the match flag are stored as they
 * arrive, even before the controls exist; making the controls ends by drawing them, and later
 * changes show at once. The geometry held by the view decides which buttons and notes show and is
 * what the three outputs paint. Saving and printing go through export_, which calls back into this
 * window for the file or the printed page.
 */
#include "triangle_window.h"

#include "picture_file.h"
#include "screen_placement.h"
#include "triangle_geometry.h"
#include "triangle_page.h"
#include "ui_triangle_window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QPrinter>
#include <QResizeEvent>
#include <QShowEvent>
#include <QShortcut>

#include <functional>

namespace {

const QString PictureSuggestedName = QStringLiteral("vektorikolmio.png");
const QString SavedNote = QStringLiteral("Tallennettu: %1");

} // namespace

TriangleWindow::TriangleWindow(MessageBoxes& boxes, QWidget* parent)
    : MadeWhenShown(parent, Qt::Window)
    , export_(*this, boxes, {PictureExport::PngFilter, PictureExport::SvgFilter}, PictureSuggestedName)
{
}

void TriangleWindow::makeControls()
{
    ui = std::make_unique<Ui::TriangleWindow>();
    ui->setupUi(this);
    connect(ui->saveButton, &QPushButton::clicked, this, &TriangleWindow::saveClicked);
    connect(ui->printButton, &QPushButton::clicked, this, &TriangleWindow::printClicked);
    // Each QShortcut is a child of the window, so Qt deletes it with the window.
    const auto shortcut = [this](const QKeySequence& keys, const std::function<void()>& action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    // Copying has no button to disable, so copyPicture itself checks that there is a triangle.
    shortcut(QKeySequence::Copy, [this] { copyPicture(); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    // Through the buttons, which are disabled while there is nothing to save or print.
    shortcut(QKeySequence::Save, [this] { ui->saveButton->animateClick(); });
    shortcut(QKeySequence::Print, [this] { ui->printButton->animateClick(); });
    // Has to follow setupUi, because drawSolution reads and changes the controls.
    drawSolution();
}

// Defined here, where Ui::TriangleWindow is a complete type; the header only declares it, and
// unique_ptr needs the whole type to delete it.
TriangleWindow::~TriangleWindow() = default;

void TriangleWindow::showTriangle(const std::optional<reittora::SolvedTriangle>& solution, char decimalSeparator)
{
    solution_ = solution;
    decimalSeparator_ = decimalSeparator;
    if (controlsMade())
        drawSolution();
}

void TriangleWindow::drawSolution()
{
    std::optional<reittora::TriangleGeometry> triangle;
    if (solution_)
        triangle = reittora::triangleGeometry(*solution_, decimalSeparator_);
    // The note tells of the picture that was saved, not of a new one.
    if (triangle != ui->view->triangle())
        savedPath_.clear();
    // Comes after the comparison, since it replaces the geometry compared with. The local value is
    // moved from here, so the lines below ask the view instead.
    ui->view->setTriangle(std::move(triangle));
    const bool shown = ui->view->triangle().has_value();
    ui->saveButton->setEnabled(shown);
    ui->printButton->setEnabled(shown);
    showSavedNote();
    showStaleNote();
}

void TriangleWindow::setFieldsMatch(bool match)
{
    fieldsMatch_ = match;
    if (controlsMade())
        showStaleNote();
}

void TriangleWindow::showStaleNote()
{
    ui->staleNote->setVisible(ui->view->triangle() && !fieldsMatch_);
}

// A long path loses its middle, where its folders are, rather than its name.
void TriangleWindow::showSavedNote()
{
    // With no saved path the full text is empty, which clears the note, its tooltip and its
    // accessible name together.
    const QString full = savedPath_.isEmpty() ? QString() : SavedNote.arg(savedPath_);
    ui->savedNote->setToolTip(full);
    ui->savedNote->setAccessibleName(full);
    // The cut fits the label's present width, so each resize has to work it out again from the
    // full path.
    ui->savedNote->setText(
        ui->savedNote->fontMetrics().elidedText(full, Qt::ElideMiddle, std::max(ui->savedNote->width(), 0)));
}

void TriangleWindow::resizeEvent(QResizeEvent* event)
{
    MadeWhenShown::resizeEvent(event);
    if (controlsMade())
        showSavedNote();
}

// The window opens for the keyboard: the focused control shows its focus frame
// at once, not only after the first key.
void TriangleWindow::changeEvent(QEvent* event)
{
    MadeWhenShown::changeEvent(event);
    // Qt sends this event both when the window gains and when it loses activation; isActiveWindow
    // picks out the gain, and the flag lets it count once in the window's lifetime.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedBefore_) {
        activatedBefore_ = true;
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
}

void TriangleWindow::showInFront()
{
    ::showInFront(*this);
}

// Placed afresh each time it opens, beside wherever the main window is now.
void TriangleWindow::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, as on restoring a minimised window, which
    // then stays where the user had it.
    if (!event->spontaneous())
        placeBesideOwner(*this);
    MadeWhenShown::showEvent(event);
}

void TriangleWindow::saveClicked()
{
    const QString saved = export_.save([this](const QString& path, picture::WriteFailure& failure) {
        return writePicture(path, failure);
    });
    // An empty path leaves the note of an earlier save as it was.
    if (saved.isEmpty())
        return;
    savedPath_ = saved;
    showSavedNote();
}

void TriangleWindow::printClicked()
{
    export_.print([](QPrinter&) {}, [this](QPrinter& printer) { return printPicture(printer); });
}

void TriangleWindow::copyPicture()
{
    if (ui->view->triangle())
        QGuiApplication::clipboard()->setImage(ui->view->image());
}

// Needs a triangle in the view and a path whose format pictureFormatOf recognises, as both results
// are dereferenced. The size, font and resolution come from the view, so the file follows the
// picture on screen.
bool TriangleWindow::writePicture(const QString& path, picture::WriteFailure& failure) const
{
    picture::PictureOptions options;
    options.size = ui->view->size();
    options.font = ui->view->font();
    options.pixelRatio = ui->view->devicePixelRatioF();
    options.dotsPerInch = ui->view->logicalDpiX();
    options.title = windowTitle();
    return picture::writeTrianglePicture(
        path, *picture::pictureFormatOf(path), *ui->view->triangle(), options, &failure);
}

bool TriangleWindow::printPicture(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The printable area inside the margins, in printer pixels: at 300 dots per inch, 190 mm of
    // printable width is 190 / 25.4 * 300, about 2244 pixels.
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    picture::paintPage(painter, *ui->view->triangle(), page, printer.resolution(), ui->view->font());
    return painter.end();
}
