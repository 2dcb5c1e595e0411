#include "triangle_view.h"

#include "triangle_painter.h"

#include <QPainter>

namespace {

const QString NoTriangleText = QStringLiteral("Ei laskettua kolmiota");

} // namespace

TriangleView::TriangleView(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TriangleView::setTriangle(std::optional<reittora::TriangleGeometry> triangle)
{
    // A new calculation may well give the same triangle.
    if (triangle == triangle_)
        return;
    triangle_ = std::move(triangle);
    update();
}

void TriangleView::drawTo(QPaintDevice& device, const QSize& size) const
{
    QPainter painter(&device);
    paint(painter, size);
}

QImage TriangleView::image() const
{
    const qreal ratio = devicePixelRatioF();
    QImage picture(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    drawTo(picture, size());
    return picture;
}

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
    paint(painter, size());
}

void TriangleView::paint(QPainter& painter, const QSize& size) const
{
    if (triangle_) {
        picture::paintTriangle(painter, *triangle_, size, font());
        return;
    }
    painter.fillRect(QRect(QPoint(), size), Qt::white);
    painter.setPen(Qt::black);
    painter.setFont(font());
    painter.drawText(QRect(QPoint(), size), Qt::AlignCenter, NoTriangleText);
}
