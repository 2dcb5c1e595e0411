// The main window driven as a user drives it: keys, clicks and focus moves,
// headless, with the boxes recorded instead of shown.

#include "announcement.h"
#include "fake_message_boxes.h"
#include "mask_edit.h"
#include "masked_field.h"
#include "qt_printers.h"
#include "radio_group.h"
#include "reittora11.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Asks the accessible interface and not the widget, so a text the interface works out for itself
// is checked as well as one set as a property.
QString accessibleText(QWidget* control, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(control)->text(text);
}

// Each test gets its own fixture, so the solver state, the recorded messages and the window all
// start fresh. The tests steer through the focus: press() and type() send keys to whatever control
// holds it at that moment, as a real keyboard would, and child() finds controls by object name.
class MainWindowTest : public testing::Test {
protected:
    MainWindowTest()
    {
        window.show();
        window.activateWindow();
        // The key helpers depend on a focus widget, and QApplication has none until the window is
        // active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    template <typename T> T* child(const char* name) const
    {
        T* found = window.findChild<T*>(name);
        // ASSERT_NE can't stand here, as gtest's fatal assertions need a function returning void.
        // A wrong name records a failure that quotes it, and null goes back to the caller.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The number is the one in the object name, so fields and labels count from 1 while modeItem()
    // counts from 0. The string behind qPrintable is a temporary that lives until the whole
    // expression ends, long enough for the lookup.
    MaskEdit* field(int n) const { return child<MaskEdit>(qPrintable(QStringLiteral("MaskEdit%1").arg(n))); }
    QLabel* label(int n) const { return child<QLabel>(qPrintable(QStringLiteral("Label%1").arg(n))); }
    QLineEdit* edit6() const { return child<QLineEdit>("Edit6"); }
    QLineEdit* edit7() const { return child<QLineEdit>("Edit7"); }
    QPushButton* laskenappi() const { return child<QPushButton>("Laskenappi"); }
    QPushButton* suljenappi() const { return child<QPushButton>("Suljenappi"); }
    QRadioButton* modeItem(int i) const { return child<RadioGroup>("Laskuryhma1")->item(i); }

    static QWidget* focused() { return QApplication::focusWidget(); }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), Qt::Key(key), modifiers);
    }
    // focused() is read once, before the first key, so all the keys go to that one control.
    void type(const QString& keys) { QTest::keyClicks(focused(), keys); }

    // Picks a mode with the arrow keys from the checked item, as the keyboard does.
    void chooseMode(int mode)
    {
        // Starts at the checked item, since the arrows move from the focused one. When the mode is
        // already chosen no key is sent, yet the focus still ends up in the group, which some
        // tests use. The mode must be 0 to 2: the selection goes round in a circle, and the loop
        // would not end for another number.
        modeItem(child<RadioGroup>("Laskuryhma1")->itemIndex())->setFocus(Qt::TabFocusReason);
        while (child<RadioGroup>("Laskuryhma1")->itemIndex() != mode)
            press(Qt::Key_Down);
    }

    // Tabs from the mode group through the visible fields, typing each value.
    void fillFields(const QStringList& values)
    {
        // The Tab comes before the value, so the focus has to start in the mode group for the
        // first value to reach the first visible field. Leaving the group also empties the fields,
        // so no earlier digits remain.
        for (const QString& value : values) {
            press(Qt::Key_Tab);
            type(value);
        }
        // Leaves the last field too, because Laskenappi becomes enabled only when every visible
        // field has been left.
        press(Qt::Key_Tab);
    }

    // The order matters: the window is built from the two others, so they are declared before it,
    // which makes them exist first and be destroyed last.
    reittora::SolverState state;
    FakeMessageBoxes boxes;
    TPaalomake window{state, boxes};
};

TEST_F(MainWindowTest, StartsInTheFirstModeWithEmptyFields)
{
    EXPECT_EQ(window.centralWidget()->size(), QSize(249, 241));
    // Equal limits mean that the user can't resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.windowTitle(), "Reittora");
    EXPECT_EQ(window.windowIcon().pixmap(32).size(), QSize(32, 32));
    EXPECT_FALSE(suljenappi()->icon().isNull()) << "the close glyph";
    EXPECT_EQ(focused(), modeItem(0));
    EXPECT_TRUE(modeItem(0)->isChecked());
    const auto* group = child<RadioGroup>("Laskuryhma1");
    EXPECT_EQ(group->title(), "  Laskenta   ");
    EXPECT_EQ(group->toolTip(), "Valitse laskenta");
    EXPECT_EQ(group->toolTipDuration(), 2500);
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);

    EXPECT_FALSE(label(1)->isVisible());
    EXPECT_FALSE(field(1)->isVisible());
    EXPECT_EQ(label(2)->text(), "NVS");
    EXPECT_EQ(label(3)->text(), "SVS");
    EXPECT_EQ(label(4)->text(), "VS");
    EXPECT_EQ(label(5)->text(), "VN");
    EXPECT_EQ(label(6)->text(), "SPS");
    EXPECT_EQ(label(7)->text(), "NPS");
    EXPECT_EQ(field(2)->text(), "__,_");
    // Speed fields show an underscore for an empty position and direction fields a space, so three
    // spaces mean an empty direction.
    EXPECT_EQ(field(3)->text(), "   ");
    EXPECT_EQ(field(5)->text(), "_,_");
    EXPECT_FALSE(laskenappi()->isEnabled());
    EXPECT_TRUE(edit6()->text().isEmpty());
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_TRUE(boxes.errors.isEmpty());
}

