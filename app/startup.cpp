/*
 * Builds all the program's windows as one set, joins their signals, and runs the event loop until
 * it ends. runWindows owns the set as a local object, so the windows last just as long as that
 * call. Requests and solution changes start at the main window and reach the others through the
 * connections made here.
 */
#include "startup.h"

#include "avut.h"
#include "leg_window.h"
#include "position_window.h"
#include "practice_window.h"
#include "reittora11.h"
#include "splash2.h"
#include "tiedot1.h"
#include "triangle_window.h"
#include "worksheet_dialog.h"

#include <QApplication>
#include <QDateTime>

namespace {

// The windows that live as long as the program, in the order they are made.
class ProgramWindows {
public:
    ProgramWindows(reittora::SolverState& state, MessageBoxes& boxes)
        : paalomake(state, boxes)
        , triangleWindow(boxes, &paalomake)
        , legWindow(boxes, &paalomake)
        , practiceWindow(boxes, static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()), &paalomake)
        , worksheetDialog(boxes, &paalomake)
        , positionWindow(boxes, &paalomake)
    {
        // Only the main window ends the program when it is closed.
        for (QWidget* window : {static_cast<QWidget*>(&aboutBox), static_cast<QWidget*>(&pagesDlg),
                 static_cast<QWidget*>(&triangleWindow), static_cast<QWidget*>(&legWindow),
                 static_cast<QWidget*>(&practiceWindow), static_cast<QWidget*>(&worksheetDialog),
                 static_cast<QWidget*>(&positionWindow)})
            window->setAttribute(Qt::WA_QuitOnClose, false);

        QObject::connect(&paalomake, &TPaalomake::helpAsked, &pagesDlg, &TPagesDlg::showInFront);
        // exec holds the emitting call until the box is closed; the worksheet dialog is joined the
        // same way.
        QObject::connect(&paalomake, &TPaalomake::aboutAsked, &aboutBox, &TAboutBox::exec);
        QObject::connect(&paalomake, &TPaalomake::triangleAsked, &triangleWindow, &TriangleWindow::showInFront);
        QObject::connect(&paalomake, &TPaalomake::solutionChanged, &triangleWindow, &TriangleWindow::showTriangle);
        QObject::connect(&paalomake, &TPaalomake::fieldsMatchSolutionChanged, &triangleWindow,
            &TriangleWindow::setFieldsMatch);
        QObject::connect(&paalomake, &TPaalomake::legAsked, &legWindow, &LegWindow::showInFront);
        QObject::connect(&paalomake, &TPaalomake::practiceAsked, &practiceWindow, &PracticeWindow::showInFront);
        QObject::connect(&paalomake, &TPaalomake::worksheetAsked, &worksheetDialog, &WorksheetDialog::exec);
        QObject::connect(&paalomake, &TPaalomake::positionAsked, &positionWindow, &PositionWindow::showInFront);
        // The one connection that bypasses the main window: a card goes straight from the position
        // window to the leg window.
        QObject::connect(&positionWindow, &PositionWindow::cardSent, &legWindow, &LegWindow::takeCard);
    }

    // Must stay first: members are built in the order declared, and the later windows are handed
    // its address. Destruction runs backwards, so they are gone before it.
    TPaalomake paalomake;
    TAboutBox aboutBox;
    TPagesDlg pagesDlg;
    TriangleWindow triangleWindow;
    LegWindow legWindow;
    PracticeWindow practiceWindow;
    WorksheetDialog worksheetDialog;
    PositionWindow positionWindow;
};

} // namespace

int runWindows(reittora::SolverState& state, MessageBoxes& boxes, std::chrono::milliseconds splashTime,
    const std::optional<QString>& exerciseCode)
{
    ProgramWindows windows(state, boxes);
    {
        // The block destroys the splash before the main window is shown.
        TForm2 splash(nullptr, splashTime);
        splash.exec();
    }
    windows.paalomake.show();
    // Without a code openExercise is not called; if it returns false, the practice window is not
    // brought up and the program goes on.
    if (exerciseCode && windows.practiceWindow.openExercise(*exerciseCode))
        windows.practiceWindow.showInFront();
    return QApplication::exec();
}
