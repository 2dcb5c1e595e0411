#pragma once
// The main window: the mode group, the five masked fields, the results and the
// two buttons. Its behaviour is CalculationForm's; this class shows that form's
// state in the widgets and turns the widgets' events into the form's handlers,
// each run under the error box.

#include "calculation_form.h"
#include "made_when_shown.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Announcement;
class MaskEdit;
class MessageBoxes;

namespace Ui {
class TPaalomake;
}

class TPaalomake : public MadeWhenShown<QMainWindow>, private reittora::MessageSink {
    Q_OBJECT

public:
    TPaalomake(reittora::SolverState& state, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~TPaalomake() override;

signals:
    // A calculation was solved, or the mode set-up cleared the last one; also
    // when the locale's separator, which the solution is written with, changes.
    void solutionChanged(const std::optional<reittora::SolvedTriangle>& solution, char decimalSeparator);
    // The fields came to differ from what the last solution was calculated
    // from, or to hold it again (false also without a solution).
    void fieldsMatchSolutionChanged(bool match);
    // The menu asked for another window.
    void helpAsked();
    void aboutAsked();
    void triangleAsked();
    void legAsked();
    void practiceAsked();
    void positionAsked();
    void worksheetAsked();

protected:
    void makeControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The item the mode group's layout checks.
    static constexpr int FirstMode = 0;

    void Laskuryhma1Click();
    void LaskenappiClick();
    void SuljenappiClick();
    void Lyhenteet1Click();
    void Tietoaohjelmasta1Click();
    void Vektorikolmio1Click();
    void Reittiosuus1Click();

    void focusMoved(QWidget* old, QWidget* now);
    void dropInterruptedPress(QWidget* control);
    bool pressButtonByKey(QObject* watched, const QKeyEvent& key);
    // Runs a handler under the error box and shows the form; false when it failed.
    bool handle(const std::function<void()>& handler);
    void announceResults();
    void nameForScreenReaders();
    void showMessage(std::string_view text) override;
    void takeDecimalSeparator();
    void reportSolution();
    void checkFieldsMatch();
    void refresh();

    std::unique_ptr<Ui::TPaalomake> ui;
    MessageBoxes& boxes_;
    // Its masked-field models are shown by the fields, which the destructor
    // deletes before the members go.
    reittora::CalculationForm form_;
    // Each field with the handler its exit runs.
    std::vector<std::pair<MaskEdit*, void (reittora::CalculationForm::*)()>> exits_;
    bool activatedBefore_ = false;
    // A box was shown by the handlers of the focus move under way.
    bool boxShown_ = false;
    // The button or mode item that a mouse press is giving the focus to.
    QWidget* focusedByMouse_ = nullptr;
    // The control whose press a box came before; that press is dropped.
    QWidget* interruptedControl_ = nullptr;
    bool fieldsMatch_ = false;
    // Tells a screen reader the results.
    Announcement* announcement_ = nullptr;
};