TEST_F(MainWindowTest, ModesRelabelAndShowTheirFields)
{
    // Mode 2 takes five inputs and gives one result, so the first field appears and the second
    // result goes away. Field 2 is the same widget with another mask: three blanks for a direction
    // here, "__,_" for a speed in the other modes.
    chooseMode(2);
    EXPECT_TRUE(label(1)->isVisible());
    EXPECT_TRUE(field(1)->isVisible());
    EXPECT_EQ(label(2)->text(), "SPS");
    EXPECT_EQ(field(2)->text(), "   ");
    EXPECT_EQ(label(3)->text(), "SVS");
    EXPECT_EQ(label(6)->text(), "NVS");
    EXPECT_FALSE(label(7)->isVisible());
    EXPECT_FALSE(edit7()->isVisible());

    press(Qt::Key_Down); // wraps round to the first item
    EXPECT_TRUE(modeItem(0)->isChecked());
    press(Qt::Key_Down);
    EXPECT_EQ(label(3)->text(), "SPS");
    EXPECT_EQ(label(6)->text(), "SVS");
    EXPECT_EQ(field(2)->text(), "__,_");
    EXPECT_TRUE(edit7()->isVisible());
    EXPECT_EQ(window.centralWidget()->size(), QSize(249, 241));
}

TEST_F(MainWindowTest, TabbingThroughEmptyFieldsRepairsEachAndEndsOnTheCloseButton)
{
    // What an empty field is given when it is left: zero for a speed, 360 for a direction. The
    // order is the tab order in mode 0, where field 1 is hidden.
    const struct {
        int field;
        QString shown;
    } steps[] = {{2, "00,0"}, {3, "360"}, {4, "360"}, {5, "0,0"}};
    press(Qt::Key_Tab);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.field);
        ASSERT_EQ(focused(), field(step.field));
        EXPECT_FALSE(laskenappi()->isEnabled());
        // Clearing before each Tab makes the comparison below prove that this one exit gave
        // exactly one message.
        boxes.messages.clear();
        press(Qt::Key_Tab);
        EXPECT_EQ(field(step.field)->text(), step.shown);
        EXPECT_EQ(boxes.messages, QStringList{" Arvo pitää antaa!"});
    }
    EXPECT_TRUE(laskenappi()->isEnabled());
    EXPECT_EQ(focused(), suljenappi());

    // Laskenappi stands before Suljenappi in the tab order. It was passed over above because it
    // was still disabled when Tab was pressed in field 5, and only the exit from that field
    // enabled it.
    press(Qt::Key_Backtab);
    EXPECT_EQ(focused(), laskenappi());
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), modeItem(0));
}

