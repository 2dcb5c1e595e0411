/*
 * Draws a sheet layout through a transform of two fields, where a sheet point p appears at offset_
 * + p * zoom_, and turns mouse, wheel and key events into changes of them. While fitted_ is true a
 * resize computes both anew; dragging, moving by keys or zooming in past the fitted size clears
 * it, and keepOnView then limits offset_ instead. The mouse and the keyboard share one pointed_
 * position, and marked_ tells which of them set it. positionTaken comes from a left click without
 * a drag or from Enter on the keyboard's mark.
 */
#include "sheet_view.h"

#include "position_text.h"
#include "sheet_painter.h"
#include "utf8_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double ZoomStep = 1.25;
// In view pixels per sheet unit, like zoom_; the lower limit is not fixed but follows from the
// view's size.
constexpr double LargestZoom = 8;
constexpr double KeyStep = 40; // pixels an arrow key moves the sheet
const QString NoSheetNote = QStringLiteral("Kuva piirretään, kun paikka on laskettu.");
constexpr double MarkStep = 0.1 / 60; // degrees: a tenth of a minute, the precision a position is written to
// With Shift held: a whole minute, ten of the short steps.
constexpr double LongMarkStep = 1.0 / 60;
constexpr double MarkArm = 10; // pixels of the keyboard mark's cross

} // namespace

SheetView::SheetView(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 320);
    setCursor(Qt::OpenHandCursor);
}

// A keyboard mark is kept as latitude and longitude, so it still points to the same place on a
// sheet with another scale or centre. Passing no sheet clears the mark too.
void SheetView::setSheet(std::optional<reittora::SheetLayout> sheet)
{
    sheet_ = std::move(sheet);
    // A mark set on the sheet before stays where it points; a pointer's position is read again as it moves.
    if (!marked_ || !sheet_)
        point(std::nullopt);
    fitToView();
}

void SheetView::redrawSheet(reittora::SheetLayout sheet)
{
    // zoom_ is left alone unless the view is fitted, but the new paper may differ in size, so the
    // offset's limits are applied again.
    sheet_ = std::move(sheet);
    if (fitted_)
        fitToView();
    else
        keepOnView();
    update();
}

void SheetView::setPointing(bool pointing)
{
    pointing_ = pointing;
    // Without tracking, Qt sends move events only while a button is held, and the coordinates
    // would not follow a free pointer.
    setMouseTracking(pointing);
    setCursor(pointing ? Qt::CrossCursor : Qt::OpenHandCursor);
    if (!pointing)
        point(std::nullopt);
}

std::optional<reittora::Position> SheetView::positionAt(QPointF viewPoint) const
{
    if (!sheet_)
        return std::nullopt;
    // The inverse of viewPointOf: with an offset of 40 and a zoom of 0.5, view x 140 is sheet x
    // (140 - 40) / 0.5 = 200.
    const QPointF onSheet = (viewPoint - offset_) / zoom_;
    return sheet_->toPosition({onSheet.x(), onSheet.y()});
}

QPointF SheetView::viewPointOf(const reittora::Position& position) const
{
    // The sheet is dereferenced unchecked; moveMark and paintEvent both return early without one
    // before they call this.
    const reittora::PixelPoint p = sheet_->toSheet(position);
    return offset_ + QPointF(p.x, p.y) * zoom_;
}

void SheetView::point(std::optional<reittora::Position> position)
{
    // Clearing the position drops the mark as well, so marked_ is never left true with nothing
    // pointed at.
    if (!position)
        marked_ = false;
    pointed_ = position;
    update();
}

// The keyboard's mark by steps of latitude and longitude, kept within the
// chart's frame, and the sheet moved to keep it in sight.
void SheetView::moveMark(double north, double east)
{
    if (!sheet_)
        return;
    const reittora::SheetLayout& s = *sheet_;
    const reittora::PixelRect& f = s.frame;
    // The first step shows the mark where the pointer was, or in the chart's middle.
    reittora::Position mark = pointed_ ? *pointed_ : s.toPosition({f.left + f.width / 2, f.top + f.height / 2});
    // The step is added only to a position that is already there; a mark starting in the middle of
    // the frame stays there for this key press.
    if (pointed_) {
        const reittora::Position southWest = s.toPosition({f.left, f.bottom()});
        const reittora::Position northEast = s.toPosition({f.right(), f.top});
        mark.latitude = std::clamp(mark.latitude + north, southWest.latitude, northEast.latitude);
        mark.longitude = std::clamp(mark.longitude + east, southWest.longitude, northEast.longitude);
    }
    marked_ = true;
    pointed_ = mark;
    const QPointF at = viewPointOf(mark);
    // The view less a border of 30 pixels on each side, three times the cross's arm, so the mark
    // is never drawn against the very edge.
    const QRectF kept = QRectF(rect()).adjusted(MarkArm * 3, MarkArm * 3, -MarkArm * 3, -MarkArm * 3);
    if (!kept.contains(at)) {
        // Moves the sheet by just the distance the mark lies outside: at x 615 with a right limit
        // of 570, the sheet goes 45 pixels left.
        offset_ += QPointF(std::clamp(at.x(), kept.left(), kept.right()) - at.x(),
            std::clamp(at.y(), kept.top(), kept.bottom()) - at.y());
        fitted_ = false;
        keepOnView();
    }
    update();
}

