#include "triangle_window.h"

#include "message_boxes.h"
#include "picture_file.h"
#include "screen_placement.h"
#include "triangle_geometry.h"
#include "triangle_page.h"
#include "ui_triangle_window.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>

namespace {

const QString SaveCaption = QStringLiteral("Tallenna kuva");
const QString SuggestedName = QStringLiteral("vektorikolmio.png");
const QString SaveFailedMessage = QStringLiteral("Kuvan tallennus epäonnistui: %1");
const QString ReplaceQuestion = QStringLiteral("Tiedosto %1 on jo olemassa.\nKorvataanko se?");
const QString SavedNote = QStringLiteral("Tallennettu: %1");
const QString PrintFailedMessage = QStringLiteral("Tulostus epäonnistui.");

constexpr int GapToParent = 8;

// A name without a picture suffix gets the one of the chosen filter.
QString withPictureSuffix(const QString& name, const QString& filter)
{
    if (picture::pictureFormatOf(name))
        return name;
    return name + (filter == TriangleWindow::SvgFilter ? picture::SvgSuffix : picture::PngSuffix);
}

} // namespace

TriangleWindow::TriangleWindow(MessageBoxes& boxes, QWidget* parent)
    : MadeWhenShown(parent, Qt::Window)
    , boxes_(boxes)
    , saveNameQuery_([this](QString& filter) { return askSaveName(filter); })
    , printQuery_([this](QPrinter& printer) { return askPrinter(printer); })
{
}

void TriangleWindow::makeControls()
{
    ui = std::make_unique<Ui::TriangleWindow>();
    ui->setupUi(this);
    connect(ui->saveButton, &QPushButton::clicked, this, &TriangleWindow::saveClicked);
    connect(ui->printButton, &QPushButton::clicked, this, &TriangleWindow::printClicked);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &TriangleWindow::copyPicture);
    drawSolution();
    placeBesideParent();
}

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
    ui->view->setTriangle(std::move(triangle));
    const bool shown = ui->view->triangle().has_value();
    ui->saveButton->setEnabled(shown);
    ui->printButton->setEnabled(shown);
}

void TriangleWindow::showInFront()
{
    ::showInFront(*this);
}

void TriangleWindow::setSaveNameQuery(SaveNameQuery query)
{
    saveNameQuery_ = std::move(query);
}

void TriangleWindow::setPrintQuery(PrintQuery query)
{
    printQuery_ = std::move(query);
}

void TriangleWindow::saveClicked()
{
    QString filter = lastFilter_;
    const QString chosen = saveNameQuery_(filter);
    if (chosen.isEmpty())
        return;
    const QString path = withPictureSuffix(chosen, filter);
    const QString shownPath = QDir::toNativeSeparators(path);
    // The dialog asked about replacing the name as typed, not with the suffix.
    if (path != chosen && QFileInfo::exists(path) && !boxes_.askYesNo(ReplaceQuestion.arg(shownPath)))
        return;
    if (!writePicture(path)) {
        boxes_.showError(SaveFailedMessage.arg(shownPath));
        return;
    }
    lastSavePath_ = path;
    lastFilter_ = filter;
    ui->savedNote->setText(SavedNote.arg(shownPath));
}

void TriangleWindow::printClicked()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    if (!printQuery_(printer))
        return;
    if (!printPicture(printer))
        boxes_.showError(PrintFailedMessage);
}

void TriangleWindow::copyPicture()
{
    if (ui->view->triangle())
        QGuiApplication::clipboard()->setImage(ui->view->image());
}

bool TriangleWindow::writePicture(const QString& path) const
{
    picture::PictureOptions options;
    options.size = ui->view->size();
    options.font = ui->view->font();
    options.pixelRatio = ui->view->devicePixelRatioF();
    options.dotsPerInch = ui->view->logicalDpiX();
    options.title = windowTitle();
    return picture::writeTrianglePicture(path, *picture::pictureFormatOf(path), *ui->view->triangle(), options);
}

bool TriangleWindow::printPicture(QPrinter& printer) const
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    picture::paintPage(painter, *ui->view->triangle(), page, printer.resolution(), ui->view->font());
    return painter.end();
}

QString TriangleWindow::askSaveName(QString& filter)
{
    const QString suggestion = !lastSavePath_.isEmpty()
        ? lastSavePath_
        : QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(SuggestedName);
    return QFileDialog::getSaveFileName(this, SaveCaption, suggestion, SvgFilter + ";;" + PngFilter, &filter);
}

bool TriangleWindow::askPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}

// Beside the main window, where the picture does not hide the numbers it shows.
void TriangleWindow::placeBesideParent()
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (screen) {
        const QRect beside(owner->frameGeometry().topRight() + QPoint(GapToParent, 0), size());
        if (screen->availableGeometry().contains(beside)) {
            move(beside.topLeft());
            return;
        }
    }
    centreOnScreen(*this);
}