TEST_F(MainWindowTest, DirectionsAboveTheRangeWrapWhenLeft)
{
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    // Drops the message that came from leaving field 2 empty.
    boxes.messages.clear();
    type("400");
    press(Qt::Key_Tab);
    // 400 - 360 = 40, written from the left.
    EXPECT_EQ(field(3)->text(), "40 ");
    EXPECT_EQ(boxes.messages, QStringList{" Arvo pitää olla välillä 0-360!"});

    type("720");
    press(Qt::Key_Tab);
    // 720 goes round twice and gives 0, not 360. A typed 360 is inside the range and stays, as the
    // last part of the test shows.
    EXPECT_EQ(field(4)->text(), "0  ");

    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    // The first Backtab left field 5 while it was empty, so its repair put a message in the list
    // that has nothing to do with the 360 below.
    boxes.messages.clear();
    type("360");
    press(Qt::Key_Tab);
    EXPECT_EQ(field(3)->text(), "360");
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// One calculation from keys to result. values holds one entry for each visible field in tab order,
// four in modes 0 and 1 and five in mode 2, typed without the comma: "100" in a speed field
// becomes 10,0 and "20" in the last field 2,0. result7 is empty where the mode has one result.
struct EndToEnd {
    int mode;
    QStringList values;
    QString result6;
    QString result7;
};

TEST_F(MainWindowTest, CalculatesEachModeFromTypedKeys)
{
    // Mode 0: 10,0 kn towards 90° in a 2,0 kn current towards 180° gives sqrt(100 + 4) = 10,2 kn,
    // turned by atan(2/10) = 11,3° to 101,3°. Mode 1: holding a course of 90° in a current towards
    // 0° needs asin(2/10) = 11,5° of correction, so 101,5°, and leaves sqrt(100 - 4) = 9,8 kn.
    // Mode 2 is the second row backwards: 9,8 and 2,0 at right angles give 10,0 kn.
    const EndToEnd cases[] = {
        {0, {"100", "90", "180", "20"}, "101,3°", "10,2 kn"},
        {1, {"100", "90", "0", "20"}, "101,5°", "9,8 kn"},
        {2, {"098", "90", "102", "0", "20"}, "10,0 kn", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The cases share one window. Going on from the mode group empties the fields and results,
        // so a row can't pass on its figures to the next.
        chooseMode(c.mode);
        fillFields(c.values);
        ASSERT_TRUE(laskenappi()->isEnabled());
        for (int n = 1; n <= 5; ++n)
            EXPECT_FALSE(field(n)->hasSelectedText()) << "a field the focus left shows no selection";
        // A shortcut puts the button down at once, but the click follows later from the event
        // loop, hence the wait for the result.
        press(Qt::Key_L, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return edit6()->text() == c.result6; }))
            << edit6()->text().toStdString();
        EXPECT_EQ(edit7()->text(), c.result7);
        EXPECT_TRUE(boxes.errors.isEmpty());
    }
}

TEST_F(MainWindowTest, CalculatesByMouseClicks)
{
    QTest::mouseClick(modeItem(1), Qt::LeftButton);
    const QStringList values = {"100", "90", "0", "20"};
    for (int i = 0; i < values.size(); ++i) {
        // Field numbers start at 2, since field 1 is hidden in mode 1. The click lands near the
        // left edge, on the first position, so the value is typed from its start.
        QTest::mouseClick(field(i + 2), Qt::LeftButton, {}, QPoint(3, 9));
        type(values[i]);
    }
    QTest::mouseClick(edit6(), Qt::LeftButton); // leaving the last field runs its exit
    ASSERT_TRUE(laskenappi()->isEnabled());
    QTest::mouseClick(laskenappi(), Qt::LeftButton);
    // No wait is needed here: a mouse click takes effect on the release, inside the call.
    EXPECT_EQ(edit6()->text(), "101,5°");
    EXPECT_EQ(edit7()->text(), "9,8 kn");
}

TEST_F(MainWindowTest, Mode2WrapsTheCourseWhenCalculatingAndNeedsEveryField)
{
    chooseMode(2);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab); // MaskEdit1 left empty: repaired, but the others count too
    type("400");
    press(Qt::Key_Tab);
    // In mode 2 this field holds the SPS course, and its exit lets 400 stand. Field 3 in mode 0 is
    // wrapped on leaving; here the wrapping waits for the calculation.
    EXPECT_EQ(field(2)->text(), "400");
    // These go to fields 3, 4 and 5 in turn. The button must stay disabled until the last of them
    // has been left.
    for (const char* value : {"102", "0", "20"}) {
        EXPECT_FALSE(laskenappi()->isEnabled());
        type(value);
        press(Qt::Key_Tab);
    }
    ASSERT_TRUE(laskenappi()->isEnabled());
    QTest::mouseClick(laskenappi(), Qt::LeftButton);
    // 400 - 360 = 40, placed to the right in its three positions. The wrapped number goes to the
    // field and to the solver state alike.
    EXPECT_EQ(field(2)->text(), " 40");
    EXPECT_EQ(state.Sps, 40.0f);
}

TEST_F(MainWindowTest, FailedCalculationShowsTheErrorAndKeepsThePreviousResults)
{
    chooseMode(1);
    fillFields({"100", "90", "0", "20"});
    QTest::mouseClick(laskenappi(), Qt::LeftButton);
    ASSERT_EQ(edit6()->text(), "101,5°");

    QTest::mouseClick(field(2), Qt::LeftButton, {}, QPoint(3, 9));
    // The click selects the first character of "10,0" and the digits overwrite it one by one,
    // giving 01,0. A boat at 1,0 kn can't hold a course across a 2,0 kn current, as the correction
    // would need a sine of 2.
    type("010");
    QTest::mouseClick(laskenappi(), Qt::LeftButton);
    EXPECT_EQ(boxes.errors, QStringList{"Virta on liian voimakas: haluttuun suuntaan ei pääse!"});
    EXPECT_EQ(edit6()->text(), "101,5°");
    EXPECT_EQ(edit7()->text(), "9,8 kn");
    // The new input has reached the state although the calculation failed; the results on show are
    // still the old ones.
    EXPECT_EQ(state.Nvs, 1.0f);
    EXPECT_TRUE(laskenappi()->isEnabled());
}

