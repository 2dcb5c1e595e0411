/*
 * Paints either the picture of a judged answer or a centred note, depending on whether drawing_
 * holds a value.
 */
#include "answer_view.h"

#include "answer_painter.h"
#include "theme_colours.h"

#include <QPainter>

namespace {

const QString NoPictureText = QStringLiteral("Kolmio näkyy, kun vastaus on tarkistettu.");

} // namespace

AnswerView::AnswerView(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background before painting, so both branches of paintEvent have to
    // cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AnswerView::setDrawing(std::optional<reittora::exercises::AnswerDrawing> drawing)
{
    // An equal drawing causes no repaint.
    if (drawing == drawing_)
        return;
    drawing_ = std::move(drawing);
    update();
}

QSize AnswerView::sizeHint() const
{
    return {360, 300};
}

void AnswerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (drawing_) {
        picture::paintAnswerPicture(painter, *drawing_, size(), font(), screenPictureColours(palette()));
        return;
    }
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, NoPictureText);
}
