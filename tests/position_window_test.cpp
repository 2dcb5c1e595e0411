// The position window, headless: two objects of the practice area chosen by
// name, bearings typed, Laske; the position and the sheet are the core's for
// the same observations, and a refused observation shows the core's message.

#include "bearing_correction.h"
#include "box_texts.h"
#include "fake_message_boxes.h"
#include "fix.h"
#include "position_text.h"
#include "position_window.h"
#include "practice_area.h"
#include "sailing.h"
#include "sheet_view.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using reittora::BearingCompass;

namespace {

const reittora::Position Boat{60 + 5.0 / 60, 24 + 8.0 / 60};
const std::string FirstObject = "Louhiluodon majakka";
const std::string SecondObject = "Pikkukaarteen kummeli";

template <typename Widget> Widget* named(PositionWindow& window, const QString& name)
{
    for (Widget* widget : window.findChildren<Widget*>()) {
        if (widget->accessibleName() == name)
            return widget;
    }
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

void type(PositionWindow& window, const QString& name, const QString& text)
{
    QLineEdit* field = named<QLineEdit>(window, name);
    ASSERT_NE(field, nullptr);
    field->clear();
    QTest::keyClicks(field, text);
}

void chooseObject(PositionWindow& window, int row, const std::string& name)
{
    QComboBox* box = named<QComboBox>(window, QStringLiteral("Kohde %1").arg(row));
    ASSERT_NE(box, nullptr);
    const int index = box->findText(QString::fromStdString(name));
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(QString::fromStdString(name));
}

void calculate(PositionWindow& window)
{
    auto* button = window.findChild<QPushButton*>();
    for (QPushButton* candidate : window.findChildren<QPushButton*>()) {
        if (candidate->text() == QStringLiteral("&Laske"))
            button = candidate;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

QString answerText(PositionWindow& window)
{
    return named<QPlainTextEdit>(window, QStringLiteral("Tulos ja ratkaisu"))->toPlainText();
}

const reittora::Position& markAt(const std::string& name)
{
    return reittora::practiceArea().markNamed(name)->position;
}

// The bearing of the object from the boat as a student would read it, whole degrees.
int observedBearing(const std::string& object, double correction)
{
    const double bearing = reittora::rhumbLine(Boat, markAt(object)).course - correction;
    return static_cast<int>(std::lround(bearing + 360)) % 360;
}

struct CompassCase {
    const char* name;
    int compassIndex;
    reittora::CompassSetting setting;
    const char* heading;
    const char* deviation;
    const char* variation;
};

class PositionWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    FakeMessageBoxes boxes;
    PositionWindow window{boxes};
};

TEST_F(PositionWindowTest, CrossBearingGivesTheCoresFixWhateverTheCompass)
{
    reittora::CompassSetting hand;
    hand.compass = BearingCompass::HandBearing;
    hand.variation = 7;
    reittora::CompassSetting steering;
    steering.compass = BearingCompass::Steering;
    steering.variation = -6;
    steering.heading = 245;
    steering.deviation = 3;
    const std::vector<CompassCase> cases = {
        {"true bearings", 0, {}, "", "", ""},
        {"hand-bearing compass", 1, hand, "", "", "7E"},
        {"steering compass on its heading", 2, steering, "245", "3E", "6W"},
    };
    for (const CompassCase& row : cases) {
        SCOPED_TRACE(row.name);
        const double correction = row.setting.variation + row.setting.deviation.value_or(0);
        const int first = observedBearing(FirstObject, correction);
        const int second = observedBearing(SecondObject, correction);

        named<QComboBox>(window, QStringLiteral("Kompassi"))->setCurrentIndex(row.compassIndex);
        type(window, QStringLiteral("KS"), QString::fromLatin1(row.heading));
        type(window, QStringLiteral("Eksymä"), QString::fromLatin1(row.deviation));
        type(window, QStringLiteral("Eranto"), QString::fromLatin1(row.variation));
        chooseObject(window, 1, FirstObject);
        type(window, QStringLiteral("Suuntima 1"), QString::number(first));
        chooseObject(window, 2, SecondObject);
        type(window, QStringLiteral("Suuntima 2"), QString::number(second));
        calculate(window);

        const std::vector<reittora::LineOfPosition> lines = {
            reittora::bearingLine(markAt(FirstObject), reittora::correctBearing(first, row.setting).trueBearing),
            reittora::bearingLine(markAt(SecondObject), reittora::correctBearing(second, row.setting).trueBearing),
        };
        const reittora::Fix fix = reittora::fixFromLines(lines);
        EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
        EXPECT_TRUE(
            answerText(window).startsWith(QString::fromStdString("Paikka " + reittora::positionText(fix.position))))
            << answerText(window).toStdString();
        // A steering compass's bearing is corrected with the heading's deviation, and the step says so.
        EXPECT_EQ(
            answerText(window).contains(QStringLiteral("eks(KS)")), row.setting.compass == BearingCompass::Steering);

        const auto& sheet = window.findChild<SheetView*>()->sheet();
        ASSERT_TRUE(sheet.has_value());
        EXPECT_EQ(sheet->positionLines.size(), 2u);
        boxes.errors.clear();
    }
}

// Each refusal is the core's own sentence, through the one error box, not the
// box's text for an unexpected failure.
TEST_F(PositionWindowTest, RefusedObservationsShowTheCoresMessage)
{
    const reittora::Position& object = markAt(FirstObject);
    std::string shallow;
    try {
        const std::vector<reittora::LineOfPosition> lines
            = {reittora::bearingLine(object, 40), reittora::bearingLine(markAt(SecondObject), 45)};
        reittora::fixFromLines(lines);
    } catch (const std::exception& error) {
        shallow = reittora::errorBoxText(std::string_view(error.what()));
    }
    std::string badPosition;
    try {
        reittora::readPosition("60°65,0'N 024°05,0'E");
    } catch (const std::exception& error) {
        badPosition = reittora::errorBoxText(std::string_view(error.what()));
    }
    ASSERT_FALSE(shallow.empty());
    ASSERT_FALSE(badPosition.empty());

    struct Refusal {
        std::string secondObject;
        std::string expected;
    };
    for (const Refusal& row : std::vector<Refusal>{{SecondObject, shallow}, {"60°65,0'N 024°05,0'E", badPosition}}) {
        SCOPED_TRACE(row.secondObject);
        boxes.errors.clear();
        chooseObject(window, 1, FirstObject);
        type(window, QStringLiteral("Suuntima 1"), QStringLiteral("40"));
        chooseObject(window, 2, row.secondObject);
        type(window, QStringLiteral("Suuntima 2"), QStringLiteral("45"));
        calculate(window);
        EXPECT_EQ(boxes.errors, QStringList{QString::fromStdString(row.expected)});
    }
}

TEST_F(PositionWindowTest, SavesTheSheetAndAsksBeforeReplacingIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("paikka"));
    window.setSaveNameQuery([&](QString& filter) {
        filter = PositionWindow::SvgFilter;
        return path;
    });
    QPushButton* save = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text().startsWith(QStringLiteral("Tallenna")))
            save = button;
    }
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    QFile written(path + QStringLiteral(".svg"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<svg"));
    EXPECT_TRUE(boxes.questions.isEmpty());

    boxes.answerYes = false;
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(boxes.questions.size(), 1);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

} // namespace
