// The splash window, the help dialog and the about box, headless.

#include "avut.h"
#include "fake_message_boxes.h"
#include "qt_printers.h"
#include "reittora11.h"
#include "splash2.h"
#include "tiedot1.h"
#include "triangle_window.h"

#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A missing child is reported by name, and the null pointer is still returned: ASSERT_NE cannot be
// used in a function that returns a value.
template <typename T> T* child(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The key goes to the widget that has the focus, not to a chosen one, so the tests see how the
// focus decides who handles it. A window of the program must be active first, or there is no focus
// widget.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
}

TEST(SplashWindow, ShowsItsPictureForTwoSecondsFromItsCreation)
{
    // The splash is never shown here, so an active timer proves that the time runs from the
    // constructor and not from the first showing.
    TForm2 splash;
    EXPECT_EQ(splash.timer().interval(), 2000);
    EXPECT_TRUE(splash.timer().isActive());
    EXPECT_EQ(splash.size(), QSize(355, 331));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
}

TEST(SplashWindow, ClosesItselfWhenItsTimeIsUp)
{
    const std::chrono::milliseconds displayTime(50);
    QElapsedTimer sinceCreation;
    // The clock starts before the splash is created, so the measured time covers the whole display
    // time and cannot come out shorter because of a slow constructor.
    sinceCreation.start();
    TForm2 splash(nullptr, displayTime);
    splash.exec();
    EXPECT_GE(sinceCreation.elapsed(), displayTime.count());
    EXPECT_FALSE(splash.isVisible());
}

TEST(SplashWindow, ItsShapeIsTheTriangle)
{
    TForm2 splash;
    const QRegion shape = splash.mask();
    for (const QPoint outside : {QPoint(0, 0), QPoint(354, 330), QPoint(20, 150), QPoint(177, 260)})
        EXPECT_FALSE(shape.contains(outside)) << outside.x() << "," << outside.y();
    for (const QPoint inside : {QPoint(177, 150), QPoint(100, 95), QPoint(177, 230)})
        EXPECT_TRUE(shape.contains(inside)) << inside.x() << "," << inside.y();
}

TEST(SplashWindow, OnlyItsTimerClosesIt)
{
    // Far longer than the attempts below take, however loaded the machine.
    TForm2 splash(nullptr, std::chrono::minutes(10));
    bool shown = false;
    bool shownAfterEscape = false;
    bool shownAfterCloseCommand = false;
    // exec() blocks until the splash closes, so the attempts are queued first and run inside its
    // event loop. They store what they saw in the flags, which are checked after exec() returns.
    QTimer::singleShot(0, [&] {
        shown = QTest::qWaitFor([&] { return splash.isVisible(); });
        // Escape rejects an ordinary QDialog, so staying visible here takes handling of its own.
        QTest::keyClick(&splash, Qt::Key_Escape);
        shownAfterEscape = splash.isVisible();
        splash.windowHandle()->close(); // as the window manager's close command (Alt+F4)
        shownAfterCloseCommand = splash.isVisible();
        // Its time brought forward: its own timer closes it.
        const_cast<QTimer&>(splash.timer()).start(0);
    });
    splash.exec();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(shownAfterEscape);
    EXPECT_TRUE(shownAfterCloseCommand);
    EXPECT_FALSE(splash.isVisible());
}

