#pragma once
// The practice window "Harjoittele": one exercise at a time, opened also by
// its code, the student's answers typed in plain fields as a student writes
// them and judged, the verdict with the mistakes that explain it, the worked
// solution on asking, the triangle with the answer dashed over it, and the
// session's score. Position exercises on the practice area's chart come from
// a session of their own, their positions typed as navigators write them or
// pointed at on the practice sheet, which shows the key's construction and
// the answered position once checked. The
// exercises, verdicts and solutions are the practice sessions'; this window
// lays them out. One instance, not modal.

#include "exercise_choices.h"
#include "made_when_shown.h"
#include "position_practice.h"
#include "practice_session.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Announcement;
class SheetView;
class QCheckBox;
class MessageBoxes;
class QLabel;
class QLineEdit;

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
    const reittora::exercises::PositionPracticeSession& positionSession() const { return positionSession_; }

    // Opens the exercise of a code ("svs-nps.keskitaso.123",
    // "ristisuuntima.helppo.5"); false, with a message, for a code that names none.
    bool openExercise(const QString& code);

protected:
    // The first exercise is made as the window is first shown.
    void makeControls() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct AnswerField {
        reittora::LegQuantity quantity;
        QLineEdit* edit;
        QLabel* hint;    // what to write, after an answer that cannot be read
        std::string key; // a position exercise's value, whose field has no quantity of the leg
    };

    void makeChoices();
    void takeChoices();
    void newExercise();
    void showExercise();
    void makeAnswerFields();
    void makePositionAnswerFields();
    void addAnswerField(const QString& label, const QString& name, const QString& description, const QString& unit,
        int characters, reittora::LegQuantity quantity, std::string key = {});
    void checkPosition();
    std::vector<reittora::exercises::PositionAnswer> typedPositionAnswers() const;
    void showPositionSheet(bool withKey);
    void takePointedPosition(const reittora::Position& position);
    void clearAnswerFields();
    void check();
    void revealSolution();
    void askForCode();
    void copyCode();
    void methodChanged();
    void showJudgement(const reittora::exercises::Judgement& judgement,
        const std::vector<reittora::exercises::Answer>& answers);
    void showSolution(const std::vector<reittora::exercises::SolutionStep>& steps);
    void showScore();
    void announceVerdict();
    void orderTabs();
    std::vector<reittora::exercises::Answer> typedAnswers() const;

    std::unique_ptr<Ui::PracticeWindow> ui;
    MessageBoxes& boxes_;
    reittora::exercises::PracticeSession session_;
    exercise_choices::TypeBoxes typeBoxes_;
    reittora::exercises::PositionPracticeSession positionSession_;
    std::vector<std::pair<reittora::exercises::PositionExerciseType, QCheckBox*>> positionBoxes_;
    // The exercise shown is the position session's; with both kinds chosen they take turns.
    bool positionShown_ = false;
    std::vector<AnswerField> fields_;
    Announcement* announcement_ = nullptr;
    // The practice sheet of a position exercise, where a position may be pointed at.
    SheetView* sheetView_ = nullptr;
    // The answers last checked, while they stand for the exercise shown.
    std::optional<std::vector<reittora::exercises::Answer>> checkedAnswers_;
};
