#pragma once
// Paints the picture of a judged answer: the correct triangle as every
// picture paints it, and each wrong answer over it as a dashed line in the
// marking colour, its label placed by the triangle's own rule.

#include "answer_drawing.h"
#include "triangle_painter.h"

#include <QFont>
#include <QSizeF>

class QPainter;

namespace picture {

// The answers' red on a paper of this colour: lighter on a dark one. The sheet's answers too.
QColor answerColour(const QColor& paper);

// On the colours' paper; the answers in red, lighter on a dark paper.
void paintAnswerPicture(QPainter& painter, const reittora::exercises::AnswerDrawing& drawing, const QSizeF& size,
    const QFont& font, const PictureColours& colours = {});

} // namespace picture
