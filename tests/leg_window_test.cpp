// The Reittiosuus window, headless: a leg planned and steered back as a student
// types it, a value that does not fit, and the deviation card kept in a file.

#include "fake_message_boxes.h"
#include "leeway_view.h"
#include "leg_window.h"
#include "theme_colours.h"
#include "triangle_view.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Each test gets a new window and its own record of error messages. The fake boxes stand in for
// real ones, which would wait for someone to close them.
class LegWindowTest : public testing::Test {
protected:
    LegWindowTest()
        : window(boxes)
    {
        window.show();
    }

    // Finds a widget at any depth by its object name, so renaming one in the window breaks these
    // tests. The expectation prints the name that was not found.
    template <typename Widget> Widget* child(const char* name)
    {
        auto* found = window.findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Types into the fields as a person would, replacing what was there.
    void type(const std::vector<std::pair<const char*, const char*>>& values)
    {
        for (const auto& [name, text] : values) {
            QLineEdit* field = child<QLineEdit>(name);
            // Selecting the old text makes the first key replace it. An empty text sends no keys,
            // so it would leave the field as it was instead of clearing it.
            field->selectAll();
            QTest::keyClicks(field, QString::fromUtf8(text));
        }
    }

    // The list's lines, an equation's no-break spaces read as blanks.
    QStringList lines(const char* listName)
    {
        QStringList texts;
        const QListWidget* list = child<QListWidget>(listName);
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text().replace(QChar(0x00a0), QLatin1Char(' '));
        return texts;
    }

    QString heading() { return child<QLineEdit>("headingEdit")->text(); }

    // Must be declared before the window, which is constructed with it: members are built in this
    // order and destroyed in reverse, so the boxes outlive the window.
    FakeMessageBoxes boxes;
    LegWindow window;
};

TEST_F(LegWindowTest, PlansTheLegWithEnterAndKeepsItsValuesWhenClosedAndOpened)
{
    // The current sets 1,73 kn to starboard of 90° and 1 kn against it. Steering 20,3° up into it
    // gives SVS 69,7° and 4,69 - 1 = 3,7 kn. The wind from 0° adds 3° of leeway to starboard, so
    // TS is 66,7°. East variation is subtracted and west deviation added, which gives MS 58,7° and
    // KS 60,7°.
    type({{"headingEdit", "90"}, {"nvsEdit", "5,0"}, {"vsEdit", "210"}, {"vnEdit", "2,0"}, {"leewayEdit", "3"},
        {"windEdit", "0"}, {"variationEdit", "8E"}, {"deviationEdit", "2W"}, {"distanceEdit", "10,0"},
        {"departureEdit", "09:30"}});
    QTest::keyClick(child<QLineEdit>("departureEdit"), Qt::Key_Return);

    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    // 10,0 M at the shown 3,7 kn takes 162 min, which is 2 h 42 min, and 9.30 plus that is 12.12.
    EXPECT_EQ(lines("resultList"),
        QStringList({"SVS 69,7°", "NPS 3,7 kn", "TS 66,7°", "MS 58,7°", "KS 60,7°", "Ajoaika 2 h 42 min",
            "Tuloaika klo 12.12"}));
    // The text must equal a whole line of the list. The equation shows each correction with its
    // own sign and, in brackets, the sign with which the plan applies it.
    EXPECT_TRUE(lines("solutionList")
                    .contains(QString::fromUtf8(
                        "SVS = 069,7°, s = (+) −3°, TS = 066,7°, er = (+) −8°, MS = 058,7°, eks = (−) +2°, "
                        "KS = 060,7°")));
    EXPECT_TRUE(child<TriangleView>("triangleView")->triangle().has_value());
    const auto& leeway = child<LeewayView>("leewayView")->mark();
    ASSERT_TRUE(leeway.has_value());
    // The results are shown to a tenth of a degree, so half a tenth is allowed between the drawn
    // angle and the figure in the list.
    EXPECT_NEAR(leeway->heading, 66.7, 0.05);
    EXPECT_NEAR(leeway->waterCourse, 69.7, 0.05);
    EXPECT_EQ(leeway->angleLabel, "Sorto 3°");

    // Escape only hides the window; the same object is shown again, so both the typed fields and
    // the seven result lines must still be there.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    window.showInFront();
    EXPECT_EQ(child<QLineEdit>("variationEdit")->text(), "8E");
    EXPECT_EQ(lines("resultList").size(), 7);
}

// Under a dark palette, as a student types: the plan's answer KS 60,7 steered
// back gives the plan's SPS again, each road keeps its own heading, and Enter
// in the last field calculates.
class DarkLegWindowTest : public LegWindowTest {
protected:
    // Runs once, before the first window of this suite is constructed, so the window is dark from
    // the start and does not change palette while open.
    static void SetUpTestSuite()
    {
        // The application's palette is shared by the whole process, so the old one is kept and put
        // back after the suite; otherwise later suites would run dark too.
        lightPalette = new QPalette(QApplication::palette());
        QApplication::setPalette(QPalette(QColor(0x3c, 0x3c, 0x3c), QColor(0x24, 0x24, 0x24)));
    }
    static void TearDownTestSuite()
    {
        QApplication::setPalette(*lightPalette);
        delete lightPalette;
    }
    // A pointer, so that the copy is made in SetUpTestSuite and not during static initialisation,
    // before there is a QApplication to ask.
    static inline QPalette* lightPalette = nullptr;
};

TEST_F(DarkLegWindowTest, ThePlansAnswerStepsBackAndEachRoadKeepsItsHeading)
{
    // Makes sure the dark palette has reached the window; without this the test could pass under a
    // light one and prove nothing about the dark.
    ASSERT_TRUE(isDark(window.palette()));
    type({{"headingEdit", "90"}, {"nvsEdit", "5,0"}, {"vsEdit", "210"}, {"vnEdit", "2,0"}, {"leewayEdit", "3"},
        {"windEdit", "0"}, {"variationEdit", "8E"}, {"deviationEdit", "2W"}});
    QTest::keyClick(child<QLineEdit>("deviationEdit"), Qt::Key_Return);
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(lines("resultList").last(), "KS 60,7°");

    child<QRadioButton>("reverseRadio")->click();
    EXPECT_EQ(heading(), "") << "the reverse starts from a heading of its own";
    // Only the heading is typed again. Speed, current, leeway, wind, variation and deviation stay
    // from the plan, which is why the reverse can lead back to SPS 90,0°.
    type({{"headingEdit", "60,7"}});
    // As under a platform theme whose dialogs never pass Enter to a default
    // button: the field's Enter still calculates.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }
    // The Enter of the number pad is a key of its own in Qt, apart from Key_Return, and has to
    // calculate as well.
    QTest::keyClick(child<QLineEdit>("deviationEdit"), Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    // The plan's steps undone in reverse order: 60,7 - 2 = 58,7, then + 8 = 66,7, then + 3 = 69,7,
    // and the current brings the track back to 90,0° at 3,7 kn.
    EXPECT_EQ(lines("resultList"), QStringList({"MS 58,7°", "TS 66,7°", "SVS 69,7°", "SPS 90,0°", "NPS 3,7 kn"}));
    // Enter on the chosen road or on the heading's choice calculates as well.
    type({{"deviationEdit", "3W"}});
    // The deviation is changed before each Enter, so that an old result cannot pass for a new one:
    // 60,7 - 3 = 57,7 here, and 60,7 - 4 = 56,7 from the choice of heading below.
    QTest::keyClick(child<QRadioButton>("reverseRadio"), Qt::Key_Return);
    EXPECT_EQ(lines("resultList").first(), "MS 57,7°");
    type({{"deviationEdit", "4W"}});
    QTest::keyClick(child<QComboBox>("startCombo"), Qt::Key_Return);
    EXPECT_EQ(lines("resultList").first(), "MS 56,7°");

    // All roads share one heading field, so its text must be swapped on each change of road. Going
    // by way of the current road checks that the reverse heading survives a road other than the
    // plan.
    child<QRadioButton>("planRadio")->click();
    EXPECT_EQ(heading(), "90");
    child<QRadioButton>("currentRadio")->click();
    child<QRadioButton>("reverseRadio")->click();
    EXPECT_EQ(heading(), "60,7");
}

TEST_F(LegWindowTest, SteersBackFromTheCompassCourseForAGivenTime)
{
    child<QRadioButton>("reverseRadio")->click();
    // isHidden tells whether the widget itself was hidden, whatever the state of its parents.
    EXPECT_FALSE(child<QComboBox>("startCombo")->isHidden());
    EXPECT_EQ(child<QLineEdit>("headingEdit")->accessibleName(), "KS, kompassisuunta");
    // No speed and no current are given, so the results stop at the course through the water, SVS.
    type({{"headingEdit", "61"}, {"deviationEdit", "2W"}, {"variationEdit", "8E"}, {"leewayEdit", "3"},
        {"windEdit", "0"}});
    child<QPushButton>("calculateButton")->click();

    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    // Wind from 000° on the port bow of 067°: the boat goes 3° to starboard of it.
    EXPECT_EQ(lines("resultList"), QStringList({"MS 59,0°", "TS 67,0°", "SVS 70,0°"}));
    // The equation writes courses with three digits and leaves out the decimal of whole degrees,
    // while the result list always shows the tenth. The signs here are plain, since the reverse
    // adds each correction as it stands: 61 - 2 + 8 + 3 = 70.
    EXPECT_EQ(lines("solutionList").first(),
        QString::fromUtf8("KS = 061°, eks = −2°, MS = 059°, er = +8°, TS = 067°, s = +3°, SVS = 070°"));
}

TEST_F(LegWindowTest, TheCurrentFromTheFixIsDrawnFromTheDeadReckoningPositionAndWorkedOut)
{
    child<QRadioButton>("currentRadio")->click();
    child<QRadioButton>("fixRadio")->click();
    type({{"offsetDirectionEdit", "225"}, {"offsetDistanceEdit", "3,0"}, {"fixElapsedEdit", "1 h 30 min"}});
    QTest::keyClick(child<QLineEdit>("fixElapsedEdit"), Qt::Key_Return);

    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    // Only the end is compared: 1 h 30 min has to appear as 1,5 h, the divisor that gives 2,0 kn.
    EXPECT_TRUE(lines("solutionList").first().endsWith("VN = 3,0 M / 1,5 h = 2,0 kn"))
        << lines("solutionList").first().toStdString();
    const auto& picture = child<TriangleView>("triangleView")->triangle();
    ASSERT_TRUE(picture.has_value());
    // The direction comes first and the speed second, worded as in the result list.
    EXPECT_EQ(picture->current.label[0].text, "VS 225,0°");
    EXPECT_EQ(picture->current.label[1].text, "VN 2,0 kn");
    // Only the offset and the time were typed, so there is no course to draw for the water or the
    // ground; both are marked as dots and the current alone carries the result.
    EXPECT_TRUE(picture->water.dot && picture->ground.dot);
}

TEST_F(LegWindowTest, AValueThatDoesNotFitIsNamedAndNothingIsShown)
{
    type({{"headingEdit", "90"}, {"variationEdit", "8X"}});
    child<QPushButton>("calculateButton")->click();
    // Asserted, not just expected, because the next line reads the first message. The valid
    // heading shows that one bad value is enough to hold back all results.
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().startsWith("Eranto: arvo '8X' ei kelpaa")) << boxes.errors.first().toStdString();
    EXPECT_TRUE(lines("resultList").isEmpty());
}

TEST_F(LegWindowTest, TheCardIsSavedReadBackAndARefusedCardNamesItsLine)
{
    // Removes the folder and the files in it when the test ends, even if an assertion stops it
    // early.
    QTemporaryDir folder;
    const QString saved = folder.filePath("kortti.txt");
    const QString refused = folder.filePath("huono.txt");
    QString chosen;
    // Takes the place of a file dialog. The lambda refers to the variable, so setting chosen
    // before a click decides which file that click uses, for saving and loading alike.
    window.setCardFileQuery([&](LegWindow::CardFile) { return chosen; });

    auto* table = child<QTableWidget>("cardTable");
    // Column 1 holds the deviation. The table takes ownership of the items, so they are not
    // deleted here.
    table->setItem(0, 1, new QTableWidgetItem("+2"));
    table->setItem(9, 1, new QTableWidgetItem("-2"));
    chosen = saved;
    child<QPushButton>("saveButton")->click();
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();

    // Empties the table, so that what is checked next can only have come from the file.
    table->clearContents();
    child<QPushButton>("loadButton")->click();
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    // The heading 90 stood in row 9 when saved and comes back in row 1: only the filled rows were
    // kept, and loading sets them one after another from the top.
    EXPECT_EQ(table->item(1, 0)->text(), "90");
    EXPECT_EQ(table->item(1, 1)->text(), "-2");

    // A card that cannot be written names the file and why, and leaves no part of itself.
    chosen = folder.filePath("puuttuva/kortti.txt");
    child<QPushButton>("saveButton")->click();
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().startsWith("Eksymätaulukon tallennus epäonnistui (kansiota ei ole): "))
        << boxes.errors.first().toStdString();
    EXPECT_FALSE(QFile::exists(chosen));
    // Clears the expected error, so that the refused card below can again be checked for exactly
    // one message.
    boxes.errors.clear();

    QFile file(refused);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The third line gives the heading 0 a second time, and the message must name that line.
    file.write("0;+2\n90;-2\n0;+3\n");
    // Closing writes out what is still buffered before the window opens the same file.
    file.close();
    chosen = refused;
    child<QPushButton>("loadButton")->click();
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().contains("huono.txt: rivi 3")) << boxes.errors.first().toStdString();
    EXPECT_EQ(table->item(1, 0)->text(), "90") << "a refused card leaves the table as it was";
}

} // namespace