TEST_F(MainWindowTest, LeavingTheModeGroupClearsEverythingEvenWithoutAChange)
{
    fillFields({"100", "90", "180", "20"});
    QTest::mouseClick(laskenappi(), Qt::LeftButton);
    ASSERT_FALSE(edit6()->text().isEmpty());

    // The item is already checked, so the click changes no mode. It brings the focus into the
    // group, and the Tab that leaves it does the clearing.
    QTest::mouseClick(modeItem(0), Qt::LeftButton);
    press(Qt::Key_Tab);
    EXPECT_EQ(field(2)->text(), "__,_");
    EXPECT_EQ(field(3)->text(), "   ");
    EXPECT_TRUE(edit6()->text().isEmpty());
    EXPECT_TRUE(edit7()->text().isEmpty());
    EXPECT_FALSE(laskenappi()->isEnabled());
}

TEST_F(MainWindowTest, ConversionErrorInAnExitShowsTheErrorBoxAndLeavesTheFieldUnvisited)
{
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    type("4");
    // Steps over the middle position, so the field holds "4 0", whose gap makes it no integer.
    press(Qt::Key_Right);
    type("0");
    press(Qt::Key_Tab);
    EXPECT_EQ(boxes.errors, QStringList{"'4 0' ei ole kelvollinen kokonaisluku."});
    // The failed exit doesn't hold the focus back.
    EXPECT_EQ(focused(), field(4));
    fillFields({"0", "20"});
    // The fields after it have been left by now, but the failed exit keeps field 3 from counting
    // as visited.
    EXPECT_FALSE(laskenappi()->isEnabled());
}

TEST_F(MainWindowTest, FocusGoingToAnotherWindowIsNoExit)
{
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), field(2));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The focus went away without the user leaving the field, so neither the message nor the
    // repaired "00,0" may appear.
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(field(2)->text(), "__,_");

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(focused(), field(2));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

TEST_F(MainWindowTest, MessageBoxFromAnExitLeavesTheFocusWhereTheUserWasGoing)
{
    // A real modal box: it takes the focus in mid-change, and is closed from a timer.
    QtMessageBoxes real(QStringLiteral("reittora"));
    QString shownText;
    // The message is already in the list when onShow runs, so last() is the one to show.
    // showMessage blocks until the box is closed, so the timer has to be running before it. The
    // timer repeats every 10 ms, and a tick that finds no box yet does nothing.
    boxes.onShow = [&] {
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownText = box->text();
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        closer.start(10);
        real.showMessage(boxes.messages.last());
    };
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(shownText, " Arvo pitää antaa!");
    // The box took the activation with it, so the window is made active again before the focus is
    // compared.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(focused(), field(3));
    // One message: the box taking the focus must not run the exit a second time.
    EXPECT_EQ(boxes.messages.size(), 1);
    EXPECT_EQ(field(2)->text(), "00,0");
}

TEST_F(MainWindowTest, ResultsFollowTheLocaleSeparator)
{
    // Changes the locale of the window alone and leaves the application's default as it is.
    window.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    fillFields({"100", "90", "180", "20"});
    QTest::mouseClick(laskenappi(), Qt::LeftButton);
    EXPECT_EQ(edit6()->text(), "101.3°");
    EXPECT_EQ(edit7()->text(), "10.2 kn");
}

