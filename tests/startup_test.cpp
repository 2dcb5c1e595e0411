// Start-up as the program runs it: the windows made in their order, the splash
// shown and gone before the main window appears, and the program's end when
// the main window is closed, whatever else is open.

#include "avut.h"
#include "fake_message_boxes.h"
#include "leg_window.h"
#include "position_window.h"
#include "qt_printers.h"
#include "reittora11.h"
#include "solver.h"
#include "splash2.h"
#include "startup.h"
#include "tiedot1.h"
#include "triangle_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Which of the program's windows a widget is; empty for any other widget.
QString windowName(QObject* object)
{
    if (qobject_cast<TPaalomake*>(object))
        return "main window";
    if (qobject_cast<TAboutBox*>(object))
        return "about box";
    if (qobject_cast<TPagesDlg*>(object))
        return "help dialog";
    if (qobject_cast<TriangleWindow*>(object))
        return "triangle window";
    if (qobject_cast<LegWindow*>(object))
        return "leg window";
    if (qobject_cast<PositionWindow*>(object))
        return "position window";
    if (qobject_cast<TForm2*>(object))
        return "splash";
    return {};
}

QWidget* windowNamed(const QString& name)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (windowName(window) == name)
            return window;
    }
    return nullptr;
}

// Notes the order in which the program's windows were made (each asks to be
// polished as it is made, and the requests are answered in that order), when
// each was shown or hidden, and which were there, shown or not, as the splash
// appeared.
class WindowEvents : public QObject {
public:
    QStringList made;
    QStringList shownAndHidden;
    QStringList thereAtSplash;
    QPointer<TPaalomake> mainWindow;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::PolishRequest && type != QEvent::Show && type != QEvent::Hide)
            return false;
        const QString name = windowName(watched);
        if (name.isEmpty())
            return false;
        if (name == "main window")
            mainWindow = qobject_cast<TPaalomake*>(watched);
        if (type == QEvent::PolishRequest) {
            made << name;
            return false;
        }
        shownAndHidden << (type == QEvent::Show ? "shown " : "hidden ") + name;
        if (type == QEvent::Show && name == "splash") {
            for (const char* other : {"main window", "about box", "help dialog"}) {
                if (const QWidget* window = windowNamed(other))
                    thereAtSplash << other + QString(window->isVisible() ? " shown" : "");
            }
        }
        return false;
    }
};

void trigger(QWidget& window, const char* actionName)
{
    auto* action = window.findChild<QAction*>(actionName);
    ASSERT_NE(action, nullptr) << actionName;
    action->trigger();
}

TEST(Startup, MakesTheWindowsInOrderShowsTheSplashFirstAndEndsWithTheMainWindow)
{
    WindowEvents windows;
    qApp->installEventFilter(&windows);

    // Once the main window is up, the help dialog, the triangle window, the leg
    // window and the position window are opened from its menu, and the main
    // window is closed.
    bool othersOpen = false;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (!windows.mainWindow || !windows.mainWindow->isVisible())
            return;
        closer.stop();
        trigger(*windows.mainWindow, "Lyhenteet1");
        trigger(*windows.mainWindow, "Vektorikolmio1");
        trigger(*windows.mainWindow, "Reittiosuus1");
        trigger(*windows.mainWindow, "Paikka1");
        othersOpen = windowNamed("help dialog")->isVisible() && windowNamed("triangle window")->isVisible()
            && windowNamed("leg window")->isVisible() && windowNamed("position window")->isVisible();
        windows.mainWindow->close();
    });
    closer.start();
    // Should closing fail to end the program, the test ends it.
    QTimer::singleShot(std::chrono::seconds(10), qApp, [] { QApplication::exit(1); });

    reittora::SolverState state;
    FakeMessageBoxes boxes;
    const int exitCode = runWindows(state, boxes, std::chrono::milliseconds(50));
    qApp->removeEventFilter(&windows);

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(othersOpen);
    EXPECT_TRUE(windows.mainWindow.isNull()) << "the windows are gone once the program ends";
    EXPECT_EQ(windows.made,
        QStringList({"main window", "about box", "help dialog", "triangle window", "leg window", "position window",
            "splash"}));
    EXPECT_EQ(windows.thereAtSplash, QStringList({"main window", "about box", "help dialog"}));
    EXPECT_EQ(windows.shownAndHidden.mid(0, 3), QStringList({"shown splash", "hidden splash", "shown main window"}));
}

} // namespace
