/*
 * Paints a vector triangle, or a note when there is none, on the screen, on a given paint device
 * or into an image. All three go through paint; paintEvent passes the palette's colours, while
 * drawTo and image use the default ones. setTriangle renews the accessible description along with
 * the picture.
 */
#include "triangle_view.h"

#include "accessible_interfaces.h"
#include "theme_colours.h"
#include "triangle_description.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

const QString NoTriangleText = QStringLiteral("Ei laskettua kolmiota");
const QString PictureName = QStringLiteral("Vektorikolmio");

} // namespace

TriangleView::TriangleView(QWidget* parent)
    : QWidget(parent)
{
    // Qt then does not erase the widget before a paint event, so paint has to cover the whole
    // area, also when only the note is shown.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installAccessibleInterfaces();
    // Focusable, so that a screen reader reaches the picture and reads its description.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(PictureName);
    setAccessibleDescription(NoTriangleText);
}

void TriangleView::setTriangle(std::optional<reittora::TriangleGeometry> triangle)
{
    // A new calculation may well give the same triangle.
    if (triangle == triangle_)
        return;
    triangle_ = std::move(triangle);
    setAccessibleDescription(
        triangle_ ? QString::fromStdString(reittora::describeTriangle(*triangle_)) : NoTriangleText);
    update();
}

void TriangleView::drawTo(QPaintDevice& device, const QSize& size) const
{
    QPainter painter(&device);
    paint(painter, size, picture::PictureColours());
}

QImage TriangleView::image() const
{
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5 a view of 400 by 360 gives 600 by 540 pixels; with the ratio set on the
    // image, painting still counts in 400 by 360.
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    drawTo(picture, size());
    return picture;
}

// Only to be called while a triangle is set, as the optional is dereferenced unchecked.
reittora::TriangleLayout TriangleView::layoutIn(const QSizeF& size) const
{
    return picture::layoutFor(*triangle_, size, font());
}

QSize TriangleView::sizeHint() const
{
    return {400, 360};
}

void TriangleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, size(), screenPictureColours(palette()));
    // The focus frame on the screen only, never in a copy or a file.
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        frame.initFrom(this);
        frame.rect = rect().adjusted(1, 1, -1, -1);
        frame.backgroundColor = palette().color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

void TriangleView::paint(QPainter& painter, const QSize& size, const picture::PictureColours& colours) const
{
    if (triangle_) {
        picture::paintTriangle(painter, *triangle_, size, font(), colours);
        return;
    }
    painter.fillRect(QRect(QPoint(), size), colours.paper);
    painter.setPen(colours.ink);
    painter.setFont(font());
    painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, NoTriangleText);
}