class HelpDialogTest : public testing::Test {
protected:
    void showDialog()
    {
        // showInFront() only starts the showing; the keys and focus checks of the tests need the
        // window to be active, which the wait below secures.
        dialog.showInFront();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // Looked up at each call and not kept in the fixture, because the dialog has no controls until
    // it is first shown. Call these after showDialog().
    QTabWidget* pages() const { return child<QTabWidget>(dialog, "PageControl1"); }
    QPlainTextEdit* memo() const { return child<QPlainTextEdit>(dialog, "Memo1"); }

    TPagesDlg dialog;
};

TEST_F(HelpDialogTest, HoldsTheAbbreviationsAndTheInstructions)
{
    showDialog();
    EXPECT_EQ(dialog.windowTitle(), "Lyhenteet");
    EXPECT_EQ(dialog.size(), QSize(242, 390));
    EXPECT_FALSE(dialog.isModal());
    EXPECT_EQ(pages()->tabText(0), "Lyhenteet");
    EXPECT_EQ(pages()->tabText(1), "Avut");
    EXPECT_EQ(pages()->currentIndex(), 0);

    const char* abbreviations[] = {
        "SPS= Suunta pohjan suhteen",
        "NPS= Nopeus pohjan suhteen",
        "SVS= Suunta veden suhteen",
        "NVS= Nopeus veden suhteen",
        "VS= Virran suunta",
        "VN= Virran nopeus",
        "kn= solmu (knots)",
    };
    for (int i = 0; i < 7; ++i) {
        // The name is kept in a local so that its bytes outlive the constData() pointer taken from
        // it. The labels count from 1: i = 0 is Label1.
        const auto name = QStringLiteral("Label%1").arg(i + 1).toLatin1();
        EXPECT_EQ(child<QLabel>(dialog, name.constData())->text(), abbreviations[i]);
    }
    EXPECT_EQ(child<QLabel>(dialog, "Image1")->pixmap().size(), QSize(197, 116));

    EXPECT_TRUE(memo()->isReadOnly());
    EXPECT_EQ(memo()->toPlainText().split('\n'),
        QStringList({"Anna syötekenttiin asialliset arvot, muutoin ", "Windows antaa virheilmoituksen.",
            "Suunnat annetaan välillä 1 - 360°", "Kulkunopeudet välillä 0,1 - 49,9 kn",
            "Virrannopeudet välillä 0,1 - 9,9 kn", "Käytä erotinmerkkinä pilkkua (,)"}));
}

TEST_F(HelpDialogTest, EnterPressesOkUnlessTheMemoHasTheFocus)
{
    showDialog();
    // The focus must start on the page control or inside it, since Ctrl+Tab below is sent to the
    // focused widget and has to reach the page control.
    EXPECT_TRUE(pages()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == pages());

    press(Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());

    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages()->currentIndex(), 1);
    // With the focus in the memo, Return stays there and must not reach the OK button. The same
    // key from the page control below closes the dialog.
    memo()->setFocus(Qt::MouseFocusReason);
    press(Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());

    pages()->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(HelpDialogTest, ReopensOnThePageLastShown)
{
    showDialog();
    // The page is changed before closing, so that reopening on the first page, as a fresh dialog
    // would, fails the test.
    press(Qt::Key_Tab, Qt::ControlModifier);
    child<QPushButton>(dialog, "OKBtn")->click();
    ASSERT_FALSE(dialog.isVisible());

    showDialog();
    EXPECT_EQ(pages()->currentIndex(), 1);
    press(Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages()->currentIndex(), 0);
}

TEST_F(HelpDialogTest, ComesBackWhereTheUserLeftIt)
{
    showDialog();
    const QPoint leftAt = dialog.pos() + QPoint(-150, 60);
    // As the window manager moves it for the user: the program placed nothing.
    dialog.move(leftAt);
    // move() marks the position as set by the program, and Qt treats such a window differently
    // when it is shown again. With the mark cleared, the dialog has to bring back the position
    // without its help.
    dialog.setAttribute(Qt::WA_Moved, false);
    child<QPushButton>(dialog, "OKBtn")->click();
    ASSERT_FALSE(dialog.isVisible());

    showDialog();
    EXPECT_EQ(dialog.pos(), leftAt);
}

TEST(DialogFrames, DialogsHaveACloseButtonOnlyAndCannotBeMinimised)
{
    TAboutBox aboutBox;
    TPagesDlg pagesDlg;
    // The casts give both pointers one type, which the braced list of the loop needs.
    for (QDialog* dialog : {static_cast<QDialog*>(&aboutBox), static_cast<QDialog*>(&pagesDlg)}) {
        dialog->show();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        const Qt::WindowFlags flags = dialog->windowFlags();
        // The mask strips the hint bits and leaves the window type, so a dialog turned into a
        // plain or tool window is caught.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes are what makes the window impossible to resize.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

        dialog->showMinimized(); // as a window manager that offers it anyway
        // The minimising is undone through events, so the state is polled and not read at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isMinimized(); }));
        EXPECT_TRUE(dialog->isVisible());
        dialog->hide();
    }
}

TEST(DialogControls, EveryControlTellsAScreenReaderWhatItIsFor)
{
    TAboutBox aboutBox;
    TPagesDlg pagesDlg;
    for (QDialog* dialog : {static_cast<QDialog*>(&aboutBox), static_cast<QDialog*>(&pagesDlg)}) {
        dialog->show();
        // The controls exist only after show(). Those that cannot take the focus are skipped, and
        // so are those on a tab page not in front, which are not visible to the dialog.
        for (QWidget* control : dialog->findChildren<QWidget*>()) {
            // The page control's own tab bar speaks with the current page's caption.
            if (control->focusPolicy() == Qt::NoFocus || !control->isVisibleTo(dialog)
                || control->objectName().startsWith(QStringLiteral("qt_")))
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
            EXPECT_FALSE(spoken->text(QAccessible::Name).isEmpty());
            EXPECT_FALSE(spoken->text(QAccessible::Description).isEmpty());
        }
    }
}

// Start-up creates every window before the first one shows; each makes its
// controls, with their pictures and fonts, only when it is first shown.
TEST(Windows, MakeTheirControlsWhenFirstShown)
{
    // Declared before the window that is given them, so they are destroyed after it.
    reittora::SolverState state;
    FakeMessageBoxes boxes;
    TPaalomake paalomake(state, boxes);
    TAboutBox aboutBox;
    TPagesDlg pagesDlg;
    for (QWidget* window :
        {static_cast<QWidget*>(&paalomake), static_cast<QWidget*>(&aboutBox), static_cast<QWidget*>(&pagesDlg)}) {
        // Checked on both sides of show(): no child widgets before it, some after it. Code that
        // looks up a control by name must therefore show the window first.
        EXPECT_TRUE(window->findChildren<QWidget*>().isEmpty());
        window->show();
        EXPECT_FALSE(window->findChildren<QWidget*>().isEmpty());
        window->hide();
    }
}

class InfoMenuTest : public testing::Test {
protected:
    InfoMenuTest()
    {
        // Wired as start-up wires them.
        QObject::connect(&window, &TPaalomake::helpAsked, &pagesDlg, &TPagesDlg::showInFront);
        // exec() runs inside the signal, so triggering the menu item does not return until the
        // about box is closed. The help dialog is connected to showInFront() instead, which
        // returns at once.
        QObject::connect(&window, &TPaalomake::aboutAsked, &aboutBox, &TAboutBox::exec);
        window.show();
        window.activateWindow();
        // A constructor cannot use ASSERT_TRUE, so a window that fails to become active is
        // recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    reittora::SolverState state;
    FakeMessageBoxes boxes;
    TPaalomake window{state, boxes};
    TAboutBox aboutBox;
    TPagesDlg pagesDlg;
};

TEST_F(InfoMenuTest, AbbreviationsOpenOneDialogWithoutBlocking)
{
    auto* lyhenteet = child<QAction>(window, "Lyhenteet1");
    lyhenteet->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&pagesDlg));
    // Activating the main window succeeds only while no modal dialog blocks it, so this shows that
    // the help dialog is not modal.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window)); // the main window stays usable

