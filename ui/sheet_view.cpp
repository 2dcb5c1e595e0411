#include "sheet_view.h"

#include "sheet_painter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double ZoomStep = 1.25;
constexpr double LargestZoom = 8;
constexpr double KeyStep = 40; // pixels an arrow key moves the sheet
const QString NoSheetNote = QStringLiteral("Kuva piirretään, kun paikka on laskettu.");

} // namespace

SheetView::SheetView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 320);
    setCursor(Qt::OpenHandCursor);
}

void SheetView::setSheet(std::optional<reittora::SheetLayout> sheet)
{
    sheet_ = std::move(sheet);
    fitToView();
}

void SheetView::fitToView()
{
    fitted_ = true;
    if (sheet_ && sheet_->paper.width > 0 && sheet_->paper.height > 0) {
        zoom_ = std::min(width() / sheet_->paper.width, height() / sheet_->paper.height);
        offset_ = QPointF((width() - sheet_->paper.width * zoom_) / 2, (height() - sheet_->paper.height * zoom_) / 2);
    }
    update();
}

void SheetView::zoomIn()
{
    zoomAbout(ZoomStep, rect().center());
}

void SheetView::zoomOut()
{
    zoomAbout(1 / ZoomStep, rect().center());
}

// The sheet point under fixedPoint stays there; never smaller than the whole sheet fitted.
void SheetView::zoomAbout(double factor, QPointF fixedPoint)
{
    if (!sheet_)
        return;
    const double fitting = std::min(width() / sheet_->paper.width, height() / sheet_->paper.height);
    const double zoom = std::clamp(zoom_ * factor, fitting, LargestZoom);
    if (zoom <= fitting) {
        fitToView();
        return;
    }
    offset_ = fixedPoint - (fixedPoint - offset_) * (zoom / zoom_);
    zoom_ = zoom;
    fitted_ = false;
    keepOnView();
    update();
}

// The sheet is not moved wholly out of sight: some of it stays on each side.
void SheetView::keepOnView()
{
    if (!sheet_)
        return;
    const auto kept = [](double offset, double view, double sheet) {
        const double margin = 40;
        const double lowest = std::min(margin - sheet, view - sheet);
        return std::clamp(offset, lowest, std::max(view - margin, lowest));
    };
    offset_ = QPointF(kept(offset_.x(), width(), sheet_->paper.width * zoom_),
        kept(offset_.y(), height(), sheet_->paper.height * zoom_));
}

QImage SheetView::image() const
{
    if (!sheet_)
        return {};
    QImage picture(static_cast<int>(std::ceil(sheet_->paper.width)), static_cast<int>(std::ceil(sheet_->paper.height)),
        QImage::Format_RGB32);
    QPainter painter(&picture);
    picture::paintSheet(painter, *sheet_, font());
    return picture;
}

void SheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    if (!sheet_) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, NoSheetNote);
        return;
    }
    painter.translate(offset_);
    painter.scale(zoom_, zoom_);
    picture::paintSheet(painter, *sheet_, font());
    if (hasFocus()) {
        painter.resetTransform();
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void SheetView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (fitted_)
        fitToView();
    else
        keepOnView();
}

void SheetView::wheelEvent(QWheelEvent* event)
{
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0) {
        event->ignore();
        return;
    }
    zoomAbout(std::pow(ZoomStep, steps), event->position());
    event->accept();
}

void SheetView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && sheet_) {
        dragFrom_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
}

void SheetView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragFrom_)
        return;
    offset_ += event->position() - *dragFrom_;
    dragFrom_ = event->position();
    fitted_ = false;
    keepOnView();
    update();
}

void SheetView::mouseReleaseEvent(QMouseEvent* event)
{
    dragFrom_.reset();
    setCursor(Qt::OpenHandCursor);
    QWidget::mouseReleaseEvent(event);
}

void SheetView::keyPressEvent(QKeyEvent* event)
{
    QPointF step;
    switch (event->key()) {
    case Qt::Key_Left: step = QPointF(KeyStep, 0); break;
    case Qt::Key_Right: step = QPointF(-KeyStep, 0); break;
    case Qt::Key_Up: step = QPointF(0, KeyStep); break;
    case Qt::Key_Down: step = QPointF(0, -KeyStep); break;
    default: QWidget::keyPressEvent(event); return;
    }
    if (!sheet_)
        return;
    offset_ += step;
    fitted_ = false;
    keepOnView();
    update();
}
