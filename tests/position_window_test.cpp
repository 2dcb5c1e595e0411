// The position window, headless: two objects of the practice area chosen by
// name, bearings typed, Laske; the position and the sheet are the core's for
// the same observations, and a refused observation shows the core's message.

#include "bearing_correction.h"
#include "box_texts.h"
#include "fake_message_boxes.h"
#include "fix.h"
#include "fix_methods.h"
#include "leg_window.h"
#include "position_text.h"
#include "position_window.h"
#include "practice_area.h"
#include "sailing.h"
#include "sheet_layout.h"
#include "sheet_view.h"
#include "transit_deviation.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QLayout>
#include <QScrollArea>
#include <QTextDocument>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using reittora::BearingCompass;

namespace {

// Drives the position window as a user does: a method is chosen, fields found by their accessible
// names are filled, Laske is pressed, and the answer text and sheet are compared with the core's
// results or with values worked out by hand. The helpers look at the page shown first, so a method
// has to be chosen before its fields are typed. The fixture gives each test a newly shown window
// and a fake set of message boxes that records errors and questions. That record grows until
// cleared, which is why the table-driven tests empty it between rows.
const reittora::Position Boat{60 + 5.0 / 60, 24 + 8.0 / 60};
const std::string FirstObject = "Louhiluodon majakka";
const std::string SecondObject = "Pikkukaarteen kummeli";

// A control by its name: on the method's page shown, else anywhere in the window.
template <typename Widget> Widget* named(PositionWindow& window, const QString& name)
{
    // The shown page comes first, so when another page has a control of the same name and type,
    // the visible one is taken. The second pass over the whole window finds what lies outside the
    // pages, such as the method chooser.
    for (QWidget* within : {window.findChild<QStackedWidget*>()->currentWidget(), static_cast<QWidget*>(&window)}) {
        for (Widget* widget : within->findChildren<Widget*>()) {
            if (widget->accessibleName() == name)
                return widget;
        }
    }
    // ASSERT macros need a function returning void, so a missing control is recorded as a
    // non-fatal failure and null goes back to the caller.
    ADD_FAILURE() << "no control named " << name.toStdString();
    return nullptr;
}

// The method chosen from the chooser by its title.
void chooseMethod(PositionWindow& window, const QString& title)
{
    auto* chooser = named<QComboBox>(window, QStringLiteral("Menetelmä"));
    ASSERT_NE(chooser, nullptr);
    const int index = chooser->findText(title);
    ASSERT_GE(index, 0) << title.toStdString();
    chooser->setCurrentIndex(index);
    // The chooser's entries and the stacked pages have to keep the same order, as an entry's index
    // is also its page's index.
    ASSERT_EQ(window.findChild<QStackedWidget*>()->currentIndex(), index);
}

// Clears the field before typing, so text left by an earlier row is not added to. An empty text
// therefore just blanks the field, which the compass cases use for values they do not have.
void type(PositionWindow& window, const QString& name, const QString& text)
{
    QLineEdit* field = named<QLineEdit>(window, name);
    ASSERT_NE(field, nullptr);
    field->clear();
    QTest::keyClicks(field, text);
}

// A name found in the list is selected. Any other text is put into the box's edit line, which is
// how positions such as 60°03,0'N 024°00,0'E are given in place of a named object.
void chooseObject(PositionWindow& window, const QString& name, const std::string& object)
{
    QComboBox* box = named<QComboBox>(window, name);
    ASSERT_NE(box, nullptr);
    const int index = box->findText(QString::fromStdString(object));
    if (index >= 0)
        box->setCurrentIndex(index);
    else
        box->setEditText(QString::fromStdString(object));
}

// Rows count from 1, as in the control names Kohde 1 and Kohde 2.
void chooseObject(PositionWindow& window, int row, const std::string& object)
{
    chooseObject(window, QStringLiteral("Kohde %1").arg(row), object);
}

void calculate(PositionWindow& window)
{
    auto* button = window.findChild<QPushButton*>();
    for (QPushButton* candidate : window.findChildren<QPushButton*>()) {
        // The text of a button includes its mnemonic mark, so the ampersand belongs in the
        // comparison.
        if (candidate->text() == QStringLiteral("&Laske"))
            button = candidate;
    }
    QTest::mouseClick(button, Qt::LeftButton);
}

QString answerText(PositionWindow& window)
{
    return named<QPlainTextEdit>(window, QStringLiteral("Tulos ja ratkaisu"))->toPlainText();
}

// The name has to be a mark of the built-in area, since the lookup's result is dereferenced at
// once.
const reittora::Position& markAt(const std::string& name)
{
    return reittora::practiceArea().markNamed(name)->position;
}

// The bearing of the object from the boat as a student would read it, whole degrees.
int observedBearing(const std::string& object, double correction)
{
    // The correction is what is added to a reading to get the true bearing, so it is subtracted
    // here to go from true to read.
    const double bearing = reittora::rhumbLine(Boat, markAt(object)).course - correction;
    // Adding 360 before rounding keeps the number positive, and the remainder brings it back to
    // 0–359: true 3° with correction +7 gives −4, then 356. A bearing of 359,6° rounds to 720 and
    // becomes 0.
    return static_cast<int>(std::lround(bearing + 360)) % 360;
}

// One compass given twice: as the setting passed to the core and as the texts typed into the
// window. The two have to agree, so deviation 3 is typed 3E and variation −6 is typed 6W.
struct CompassCase {
    const char* name;
    // The entry's place in the Kompassi chooser, so reordering that list means changing the cases
    // too.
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
        // A fatal failure here keeps the test body from running, so no keys are sent to a window
        // that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Members are built in this order and destroyed in reverse, so the boxes exist before the
    // window that is given them and outlast it.
    FakeMessageBoxes boxes;
    PositionWindow window{boxes};
};

// Readings are made from Boat's true bearings and rounded to whole degrees, then the same rounded
// readings go both to the window and to the core. The expected position is therefore the core's
// fix from those readings and not Boat itself, which rounding may miss slightly.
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
        // The steering case adds up to −6 + 3 = −3, so its readings lie 3° above the true
        // bearings, and the hand-bearing case's lie 7° below. A compass without a deviation counts
        // it as 0.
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
        // The steps break between their values, never inside one: "ts = 225°" stays whole.
        // (The plain text writes a no-break space as a space: read the document's own.)
        EXPECT_TRUE(named<QPlainTextEdit>(window, QStringLiteral("Tulos ja ratkaisu"))
                        ->document()->toRawText().contains(QStringLiteral("ts\u00a0=\u00a0")));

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
        // Bearings of 40° and 45° cross at only 5°, which the core is expected to refuse. If it
        // did not throw, the text would stay empty and the assertion below would stop the test.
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
        // The window puts the field's name before the reader's message, so the expected text has
        // to carry the same prefix.
        badPosition = reittora::errorBoxText("Kohde 2: " + std::string(error.what()));
    }
    ASSERT_FALSE(shallow.empty());
    ASSERT_FALSE(badPosition.empty());

    struct Refusal {
        std::string secondObject;
        std::string expected;
    };
    // The second row keeps the 40° and 45° bearings but gives an object that cannot be read.
    // Comparing the whole list demands exactly one error, the reading one, with nothing about the
    // angle after it.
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
    // Stands in for the file dialog: the filter is handed back through the reference and the path
    // is returned without an extension, which the export adds as .svg.
    window.pictureExport().setSaveNameQuery([&](QString& filter) {
        filter = PictureExport::SvgFilter;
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

    // The file now exists, so the second save has to ask once. Answering no is an ordinary outcome
    // and must not raise an error.
    boxes.answerYes = false;
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(boxes.questions.size(), 1);
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// Each method on its own page, typed into its fields: the answer the core gives
// for the same observations, and the sheet drawing what the method constructs.
TEST_F(PositionWindowTest, EachMethodAnswersFromItsTypedFields)
{
    // Picked so the fix needs no calculation: A bears 0°, which gives its longitude 024°00,0'E,
    // and B bears 90°, which gives its latitude 60°00,0'N.
    const std::string objectA = "60°03,0'N 024°00,0'E";
    const std::string objectB = "60 00,0 N 024 06,0 E";
    // Sailing east past the object to the north of the course: its bearing falls from 60° to 20°.
    const reittora::TimedBearing firstBearing{markAt(FirstObject), 60, 12 * 60};
    // Times are minutes after midnight, 750 for 12.30, matching the 12.00 and 12.30 typed below.
    const reittora::TimedBearing secondBearing{markAt(FirstObject), 20, 12 * 60 + 30};
    const std::string runningFix = reittora::runningFixAnswer(
        firstBearing, secondBearing, {}, reittora::trackFromWater(90, 6, std::nullopt)).lines.front();

    struct Field {
        QString name;
        std::string text;
        // Tells whether the value goes through chooseObject into a combo box or is typed into a
        // line edit.
        bool object = false;
    };
    struct Case {
        QString method;
        std::vector<Field> fields;
        std::string expected; // the answer's first lines
        bool drawn;           // the sheet shows a construction
    };
    // The literal answers can be checked by hand. Linja: 123 − 7 = 116 magnetic against 118 read
    // gives deviation −2. Merkintäpaikka: the log runs 27,9 − 23,4 = 4,5 M north, one hour at 4,5,
    // in which the current sets 1 M east, or 2' of longitude at 60°N. Suunta ja matka: 6' of
    // longitude there is 3,0 M. Keulakulma: doubling the angle from 30 to 60 makes the distance
    // equal to the run, 2,0 M.
    const std::vector<Case> cases = {
        {QStringLiteral("Ristisuuntima"),
            {{"Kohde 1", objectA, true}, {"Suuntima 1", "0"}, {"Kohde 2", objectB, true}, {"Suuntima 2", "90"}},
            "Paikka 60°00,0'N 024°00,0'E", true},
        {QStringLiteral("Eriaikaiset havainnot"),
            {{"Kohde 1", FirstObject, true}, {"Suuntima 1", "60"}, {"Klo 1", "12.00"}, {"Suuntima 2", "20"},
                {"Klo 2", "12.30"}, {"SVS", "90"}, {"NVS", "6"}},
            runningFix, true},
        {QStringLiteral("Keulakulma"), {{"Keulakulma 1", "30O"}, {"Keulakulma 2", "60O"}, {"Matka", "2,0"}},
            "Etäisyys 2,0 M", false},
        {QStringLiteral("Linja"), {{"Linjan ts", "123"}, {"Suuntima", "118"}, {"Eranto", "7E"}},
            reittora::deviationLine(-2) + ", linjan MS 116°", false},
        {QStringLiteral("Merkintäpaikka"),
            {{"Lähtöpaikka", "60°00,0'N 024°00,0'E", true}, {"SVS", "0"}, {"NVS", "4,5"}, {"VS", "90"}, {"VN", "1"},
                {"Loki 1", "23,4"}, {"Loki 2", "27,9"}},
            "Merkintäpaikka 60°04,5'N 024°00,0'E\nArvioitu paikka 60°04,5'N 024°02,0'E", true},
        {QStringLiteral("Vaarasuuntima"), {{"Kohde", FirstObject, true}, {"Vaarasuuntima", "45"}, {"Suuntima", "50"}},
            "Vaaran puolella: ts 50°, vaarasuuntima enintään 45°\nMuuta suuntaa heti turvalliselle puolelle.", true},
        {QStringLiteral("Suunta ja matka"),
            {{"Alku", "60-00.0N 024-00.0E", true}, {"Loppu", "60-00.0N 024-06.0E", true}}, "Suunta 90,0°\nMatka 3,0 M",
            true},
    };
    // Copied before anything is calculated, to serve as the bare sheet the later ones are measured
    // against.
    const reittora::SheetLayout empty = *window.findChild<SheetView*>()->sheet();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.method.toStdString());
        chooseMethod(window, row.method);
        for (const Field& field : row.fields) {
            if (field.object)
                chooseObject(window, field.name, field.text);
            else
                type(window, field.name, QString::fromStdString(field.text));
        }
        calculate(window);
        EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
        EXPECT_TRUE(answerText(window).startsWith(QString::fromStdString(row.expected)))
            << answerText(window).toStdString();
        EXPECT_TRUE(answerText(window).contains(QStringLiteral("Ratkaisu:")));
        // The page's fields fit its width, however narrow the window is made: only the height scrolls.
        window.resize(window.minimumSizeHint());
        // Applies the new size at once; otherwise the widths below could still be those from
        // before the resize.
        window.layout()->activate();
        const auto* page = qobject_cast<QScrollArea*>(window.findChild<QStackedWidget*>()->currentWidget());
        ASSERT_NE(page, nullptr);
        EXPECT_GE(page->viewport()->width(), page->widget()->minimumSizeHint().width());
        const reittora::SheetLayout& sheet = *window.findChild<SheetView*>()->sheet();
        // A construction shows as more texts than the bare sheet has. Keulakulma follows a method
        // that draws, so its row also demands that the earlier drawing is gone.
        EXPECT_EQ(sheet.texts.size() > empty.texts.size(), row.drawn);
        boxes.errors.clear();
    }
}

