// The Reittiosuus window, headless: a leg planned and steered back as a student
// types it, a value that does not fit, and the deviation card kept in a file.

#include "fake_message_boxes.h"
#include "leeway_view.h"
#include "leg_window.h"
#include "triangle_view.h"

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

class LegWindowTest : public testing::Test {
protected:
    LegWindowTest()
        : window(boxes)
    {
        window.show();
    }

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
            field->selectAll();
            QTest::keyClicks(field, QString::fromUtf8(text));
        }
    }

    QStringList lines(const char* listName)
    {
        QStringList texts;
        const QListWidget* list = child<QListWidget>(listName);
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    FakeMessageBoxes boxes;
    LegWindow window;
};

TEST_F(LegWindowTest, PlansTheLegWithEnterAndKeepsItsValuesWhenClosedAndOpened)
{
    type({{"headingEdit", "90"}, {"nvsEdit", "5,0"}, {"vsEdit", "210"}, {"vnEdit", "2,0"}, {"leewayEdit", "3"},
        {"windEdit", "0"}, {"variationEdit", "8E"}, {"deviationEdit", "2W"}, {"distanceEdit", "10,0"},
        {"departureEdit", "09:30"}});
    QTest::keyClick(child<QLineEdit>("departureEdit"), Qt::Key_Return);

    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(lines("resultList"),
        QStringList({"SVS 69,7°", "NPS 3,7 kn", "TS 66,7°", "MS 58,7°", "KS 60,7°", "Ajoaika 2 h 42 min",
            "Tuloaika klo 12.12"}));
    EXPECT_TRUE(lines("solutionList").contains(
        QString::fromUtf8("SVS = 069,7°, s = (+) −3°, TS = 066,7°, er = (+) −8°, MS = 058,7°, eks = (−) +2°, "
                          "KS = 060,7°")));
    EXPECT_TRUE(child<TriangleView>("triangleView")->triangle().has_value());
    const auto& leeway = child<LeewayView>("leewayView")->mark();
    ASSERT_TRUE(leeway.has_value());
    EXPECT_NEAR(leeway->heading, 66.7, 0.05);
    EXPECT_NEAR(leeway->waterCourse, 69.7, 0.05);
    EXPECT_EQ(leeway->angleLabel, "Sorto 3°");

    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    window.showInFront();
    EXPECT_EQ(child<QLineEdit>("variationEdit")->text(), "8E");
    EXPECT_EQ(lines("resultList").size(), 7);
}

TEST_F(LegWindowTest, SteersBackFromTheCompassCourseForAGivenTime)
{
    child<QRadioButton>("reverseRadio")->click();
    EXPECT_FALSE(child<QComboBox>("startCombo")->isHidden());
    EXPECT_EQ(child<QLineEdit>("headingEdit")->accessibleName(), "KS, kompassisuunta");
    type({{"headingEdit", "61"}, {"deviationEdit", "2W"}, {"variationEdit", "8E"}, {"leewayEdit", "3"},
        {"windEdit", "0"}});
    child<QPushButton>("calculateButton")->click();

    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    // Wind from 000° on the port bow of 067°: the boat goes 3° to starboard of it.
    EXPECT_EQ(lines("resultList"), QStringList({"MS 59,0°", "TS 67,0°", "SVS 70,0°"}));
    EXPECT_EQ(lines("solutionList").first(),
        QString::fromUtf8("KS = 061°, eks = −2°, MS = 059°, er = +8°, TS = 067°, s = +3°, SVS = 070°"));
}

TEST_F(LegWindowTest, AValueThatDoesNotFitIsNamedAndNothingIsShown)
{
    type({{"headingEdit", "90"}, {"variationEdit", "8X"}});
    child<QPushButton>("calculateButton")->click();
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().startsWith("Eranto: arvo '8X' ei kelpaa")) << boxes.errors.first().toStdString();
    EXPECT_TRUE(lines("resultList").isEmpty());
}

TEST_F(LegWindowTest, TheCardIsSavedReadBackAndARefusedCardNamesItsLine)
{
    QTemporaryDir folder;
    const QString saved = folder.filePath("kortti.txt");
    const QString refused = folder.filePath("huono.txt");
    QString chosen;
    window.setCardFileQuery([&](LegWindow::CardFile) { return chosen; });

    auto* table = child<QTableWidget>("cardTable");
    table->setItem(0, 1, new QTableWidgetItem("+2"));
    table->setItem(9, 1, new QTableWidgetItem("-2"));
    chosen = saved;
    child<QPushButton>("saveButton")->click();
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();

    table->clearContents();
    child<QPushButton>("loadButton")->click();
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_EQ(table->item(1, 0)->text(), "90");
    EXPECT_EQ(table->item(1, 1)->text(), "-2");

    QFile file(refused);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0;+2\n90;-2\n0;+3\n");
    file.close();
    chosen = refused;
    child<QPushButton>("loadButton")->click();
    ASSERT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(boxes.errors.first().contains("huono.txt: rivi 3")) << boxes.errors.first().toStdString();
    EXPECT_EQ(table->item(1, 0)->text(), "90") << "a refused card leaves the table as it was";
}

} // namespace
