#pragma once
// Paints the picture of a judged answer: the correct triangle as every
// picture paints it, and each wrong answer over it as a dashed line in the
// marking colour, its label placed by the triangle's own rule.

#include "answer_drawing.h"

#include <QFont>
#include <QSizeF>

class QPainter;

namespace picture {

void paintAnswerPicture(
    QPainter& painter, const reittora::exercises::AnswerDrawing& drawing, const QSizeF& size, const QFont& font);

} // namespace picture
