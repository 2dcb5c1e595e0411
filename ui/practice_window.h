#pragma once
// The practice window "Harjoittele": one exercise at a time, the student's
// answers typed in masked fields and judged, the verdict with the mistakes
// that explain it, the worked solution, the triangle with the answer dashed
// over it, and the session's score. The exercises, verdicts and solutions are
// the practice session's; this window lays them out. One instance, not modal.

#include "exercise_choices.h"
#include "made_when_shown.h"
#include "practice_session.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class MaskEdit;
class MessageBoxes;
class QLabel;

namespace reittora {
class MaskedField;
}

namespace Ui {
class PracticeWindow;
}

class PracticeWindow : public MadeWhenShown<QWidget> {
    Q_OBJECT

public:
    // The seed starts the session's exercises: the same seed, the same exercises.
    PracticeWindow(MessageBoxes& boxes, std::uint64_t seed, QWidget* parent = nullptr);
    ~PracticeWindow() override;

    // Shows the window, or brings it to the front when it is already shown.
    void showInFront();

    const reittora::exercises::PracticeSession& session() const { return session_; }

protected:
    // The first exercise is made as the window is first shown.
    void makeControls() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct AnswerField {
        reittora::LegQuantity quantity;
        std::unique_ptr<reittora::MaskedField> model;
        MaskEdit* edit;
    };

    void makeChoices();
    void takeChoices();
    void newExercise();
    void showExercise();
    void makeAnswerFields();
    void clearAnswerFields();
    void check();
    void methodChanged();
    void showJudgement(const reittora::exercises::Judgement& judgement,
        const std::vector<reittora::exercises::Answer>& answers);
    void showSolution();
    void announceVerdict();
    void orderTabs();
    std::vector<reittora::exercises::Answer> typedAnswers() const;

    std::unique_ptr<Ui::PracticeWindow> ui;
    MessageBoxes& boxes_;
    reittora::exercises::PracticeSession session_;
    exercise_choices::TypeBoxes typeBoxes_;
    std::vector<AnswerField> fields_;
    // The answers last checked, while they stand for the exercise shown.
    std::optional<std::vector<reittora::exercises::Answer>> checkedAnswers_;
};