TEST_F(MainWindowTest, KeysOnButtonsAndModeItems)
{
    fillFields({"100", "90", "180", "20"});
    ASSERT_EQ(focused(), suljenappi());

    // Enter in a field presses nothing. A button that a key presses goes down
    // at once and clicks later, so no wait is needed to see that it stayed up.
    QSignalSpy laskenappiPressed(laskenappi(), &QPushButton::pressed);
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(focused(), field(5));
    press(Qt::Key_Return);
    EXPECT_TRUE(laskenappiPressed.isEmpty());
    EXPECT_TRUE(edit6()->text().isEmpty());

    // A plain letter presses its button where the focus takes no typed characters.
    modeItem(0)->setFocus(Qt::MouseFocusReason);
    fillFields({"100", "90", "180", "20"});
    press(Qt::Key_Backtab);
    ASSERT_EQ(focused(), laskenappi());
    press(Qt::Key_Return);
    // The press is counted at once, while the result is waited for, since the click that
    // calculates comes later.
    EXPECT_EQ(laskenappiPressed.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit6()->text() == "101,3°"; }));

    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), suljenappi());
    press(Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

TEST_F(MainWindowTest, MenuIsReachedByLettersAndItsItemEndsTheProgram)
{
    press(Qt::Key_Alt); // the menu bar takes the keyboard
    press(Qt::Key_O);
    auto* ohjelma = child<QMenu>("Ohjelma1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ohjelma->isVisible(); }));
    // While a menu is open the keyboard belongs to it, so the key is sent to the menu itself and
    // not to the focused control.
    QTest::keyClick(ohjelma, Qt::Key_L);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

TEST_F(MainWindowTest, UnmarkedMenuItemIsReachedByItsFirstLetter)
{
    bool chosen = false;
    QObject::connect(child<QAction>("Lyhenteet1"), &QAction::triggered, [&] { chosen = true; });
    // Alt alone opens the first menu; the keys go to the open menu, and a
    // letter of no item there goes to the bar's titles.
    press(Qt::Key_Alt);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_I);
    auto* info = child<QMenu>("Info1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return info->isVisible(); }));
    QTest::keyClick(info, Qt::Key_L);
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(info->isVisible());
}

TEST_F(MainWindowTest, ReportsEachNewSolutionAndEachWindowAskedFor)
{
    // One entry for each signal: a filled one for a calculation, an empty one when the solution is
    // cleared.
    std::vector<std::optional<reittora::SolvedTriangle>> solutions;
    QObject::connect(&window, &TPaalomake::solutionChanged,
        [&](const std::optional<reittora::SolvedTriangle>& solution, char) { solutions.push_back(solution); });
    QStringList asked;
    QObject::connect(&window, &TPaalomake::helpAsked, [&] { asked << "help"; });
    QObject::connect(&window, &TPaalomake::aboutAsked, [&] { asked << "about"; });
    QObject::connect(&window, &TPaalomake::triangleAsked, [&] { asked << "triangle"; });

    auto* vektorikolmio = child<QAction>("Vektorikolmio1");
    EXPECT_EQ(child<QMenu>("Ohjelma1")->actions().first(), vektorikolmio);
    vektorikolmio->trigger();
    child<QAction>("Lyhenteet1")->trigger();
    child<QAction>("Tietoaohjelmasta1")->trigger();
    EXPECT_EQ(asked, QStringList({"triangle", "help", "about"}));

    // Tabs, exits and repairs change no solution; a calculation does.
    chooseMode(1);
    fillFields({"100", "90", "0", "20"});
    EXPECT_TRUE(solutions.empty());
    QTest::mouseClick(laskenappi(), Qt::LeftButton);
    ASSERT_EQ(solutions.size(), 1u);
    ASSERT_TRUE(solutions[0]);
    EXPECT_EQ(solutions[0]->laskenta, 1);
    // The exact value is 90 + asin(0,2) = 101,54, which the tolerance of 0,05 admits.
    EXPECT_NEAR(solutions[0]->state.Svs, 101.5, 0.05);

    // A failed calculation leaves the last solution as it was.
    QTest::mouseClick(field(2), Qt::LeftButton, {}, QPoint(3, 9));
    type("010");
    QTest::mouseClick(laskenappi(), Qt::LeftButton);
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_EQ(solutions.size(), 1u);

    // Leaving the mode group clears the solution once; a second time nothing is left to clear.
    chooseMode(0);
    press(Qt::Key_Tab);
    ASSERT_EQ(solutions.size(), 2u);
    EXPECT_FALSE(solutions[1]);
    // Mode 0 is already checked, so this just moves the focus into the group; the Tab then leaves
    // it with no solution behind the fields.
    chooseMode(0);
    press(Qt::Key_Tab);
    EXPECT_EQ(solutions.size(), 2u);
}

TEST_F(MainWindowTest, ClickingACharacterSelectsItForOverwriting)
{
    press(Qt::Key_Tab);
    type("123");
    ASSERT_EQ(field(2)->text(), "12,3");

    // The middle of the second character, measured from where the cursor is
    // drawn rather than from the line edit's own margins.
    const MaskEdit& edit = *field(2);
    const QFontMetrics metrics = edit.fontMetrics();
    const QString shown = edit.displayText();
    // The drawn cursor stands after the characters before it, so taking their width away gives the
    // left edge of the text. One whole character and half of the next then reach the middle of the
    // "2", whatever the font or style.
    const int cursorX = edit.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    const int textLeft = cursorX - metrics.horizontalAdvance(shown.left(edit.cursorPosition()));
    const int x = textLeft + metrics.horizontalAdvance(shown.left(1)) + metrics.horizontalAdvance(shown[1]) / 2;
    QTest::mouseClick(field(2), Qt::LeftButton, {}, QPoint(x, 9));
    EXPECT_EQ(field(2)->selectedText(), "2");
    type("5");
    EXPECT_EQ(field(2)->text(), "15,3");
}

TEST_F(MainWindowTest, PlainLetterOnTheModeGroupPressesItsButtonWithoutLeavingTheGroup)
{
    fillFields({"100", "90", "180", "20"});
    press(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit6()->text() == "101,3°"; }));
    // Starts from Suljenappi, where fillFields() ended; the shortcut didn't move the focus.
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), modeItem(0));

    QSignalSpy calculated(laskenappi(), &QPushButton::clicked);
    press(Qt::Key_L);
    // The calculation gives the same result as before, so the text can't show that it ran; the
    // click signal can.
    EXPECT_TRUE(calculated.wait(1000));
    EXPECT_EQ(focused(), modeItem(0));
    // Had the focus left the group, the fields would have been emptied.
    EXPECT_EQ(field(2)->text(), "10,0");
    EXPECT_EQ(edit6()->text(), "101,3°");
    EXPECT_TRUE(laskenappi()->isEnabled());

    press(Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_EQ(field(2)->text(), "10,0") << "nothing is emptied on the way out";
}

