#include "splash2.h"

#include "picture_resources.h"
#include "resource_picture.h"
#include "screen_placement.h"
#include "ui_splash2.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

// The picture with its mask: transparent exactly where the picture is pure black.
QPixmap maskedPicture()
{
    QPixmap picture = resourcePicture(reittora::picture_resources::splash);
    picture.setMask(picture.createMaskFromColor(Qt::black, Qt::MaskInColor));
    return picture;
}

} // namespace

TForm2::TForm2(QWidget* parent, std::chrono::milliseconds displayTime)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , ui(std::make_unique<Ui::TForm2>())
    , picture_(maskedPicture())
{
    ui->setupUi(this);
    // No background is ever erased: around the triangle the screen stays as it was.
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMask(picture_.mask());
    centreOnScreen(*this);

    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(displayTime);
    connect(&Timer1, &QTimer::timeout, this, &TForm2::Timer1Timer);
    Timer1.start();
}

TForm2::~TForm2() = default;

void TForm2::paintEvent(QPaintEvent*)
{
    FormPaint();
}

void TForm2::FormPaint()
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

// Closing ends the modal display; start-up then goes on.
void TForm2::Timer1Timer()
{
    closingByTimer_ = true;
    close();
    closingByTimer_ = false;
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void TForm2::closeEvent(QCloseEvent* event)
{
    if (closingByTimer_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}
