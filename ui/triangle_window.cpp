#include "triangle_window.h"

#include "message_boxes.h"
#include "screen_placement.h"
#include "triangle_geometry.h"
#include "ui_triangle_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgGenerator>

namespace {

const QString SaveCaption = QStringLiteral("Tallenna kuva");
const QString SuggestedName = QStringLiteral("vektorikolmio.png");
const QString SaveFailedMessage = QStringLiteral("Kuvan tallennus epäonnistui: %1");
const QString FileExistsMessage = QStringLiteral("Tiedosto on jo olemassa, kuvaa ei tallennettu: %1");
const QString SvgSuffix = QStringLiteral(".svg");
const QString PngSuffix = QStringLiteral(".png");

constexpr int GapToParent = 8;

bool isSvgName(const QString& path)
{
    return path.endsWith(SvgSuffix, Qt::CaseInsensitive);
}

// A name without a picture suffix gets the one of the chosen filter.
QString withPictureSuffix(const QString& name, const QString& filter)
{
    if (isSvgName(name) || name.endsWith(PngSuffix, Qt::CaseInsensitive))
        return name;
    return name + (filter == TriangleWindow::SvgFilter ? SvgSuffix : PngSuffix);
}

} // namespace

TriangleWindow::TriangleWindow(MessageBoxes& boxes, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , ui(std::make_unique<Ui::TriangleWindow>())
    , boxes_(boxes)
    , saveNameQuery_([this](QString& filter) { return askSaveName(filter); })
{
    ui->setupUi(this);
    connect(ui->saveButton, &QPushButton::clicked, this, &TriangleWindow::saveClicked);
}

TriangleWindow::~TriangleWindow() = default;

void TriangleWindow::showTriangle(const std::optional<reittora::SolvedTriangle>& solution, char decimalSeparator)
{
    std::optional<reittora::TriangleGeometry> triangle;
    if (solution)
        triangle = reittora::triangleGeometry(*solution, decimalSeparator);
    ui->view->setTriangle(std::move(triangle));
    ui->saveButton->setEnabled(ui->view->triangle().has_value());
}

void TriangleWindow::showInFront()
{
    if (!placed_) {
        placeBesideParent();
        placed_ = true;
    }
    show();
    raise();
    activateWindow();
}

void TriangleWindow::setSaveNameQuery(SaveNameQuery query)
{
    saveNameQuery_ = std::move(query);
}

void TriangleWindow::saveClicked()
{
    QString filter = lastFilter_;
    const QString chosen = saveNameQuery_(filter);
    if (chosen.isEmpty())
        return;
    const QString path = withPictureSuffix(chosen, filter);
    // The dialog asked about overwriting the name as typed, not with the suffix.
    if (path != chosen && QFileInfo::exists(path)) {
        boxes_.showError(FileExistsMessage.arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!writePicture(path)) {
        boxes_.showError(SaveFailedMessage.arg(QDir::toNativeSeparators(path)));
        return;
    }
    lastSavePath_ = path;
    lastFilter_ = filter;
}

// The picture as the view shows it; the file appears only once it is whole.
bool TriangleWindow::writePicture(const QString& path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QSize size = ui->view->size();
    if (isSvgName(path)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(), size));
        svg.setResolution(ui->view->logicalDpiX());
        svg.setTitle(windowTitle());
        ui->view->drawTo(svg, size);
    } else {
        const qreal ratio = ui->view->devicePixelRatioF();
        QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        ui->view->drawTo(image, size);
        if (!image.save(&file, "PNG"))
            return false;
    }
    return file.commit();
}

QString TriangleWindow::askSaveName(QString& filter)
{
    const QString suggestion = !lastSavePath_.isEmpty()
        ? lastSavePath_
        : QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(SuggestedName);
    return QFileDialog::getSaveFileName(this, SaveCaption, suggestion, SvgFilter + ";;" + PngFilter, &filter);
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