void SheetView::fitToView()
{
    fitted_ = true;
    if (sheet_ && sheet_->paper.width > 0 && sheet_->paper.height > 0) {
        // The smaller ratio lets the whole paper in. Paper of 800 by 1000 in a view of 400 by 400
        // gets min(0.5, 0.4) = 0.4, is 320 wide and so starts at x 40, y 0.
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
    // Zooming out to the limit returns to the fitted state, so the sheet is centred and follows
    // the view's size again.
    if (zoom <= fitting) {
        fitToView();
        return;
    }
    // The distance from the fixed point to the sheet's corner grows with the zoom. With the point
    // at 100, the offset at 20 and a zoom going from 1 to 1.25, the offset becomes 100 - 80 * 1.25
    // = 0, and sheet point 80 is under 100 both before and after.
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
    // For a view of 600 and a sheet of 1000 pixels the offset may run from -960 to 560, which
    // leaves 40 pixels in sight at either end. The min and max keep the bounds in order for clamp
    // even when the view is narrower than the margin.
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
    // Rounded up, so that a fraction of a unit at the right or lower edge is not cut off. Zoom,
    // offset and mark play no part here.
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
    // Translating before scaling keeps offset_ in view pixels, which matches viewPointOf; the
    // other way round the zoom would multiply it.
    painter.translate(offset_);
    painter.scale(zoom_, zoom_);
    picture::paintSheet(painter, *sheet_, font());
    // From here on the drawing is in view pixels, so the cross and the text keep their size at
    // every zoom.
    painter.resetTransform();
    if (pointed_) {
        const QColor ink = palette().color(QPalette::Highlight);
        if (marked_) {
            const QPointF at = viewPointOf(*pointed_);
            painter.setPen(QPen(ink, 2));
            painter.drawLine(at - QPointF(MarkArm, 0), at + QPointF(MarkArm, 0));
            painter.drawLine(at - QPointF(0, MarkArm), at + QPointF(0, MarkArm));
        }
        // The coordinates in the lower left corner, on the window's colours.
        const QString text = fromUtf8(reittora::positionText(*pointed_));
        const QFontMetrics metrics(font());
        // The text gets 6 pixels of room at each side and 4 above and below; the box ends 6 pixels
        // above the view's lower edge, the same as its gap on the left.
        const QRectF box(6, height() - metrics.height() - 14, metrics.horizontalAdvance(text) + 12, metrics.height() + 8);
        painter.setPen(QPen(ink, 1));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRect(box);
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(box, Qt::AlignCenter, text);
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        // The brush set for the coordinates' box would otherwise fill the whole view over the
        // sheet.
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
    // A usual wheel notch is 120. A delta of 240 gives two steps and a factor of 1.5625, -120
    // gives 0.8; less than a notch is ignored and passes to the parent.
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
    // dragFrom_ is set only with a sheet, so the move and release handlers need no check of their
    // own before dragging.
    if (event->button() == Qt::LeftButton && sheet_) {
        dragFrom_ = event->position();
        dragged_ = false;
        if (!pointing_)
            setCursor(Qt::ClosedHandCursor);
    }
    QWidget::mousePressEvent(event);
}

// Pointing, a press is a click until the pointer moves past the platform's
// drag distance; then it drags the sheet as without pointing.
void SheetView::mouseMoveEvent(QMouseEvent* event)
{
    if (pointing_) {
        marked_ = false; // the mouse takes over from the keyboard's mark
        point(positionAt(event->position()));
    }
    if (!dragFrom_)
        return;
    if (pointing_ && !dragged_) {
        // dragFrom_ stays at the press until the distance is passed, so the first real move
        // carries the sheet the whole way and it does not lag behind the pointer.
        if ((event->position() - *dragFrom_).manhattanLength() < QApplication::startDragDistance())
            return;
        setCursor(Qt::ClosedHandCursor);
    }
    dragged_ = true;
    offset_ += event->position() - *dragFrom_;
    dragFrom_ = event->position();
    fitted_ = false;
    keepOnView();
    update();
}

void SheetView::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before dragFrom_ is cleared, since an empty one means that no left press began on
    // a sheet.
    const bool clicked = dragFrom_ && !dragged_ && event->button() == Qt::LeftButton;
    dragFrom_.reset();
    setCursor(pointing_ ? Qt::CrossCursor : Qt::OpenHandCursor);
    if (pointing_ && clicked) {
        if (const std::optional<reittora::Position> position = positionAt(event->position())) {
            point(position);
            emit positionTaken(*position);
        }
    }
    QWidget::mouseReleaseEvent(event);
}

// A position read from the mouse goes away with the pointer; the keyboard's mark does not depend
// on it and stays.
void SheetView::leaveEvent(QEvent* event)
{
    if (!marked_)
        point(std::nullopt);
    QWidget::leaveEvent(event);
}

void SheetView::keyPressEvent(QKeyEvent* event)
{
    if (pointing_ && sheet_ && !(event->modifiers() & Qt::ControlModifier)) {
        const double step = event->modifiers() & Qt::ShiftModifier ? LongMarkStep : MarkStep;
        switch (event->key()) {
        case Qt::Key_Left: moveMark(0, -step); return;
        case Qt::Key_Right: moveMark(0, step); return;
        case Qt::Key_Up: moveMark(step, 0); return;
        case Qt::Key_Down: moveMark(-step, 0); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Without a mark Enter falls through to the second switch, whose default hands it to
            // the base class and so on to the parent.
            if (marked_ && pointed_) {
                emit positionTaken(*pointed_);
                return;
            }
            break;
        default: break;
        }
    }
    // The sheet moves against the arrow: Left shifts it 40 pixels to the right, which brings its
    // left part into view.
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
