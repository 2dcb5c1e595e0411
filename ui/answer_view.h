#pragma once
// Shows the picture of a judged answer: the exercise's correct triangle with
// the student's wrong answers dashed over it; a short note while there is none.

#include "answer_drawing.h"

#include <QWidget>

#include <optional>

class AnswerView : public QWidget {
    Q_OBJECT

public:
    explicit AnswerView(QWidget* parent = nullptr);

    void setDrawing(std::optional<reittora::exercises::AnswerDrawing> drawing);
    const std::optional<reittora::exercises::AnswerDrawing>& drawing() const { return drawing_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<reittora::exercises::AnswerDrawing> drawing_;
};