// A card made from transits goes to the leg window's table as it stands.
TEST_F(PositionWindowTest, CardMadeFromTransitsGoesToTheLeg)
{
    LegWindow leg(boxes);
    QObject::connect(&window, &PositionWindow::cardSent, &leg, &LegWindow::takeCard);
    chooseMethod(window, QStringLiteral("Eksymätaulukon laatiminen"));
    QPushButton* send = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text().contains(QStringLiteral("Reittiosuuteen")))
            send = button;
    }
    ASSERT_NE(send, nullptr);
    EXPECT_FALSE(send->isEnabled());

    // Steered along eight transits with er +6: deviation +1 on north, −1 on south.
    auto* observations = named<QPlainTextEdit>(window, QStringLiteral("Havainnot"));
    ASSERT_NE(observations, nullptr);
    // Each line is the transit's true bearing, then the compass heading. With variation +6, 7;0
    // gives 7 − 6 − 0 = +1 and 185;180 gives 185 − 6 − 180 = −1.
    observations->setPlainText(QStringLiteral("7;0\n51;45\n96;90\n141;135\n185;180\n230;225\n276;270\n321;315\n"));
    type(window, QStringLiteral("Eranto"), QStringLiteral("6E"));
    calculate(window);
    ASSERT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join('\n').toStdString();
    EXPECT_TRUE(answerText(window).contains(QStringLiteral("KS;eks;MS\n0;+1;1\n10;+1;11\n")))
        << answerText(window).toStdString();
    ASSERT_TRUE(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);

    // The test never shows the leg window itself, so being visible proves that taking the card
    // opened it.
    EXPECT_TRUE(leg.isVisible());
    auto* table = leg.findChild<QTableWidget*>(QStringLiteral("cardTable"));
    ASSERT_NE(table, nullptr);
    // The card has a row for each 10° of compass heading, 36 for the full circle, so row 18 is
    // 180°.
    ASSERT_GE(table->rowCount(), 36);
    EXPECT_EQ(table->item(0, 0)->text(), QStringLiteral("0"));
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("+1"));
    EXPECT_EQ(table->item(18, 0)->text(), QStringLiteral("180"));
    EXPECT_EQ(table->item(18, 1)->text(), QStringLiteral("-1"));

    // A method that makes no card takes the button's card away.
    chooseMethod(window, QStringLiteral("Linja"));
    type(window, QStringLiteral("Linjan ts"), QStringLiteral("123"));
    type(window, QStringLiteral("Suuntima"), QStringLiteral("118"));
    type(window, QStringLiteral("Eranto"), QStringLiteral("7E"));
    calculate(window);
    EXPECT_FALSE(send->isEnabled());
}

} // namespace