    lyhenteet->trigger();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pagesDlg));
    int shownHelpDialogs = 0;
    // Each visible help dialog adds one, so a second trigger that made another dialog would give
    // 2.
    for (const QWidget* top : QApplication::topLevelWidgets())
        shownHelpDialogs += qobject_cast<const TPagesDlg*>(top) && top->isVisible();
    EXPECT_EQ(shownHelpDialogs, 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(InfoMenuTest, AboutBoxIsModalWithTheFocusOnOk)
{
    QString focusedButton;
    bool modal = false;
    // Neither Accepted (1) nor Rejected (0), so a finished signal that never came cannot pass for
    // a result.
    int result = -1;
    // Queued before the trigger because the trigger blocks in exec(); the lambda runs in the box's
    // own event loop and has to close the box, or the test would not go on.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        modal = box == &aboutBox;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&aboutBox));
        focusedButton = QApplication::focusWidget()->objectName();
        QTest::keyClick(&aboutBox, Qt::Key_Escape); // does nothing
        EXPECT_TRUE(aboutBox.isVisible());
        // Return is sent to the focused button, whose name was noted above, and accepting the box
        // is what ends exec().
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QObject::connect(&aboutBox, &QDialog::finished, [&](int r) { result = r; });
    child<QAction>(window, "Tietoaohjelmasta1")->trigger();

    EXPECT_TRUE(modal);
    EXPECT_EQ(focusedButton, "OKButton");
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(aboutBox.isVisible());
}

TEST(AboutBox, NamesTheProgramItsVersionAndAuthors)
{
    TAboutBox box;
    // Shown before the lookups, since the labels and the button do not exist earlier.
    box.show();
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(217, 189));
    EXPECT_EQ(child<QLabel>(box, "ProductName")->text(), "Rerovozaz");
    EXPECT_EQ(child<QLabel>(box, "Version")->text(), "Versio 1.0");
    EXPECT_EQ(child<QLabel>(box, "Copyright")->text(), "Tekijä:");
    EXPECT_EQ(child<QLabel>(box, "Label1")->text(), "Reittoran tekijät");
    EXPECT_EQ(child<QLabel>(box, "Comments")->text(), "Ohjelma laskee reittoran suureita");
    EXPECT_FALSE(child<QLabel>(box, "ProgramIcon")->pixmap().isNull());
    EXPECT_TRUE(child<QPushButton>(box, "OKButton")->isDefault());
}

} // namespace