TEST_F(MainWindowTest, EscapeAfterEnteringWithAnyMouseButtonRestoresWhatTheFieldHeld)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(button);
        modeItem(0)->setFocus(Qt::MouseFocusReason);
        // Ends in field 4, which the click below leaves empty, so a message is recorded. It is
        // cleared further down, before the one exit that counts.
        fillFields({"100", "90"});
        QTest::mouseClick(field(2), button, {}, QPoint(3, 9));
        type("5");
        ASSERT_NE(field(2)->text(), "10,0");
        press(Qt::Key_Escape);
        EXPECT_EQ(field(2)->text(), "10,0");
        boxes.messages.clear();
        // Leaves field 2 with its restored value, which must pass without a message.
        press(Qt::Key_Tab);
        EXPECT_TRUE(boxes.messages.isEmpty());
    }
}

TEST_F(MainWindowTest, AltWithAMenuTitlesFirstLetterOpensItsMenu)
{
    const struct {
        Qt::Key title;
        const char* menu;
        Qt::Key item;
        const char* action;
    } cases[] = {
        {Qt::Key_O, "Ohjelma1", Qt::Key_V, "Vektorikolmio1"},
        {Qt::Key_I, "Info1", Qt::Key_L, "Lyhenteet1"},
        {Qt::Key_I, "Info1", Qt::Key_T, "Tietoaohjelmasta1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        // Made anew for each case, so the count of 1 belongs to this round alone.
        QSignalSpy chosen(child<QAction>(c.action), &QAction::triggered);
        press(c.title, Qt::AltModifier);
        auto* menu = child<QMenu>(c.menu);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        QTest::keyClick(menu, c.item);
        EXPECT_EQ(chosen.count(), 1);
        // The next case sends its keys to the focused control, so the menu has to be gone first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    }
}

TEST_F(MainWindowTest, PressInterruptedByAMessageLeavesItsControlReleased)
{
    // A click on any of these would show: a calculation, a change to mode 2, a closed window. The
    // list type is written out because the pointers differ in type.
    for (QAbstractButton* control : std::initializer_list<QAbstractButton*>{laskenappi(), modeItem(2), suljenappi()}) {
        SCOPED_TRACE(control->text().toStdString());
        chooseMode(1);
        fillFields({"100", "90", "0", "20"});
        ASSERT_TRUE(laskenappi()->isEnabled());
        // Five steps back from Suljenappi: Laskenappi, then fields 5, 4, 3 and 2.
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Backtab);
        ASSERT_EQ(focused(), field(2));
        press(Qt::Key_Delete); // the NVS field is empty again
        boxes.messages.clear();

        // The user's release went to the box; the press comes after it.
        QSignalSpy clicked(control, &QAbstractButton::clicked);
        // The press takes the focus from field 2, whose exit shows the message before the control
        // handles the press. The control must not go down after that, or the release below would
        // click it.
        QTest::mousePress(control, Qt::LeftButton);
        EXPECT_EQ(boxes.messages, QStringList{" Arvo pitää antaa!"});
        EXPECT_FALSE(control->isDown());
        QTest::mouseRelease(control, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 0);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(modeItem(1)->isChecked());
    }
}

TEST_F(MainWindowTest, FocusFrameShowsFromTheStart)
{
    ASSERT_EQ(focused(), modeItem(0));
    const QImage shown = modeItem(0)->grab().toImage();
    // With this attribute off no focus frame is drawn. Equal pictures would mean that the frame
    // was missing before as well.
    window.setAttribute(Qt::WA_KeyboardFocusChange, false);
    const QImage withoutFrame = modeItem(0)->grab().toImage();
    EXPECT_NE(shown, withoutFrame);
}

TEST_F(MainWindowTest, ScreenReadersHearEachControlByWhatItMeansInTheMode)
{
    // The later rows hold just some controls whose meaning changes with the mode, such as edit6,
    // which is SPS, then SVS, then NVS.
    const struct {
        int mode;
        std::vector<std::pair<QWidget*, QString>> names;
    } modes[] = {
        {0,
            {{field(2), "NVS, nopeus veden suhteen"}, {field(3), "SVS, suunta veden suhteen"},
                {field(4), "VS, virran suunta"}, {field(5), "VN, virran nopeus"},
                {edit6(), "SPS, suunta pohjan suhteen"}, {edit7(), "NPS, nopeus pohjan suhteen"},
                {modeItem(0), "Laskenta SPS ja NPS"}, {modeItem(1), "Laskenta SVS ja NPS"},
                {modeItem(2), "Laskenta NVS"}, {laskenappi(), "Laske"}, {suljenappi(), "Sulje"}}},
        {1, {{field(3), "SPS, suunta pohjan suhteen"}, {edit6(), "SVS, suunta veden suhteen"}}},
        {2,
            {{field(1), "NPS, nopeus pohjan suhteen"}, {field(2), "SPS, suunta pohjan suhteen"},
                {field(3), "SVS, suunta veden suhteen"}, {edit6(), "NVS, nopeus veden suhteen"}}},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        // The focus stays in the group here, so the names have to change with the mode itself, not
        // when the group is left.
        chooseMode(m.mode);
        for (const auto& [control, name] : m.names)
            EXPECT_EQ(accessibleText(control, QAccessible::Name), name);
        // Every control the user can reach says what it is for.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
                continue;
            SCOPED_TRACE(control->objectName().toStdString());
            EXPECT_FALSE(accessibleText(control, QAccessible::Name).isEmpty());
            EXPECT_FALSE(accessibleText(control, QAccessible::Description).isEmpty());
        }
    }
    // The loop ended in mode 2, so field 2 now describes a direction and not a speed.
    EXPECT_EQ(accessibleText(field(2), QAccessible::Description), "Anna suunta kokonaisina asteina, 0-360");
    EXPECT_EQ(accessibleText(field(1), QAccessible::Description), "Anna nopeus solmuina, yhdellä desimaalilla");
    EXPECT_EQ(accessibleText(modeItem(2), QAccessible::Description), "Lasketaan nopeus veden suhteen");
}

