#pragma once
// The main window: the mode group, the five masked fields, the results and the
// two buttons. Its behaviour is CalculationForm's; this class shows that form's
// state in the widgets and turns the widgets' events into the form's handlers,
// each run under the error box.

#include "calculation_form.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class MaskEdit;
class MessageBoxes;
class TAboutBox;
class TPagesDlg;
class TriangleWindow;

namespace Ui {
class TPaalomake;
}

class TPaalomake : public QMainWindow, private reittora::MessageSink {
    Q_OBJECT

public:
    TPaalomake(reittora::SolverState& state, MessageBoxes& boxes, QWidget* parent = nullptr);
    ~TPaalomake() override;

    // The windows the menus open; start-up creates them after this one.
    void setInfoWindows(TPagesDlg& pagesDlg, TAboutBox& aboutBox);
    void setTriangleWindow(TriangleWindow& triangleWindow);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Laskuryhma1Click();
    void LaskenappiClick();
    void SuljenappiClick();
    void Lyhenteet1Click();
    void Tietoaohjelmasta1Click();
    void Vektorikolmio1Click();

    void focusMoved(QWidget* old, QWidget* now);
    void dropInterruptedPress(QWidget* control);
    bool pressButtonByKey(QObject* watched, const QKeyEvent& key);
    // Runs a handler under the error box and shows the form; false when it failed.
    bool handle(const std::function<void()>& handler);
    void announceResults();
    void nameForScreenReaders();
    void showMessage(std::string_view text) override;
    void takeDecimalSeparator();
    void refresh();

    std::unique_ptr<Ui::TPaalomake> ui;
    MessageBoxes& boxes_;
    reittora::CalculationForm form_;
    // Each field with the handler its exit runs.
    std::vector<std::pair<MaskEdit*, void (reittora::CalculationForm::*)()>> exits_;
    TPagesDlg* pagesDlg_ = nullptr;
    TAboutBox* aboutBox_ = nullptr;
    TriangleWindow* triangleWindow_ = nullptr;
    bool activatedBefore_ = false;
    // A box was shown by the handlers of the focus move under way.
    bool boxShown_ = false;
    // The button or mode item that a mouse press is giving the focus to.
    QWidget* focusedByMouse_ = nullptr;
    // The control whose press a box came before; that press is dropped.
    QWidget* interruptedControl_ = nullptr;
};