TEST_F(MainWindowTest, ClickPastTheCharactersLandsOnTheFirstEmptyPosition)
{
    press(Qt::Key_Tab);
    type("1");
    press(Qt::Key_Tab);
    // Three pixels from the right edge is past all the characters. The "1" fills position 0, so
    // the click lands on position 1 and the "2" goes there.
    QTest::mouseClick(field(2), Qt::LeftButton, {}, QPoint(field(2)->width() - 3, 9));
    type("2");
    EXPECT_EQ(field(2)->text(), "12,_");
}

// A mouse user who clicks the middle of an empty speed field and types 100
// gets 10,0 kn, and the point of an English keypad is the comma.
TEST_F(MainWindowTest, ClickIntoAnEmptyFieldAndThePointGiveTheValueMeant)
{
    QTest::mouseClick(field(2), Qt::LeftButton, {}, QPoint(field(2)->width() / 2, 9));
    type("100");
    EXPECT_EQ(field(2)->text(), "10,0");

    QTest::mouseClick(field(5), Qt::LeftButton, {}, QPoint(field(5)->width() / 2, 9));
    press(Qt::Key_A, Qt::ControlModifier);
    type("5.5");
    EXPECT_EQ(field(5)->text(), "5,5");
}

TEST_F(MainWindowTest, SelectAllAndPasteGoThroughTheMask)
{
    press(Qt::Key_Tab);
    type("123");
    // Moves the cursor to the start, so the Ctrl+A below has to make the full selection itself.
    press(Qt::Key_Home);
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field(2)->selectedText(), "12,3");

    QApplication::clipboard()->setText("7.5 kn");
    press(Qt::Key_V, Qt::ControlModifier);
    // 7 fills the first position, the point moves on to the comma past the empty second one, 5
    // fills the fraction and " kn" is dropped.
    EXPECT_EQ(field(2)->text(), "7_,5");
}

// F10, or Alt pressed and released alone, opens the first menu: the arrow
// key that follows moves in it and leaves the mode and the fields alone.
TEST_F(MainWindowTest, F10AndAltAloneOpenTheFirstMenu)
{
    fillFields({"100", "90", "180", "20"});
    // The mode doesn't change; this just puts the focus in the group, where a Down that missed the
    // menu would choose mode 1.
    chooseMode(0);
    auto* menu = child<QMenu>("Ohjelma1");
    const auto alone = [] {
        QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(focused(), Qt::Key_Alt);
    };
    const auto f10 = [this] { press(Qt::Key_F10); };
    for (const std::function<void()>& open : {std::function<void()>(f10), std::function<void()>(alone)}) {
        open();
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        EXPECT_EQ(child<QMenuBar>("MainMenu1")->activeAction(), menu->menuAction());
        QTest::keyClick(menu, Qt::Key_Down);
        EXPECT_TRUE(modeItem(0)->isChecked());
        EXPECT_EQ(field(2)->text(), "10,0");
        QTest::keyClick(menu, Qt::Key_Escape);
        // The first Escape closes the menu and the second makes the bar give up the keyboard, so
        // the next round starts from the mode group again.
        QTest::keyClick(child<QMenuBar>("MainMenu1"), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->isVisible(); }));
    }
}

// Counts the times a widget is shown: each showing of the announcement is what
// the accessibility bridge reports as an alert appearing.
class ShowCounter : public QObject {
public:
    // The filter sees the widget's events before the widget does. Qt drops a filter whose object
    // is destroyed, so the counter may go before the widget.
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds 1 for a Show and 0 for another event; returning false lets each
        // event go on to the widget.
        shows += event->type() == QEvent::Show;
        return false;
    }
};

TEST_F(MainWindowTest, ResultsAreAnnouncedAsAnAlert)
{
    auto* announcement = window.findChild<Announcement*>();
    ASSERT_TRUE(announcement);
    ShowCounter counter(announcement);
    fillFields({"100", "90", "180", "20"});
    press(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit6()->text() == "101,3°"; }));
    EXPECT_EQ(announcement->text(), QString::fromUtf8("SPS 101,3°, NPS 10,2 kn"));
    EXPECT_EQ(counter.shows, 1);
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(announcement);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), QString::fromUtf8("SPS 101,3°, NPS 10,2 kn"));
    EXPECT_FALSE(alert->state().invisible);

    // The same results again are said again; a failure announces nothing.
    press(Qt::Key_L, Qt::AltModifier);
    // The text is the same as before and can't tell that a second announcement was made; the count
    // can.
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.shows == 2; }));
    chooseMode(2);
    fillFields({"098", "90", "102", "0", "20"});
    press(Qt::Key_L, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return announcement->text() == "NVS 10,0 kn"; }));
}

// A focus move writes no control again with its own text, which a screen
// reader hears as a deletion and an insertion (a write also puts the cursor at
// the end), and an empty field reads as nothing rather than as its mask.
TEST_F(MainWindowTest, ScreenReadersHearNoNoiseAndNoMask)
{
    fillFields({"100", "90", "180", "20"});
    press(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit6()->text() == "101,3°"; }));
    // The cursor serves as a marker: a write would move it from 0 to the end. The moves below run
    // the exits of the fields without changing a value.
    for (QLineEdit* result : {edit6(), edit7()})
        result->setCursorPosition(0);
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Backtab);
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Tab);
    EXPECT_EQ(edit6()->cursorPosition(), 0);
    EXPECT_EQ(edit7()->cursorPosition(), 0);

    chooseMode(1);
    press(Qt::Key_Tab);
    ASSERT_EQ(field(2)->text(), "__,_");
    QAccessibleInterface* empty = QAccessible::queryAccessibleInterface(field(2));
    ASSERT_TRUE(empty && empty->textInterface());
    EXPECT_EQ(empty->text(QAccessible::Value), QString());
    // The widget's text is "__,_", yet the interface counts no characters.
    EXPECT_EQ(empty->textInterface()->characterCount(), 0);
    type("5");
    // With one digit in, the comma is read too, and the empty positions come out as spaces.
    EXPECT_EQ(empty->textInterface()->text(0, empty->textInterface()->characterCount()), "5 , ");
}

// The triangle window is told when the fields stop holding what the triangle
// was calculated from, and when they hold it again.
TEST_F(MainWindowTest, ReportsWhetherTheFieldsStillMatchTheSolution)
{
    QSignalSpy match(&window, &TPaalomake::fieldsMatchSolutionChanged);
    fillFields({"100", "90", "180", "20"});
    press(Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit6()->text() == "101,3°"; }));
    ASSERT_EQ(match.count(), 1);
    EXPECT_TRUE(match.at(0).at(0).toBool());
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Backtab);
    ASSERT_EQ(focused(), field(3));
    // Entering selected the whole field, so the 9 replaces the 90. One typed key is enough for the
    // signal, before the field is left.
    type("9");
    ASSERT_EQ(match.count(), 2);
    EXPECT_FALSE(match.at(1).at(0).toBool());
    press(Qt::Key_Escape);
    ASSERT_EQ(match.count(), 3);
    // The 90 is back, so the old solution holds again without a new calculation.
    EXPECT_TRUE(match.at(2).at(0).toBool());
}

} // namespace
