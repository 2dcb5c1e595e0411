// The practice window and the worksheet dialog, headless: a student's road
// through exercises typed at the keyboard under a Finnish locale, and a
// teacher's two PDF files.

#include "answer_view.h"
#include "exercise.h"
#include "fake_message_boxes.h"
#include "position_judging.h"
#include "position_worksheet.h"
#include "position_text.h"
#include "practice_window.h"
#include "sheet_view.h"
#include "worksheet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>

using reittora::LegQuantity;
using namespace reittora::exercises;

namespace {

constexpr std::uint64_t Seed = 7;

// Only the one type, so that the road is the same whatever the seed draws.
void chooseOnly(PracticeWindow& window, ExerciseType type)
{
    for (QCheckBox* box : window.findChildren<QCheckBox*>())
        box->setChecked(box->text() == QString::fromUtf8(typeTitle(type).data()));
}

QLineEdit* field(PracticeWindow& window, const QString& name)
{
    for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->accessibleName() == name)
            return edit;
    }
    return nullptr;
}

// As a student writes it: "27,1", with the comma.
void typeAnswer(PracticeWindow& window, LegQuantity quantity, const QString& text)
{
    QLineEdit* edit = field(window, QString::fromStdString(valueName(quantity)));
    ASSERT_NE(edit, nullptr) << valueName(quantity);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void typeAnswer(PracticeWindow& window, LegQuantity quantity, double value)
{
    typeAnswer(window, quantity, QString::fromStdString(valueText({quantity, value})));
}

// The programs run under the desktop's locale: a Finnish one writes a comma.
class FinnishLocale {
public:
    FinnishLocale()
        : finnish_(std::setlocale(LC_ALL, "fi_FI.UTF-8") != nullptr)
    {
    }
    ~FinnishLocale() { std::setlocale(LC_ALL, "C"); }
    bool present() const { return finnish_; }

private:
    bool finnish_;
};

void pressEnterAndWait(PracticeWindow& window)
{
    QTest::keyClick(window.focusWidget(), Qt::Key_Return);
}

QString verdict(PracticeWindow& window)
{
    return window.findChild<QPlainTextEdit*>(QStringLiteral("verdictText"))->toPlainText();
}

QString score(PracticeWindow& window)
{
    return window.findChild<QLabel*>(QStringLiteral("scoreLabel"))->text();
}

} // namespace

TEST(PracticeWindowTest, RightAnswersScoreAndAWrongOneIsShownWithTheRightValueAndDrawn)
{
    const FinnishLocale locale;
    if (!locale.present())
        GTEST_SKIP() << "the fi_FI.UTF-8 locale is not installed";
    FakeMessageBoxes boxes;
    PracticeWindow window(boxes, Seed);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Harjoittele"));
    EXPECT_EQ(score(window), QStringLiteral("0/0 oikein"));
    // Enter checks from the field itself, with no default button to fall back
    // on: under GTK's theme the answers' group box keeps the key from it.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        button->setDefault(false);
        button->setAutoDefault(false);
    }

    chooseOnly(window, ExerciseType::SvsNps);
    window.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    const Exercise first = *window.session().exercise();
    ASSERT_EQ(first.type, ExerciseType::SvsNps);
    for (const ExerciseValue& value : first.sought)
        typeAnswer(window, value.quantity, value.value);
    pressEnterAndWait(window);
    EXPECT_TRUE(verdict(window).contains(QStringLiteral("SVS oikein"))) << verdict(window).toStdString();
    EXPECT_TRUE(verdict(window).contains(QStringLiteral("NPS oikein"))) << verdict(window).toStdString();
    EXPECT_FALSE(verdict(window).contains(QStringLiteral("väärin")));
    EXPECT_EQ(score(window), QStringLiteral("1/1 oikein"));
    EXPECT_TRUE(boxes.errors.isEmpty());

    window.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    const Exercise second = *window.session().exercise();
    ASSERT_NE(second.seed, first.seed);
    const ExerciseValue& svs = *second.soughtValue(LegQuantity::Svs);
    const ExerciseValue& nps = *second.soughtValue(LegQuantity::Nps);
    typeAnswer(window, LegQuantity::Svs, std::fmod(svs.value + 20, 360));
    typeAnswer(window, LegQuantity::Nps, nps.value);
    pressEnterAndWait(window);
    const QString text = verdict(window);
    EXPECT_TRUE(text.contains(QStringLiteral("SVS väärin"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("oikea ") + QString::fromStdString(valueText(svs)))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("NPS oikein"))) << text.toStdString();
    EXPECT_EQ(score(window), QStringLiteral("1/2 oikein"));

    // The wrong course through the water is drawn over the correct triangle.
    const auto& drawing = window.findChild<AnswerView*>()->drawing();
    ASSERT_TRUE(drawing.has_value());
    ASSERT_EQ(drawing->answers.size(), 1u);
    EXPECT_EQ(drawing->answers.front().vector, TriangleVector::Water);
}

TEST(PracticeWindowTest, AnEmptyCheckShowsNothingAndTheSolutionIsShownOnAsking)
{
    FakeMessageBoxes boxes;
    PracticeWindow window(boxes, Seed);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    chooseOnly(window, ExerciseType::SvsNps);
    window.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    const Exercise exercise = *window.session().exercise();
    auto* solution = window.findChild<QTextBrowser*>(QStringLiteral("solutionText"));
    QCoreApplication::processEvents(); // the new fields show

    // The focus starts in the first answer field, and Tab goes through the fields in order.
    QLineEdit* first = field(window, QStringLiteral("SVS"));
    EXPECT_EQ(window.focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(window.focusWidget(), field(window, QStringLiteral("NPS")));

    // Alt+T checks; with no answer nothing is shown.
    QTest::keyClick(&window, Qt::Key_T, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !verdict(window).isEmpty(); }));
    EXPECT_EQ(verdict(window), QStringLiteral("Anna vastaus"));
    EXPECT_TRUE(solution->toPlainText().isEmpty());
    EXPECT_EQ(score(window), QStringLiteral("0/0 oikein"));

    // An answer that cannot be read says what to write, and is not counted.
    typeAnswer(window, LegQuantity::Svs, QStringLiteral("3x"));
    pressEnterAndWait(window);
    EXPECT_TRUE(verdict(window).contains(QStringLiteral("SVS: Kirjoita luku, esim. 139,8"))) << verdict(window).toStdString();
    EXPECT_EQ(score(window), QStringLiteral("0/0 oikein"));

    window.findChild<QPushButton*>(QStringLiteral("revealButton"))->click();
    EXPECT_TRUE(solution->toPlainText().contains(QStringLiteral("SVS = SPS + korjaus")));
    EXPECT_EQ(score(window), QStringLiteral("0/1 oikein"));

    // The code is shown to copy, and opens the same exercise again.
    auto* code = window.findChild<QLineEdit*>(QStringLiteral("codeEdit"));
    EXPECT_EQ(code->text().toStdString(), exerciseCode(exercise));
    EXPECT_EQ(code->cursorPosition(), 0) << "the code's type and level stay in sight";
    window.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    EXPECT_TRUE(window.openExercise(QString::fromStdString(exerciseCode(exercise))));
    EXPECT_EQ(window.session().exercise()->sought, exercise.sought);
    EXPECT_FALSE(window.openExercise(QStringLiteral("svs-nps.kova.1")));
    EXPECT_EQ(boxes.errors.size(), 1);

    // A screen reader reads the exercise and the score, not only their names.
    auto* text = window.findChild<QLabel*>(QStringLiteral("exerciseText"));
    EXPECT_EQ(text->accessibleDescription(), text->text());
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("scoreLabel"))->accessibleName().endsWith(score(window)));
}

// A leg's solution shows its chain of headings after the words that explain it.
TEST(PracticeWindowTest, ALegsSolutionShowsItsChain)
{
    FakeMessageBoxes boxes;
    PracticeWindow window(boxes, Seed);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.openExercise(QStringLiteral("ohjaus.keskitaso.8346079845500723674")));
    window.findChild<QPushButton*>(QStringLiteral("revealButton"))->click();
    const QString shown = window.findChild<QTextBrowser*>(QStringLiteral("solutionText"))->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("sen jälkeen käytetty arvo): SVS = 329,7°, s = "))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("KS = 322,5°"))) << shown.toStdString();
}

// Position exercises chosen beside the others take turns with them; a
// position typed as a navigator writes it is judged, a mistake named.
TEST(PracticeWindowTest, PositionExercisesAreChosenTypedAndJudged)
{
    FakeMessageBoxes boxes;
    PracticeWindow window(boxes, Seed);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
        box->setChecked(box->text() == QString::fromUtf8(typeTitle(ExerciseType::SvsNps).data())
            || box->text() == QString::fromUtf8(positionTypeTitle(PositionExerciseType::CrossBearing).data()));
    }
    auto* newButton = window.findChild<QPushButton*>(QStringLiteral("newButton"));
    auto* code = window.findChild<QLineEdit*>(QStringLiteral("codeEdit"));
    newButton->click();
    EXPECT_TRUE(code->text().startsWith(QStringLiteral("ristisuuntima."))) << code->text().toStdString();
    newButton->click();
    EXPECT_TRUE(code->text().startsWith(QStringLiteral("svs-nps."))) << code->text().toStdString();
    EXPECT_TRUE(window.findChild<AnswerView*>()->isVisible());

    ASSERT_TRUE(window.openExercise(QStringLiteral("ristisuuntima.keskitaso.5")));
    const PositionExercise& exercise = *window.positionSession().exercise();
    EXPECT_FALSE(window.findChild<AnswerView*>()->isVisible());
    auto* text = window.findChild<QLabel*>(QStringLiteral("exerciseText"));
    EXPECT_TRUE(text->text().contains(QString::fromUtf8(BearingOrderHelp.data())));
    EXPECT_TRUE(text->text().contains(QStringLiteral("Eksymätaulukko (KS eks)")));
    QLineEdit* place = field(window, QStringLiteral("Paikka"));
    ASSERT_NE(place, nullptr);
    place->setText(QString::fromStdString(soughtText(exercise.sought.front())));
    window.findChild<QPushButton*>(QStringLiteral("checkButton"))->click();
    EXPECT_TRUE(verdict(window).startsWith(QStringLiteral("Paikka oikein"))) << verdict(window).toStdString();
    EXPECT_EQ(score(window), QStringLiteral("1/1 oikein"));
    EXPECT_FALSE(window.findChild<QTextBrowser*>(QStringLiteral("solutionText"))->toPlainText().isEmpty());

    // The bearings corrected with the wrong sign of the variation.
    const auto mistaken = positionMistakenSolutions(exercise);
    const auto sign = std::find_if(mistaken.begin(), mistaken.end(),
        [](const PositionMistakenSolution& m) { return m.mistake == PositionMistake::VariationSign; });
    ASSERT_NE(sign, mistaken.end());
    newButton->click();
    ASSERT_TRUE(window.openExercise(QString::fromStdString(positionExerciseCode(exercise))));
    field(window, QStringLiteral("Paikka"))->setText(QString::fromStdString(soughtText(sign->values.front())));
    window.findChild<QPushButton*>(QStringLiteral("checkButton"))->click();
    EXPECT_TRUE(verdict(window).contains(QString::fromStdString(sign->explanation))) << verdict(window).toStdString();

    field(window, QStringLiteral("Paikka"))->setText(QStringLiteral("60,1 24,2"));
    window.findChild<QPushButton*>(QStringLiteral("checkButton"))->click();
    EXPECT_TRUE(verdict(window).contains(QStringLiteral("Kirjoita paikka, esim."))) << verdict(window).toStdString();
    EXPECT_TRUE(boxes.errors.isEmpty());
}

bool named(const reittora::SheetLayout& sheet, const std::string& text, reittora::SheetTextRole role)
{
    return std::any_of(sheet.texts.begin(), sheet.texts.end(),
        [&](const reittora::SheetText& t) { return t.text == text && t.role == role; });
}

// A position exercise shows the practice sheet without the key; a click at
// the right position writes it into the field, judged right; then the key's
// construction shows with the answer as a point of its own.
TEST(PracticeWindowTest, APositionPointedAtOnTheSheetIsAnsweredAndDrawnOverTheKey)
{
    FakeMessageBoxes boxes;
    PracticeWindow window(boxes, Seed);
    window.resize(1200, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.openExercise(QStringLiteral("ristisuuntima.keskitaso.5")));
    const PositionExercise& exercise = *window.positionSession().exercise();
    auto* view = window.findChild<SheetView*>(QStringLiteral("positionSheet"));
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    ASSERT_TRUE(view->sheet().has_value());
    EXPECT_TRUE(view->sheet()->positionLines.empty());
    EXPECT_FALSE(view->sheet()->cockedHat.has_value());

    const reittora::Position right = exercise.soughtKeyed("paikka")->position();
    // The sheet shown takes its place in the laid-out window before it is pointed at.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPoint at = view->viewPointOf(right).toPoint();
    QTest::mouseMove(view, at);
    ASSERT_TRUE(view->pointed().has_value());
    QTest::mouseClick(view, Qt::LeftButton, {}, at);
    const QString written = field(window, QStringLiteral("Paikka"))->text();
    EXPECT_EQ(written, QString::fromStdString(reittora::positionText(*view->positionAt(at))));
    window.findChild<QPushButton*>(QStringLiteral("checkButton"))->click();
    EXPECT_TRUE(verdict(window).startsWith(QStringLiteral("Paikka oikein"))) << verdict(window).toStdString();

    const reittora::SheetLayout& keyed = *view->sheet();
    EXPECT_EQ(keyed.positionLines.size(), exercise.construction.lines.size());
    ASSERT_EQ(keyed.answers.size(), 1u);
    EXPECT_TRUE(named(keyed, "vastaus", reittora::SheetTextRole::Answer));

    // The next exercise's sheet hides the key again.
    window.findChild<QPushButton*>(QStringLiteral("newButton"))->click();
    ASSERT_TRUE(window.openExercise(QStringLiteral("ristisuuntima.keskitaso.6")));
    EXPECT_TRUE(view->sheet()->positionLines.empty());
    EXPECT_TRUE(view->sheet()->answers.empty());
    EXPECT_TRUE(boxes.errors.isEmpty());
}

// From the keyboard: the arrows move a mark by tenths of a minute, Enter
// writes its position into the field and does not check.
TEST(PracticeWindowTest, TheKeyboardsMarkWritesItsPosition)
{
    FakeMessageBoxes boxes;
    PracticeWindow window(boxes, Seed);
    window.resize(1200, 900);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.openExercise(QStringLiteral("merkinta.helppo.3")));
    auto* view = window.findChild<SheetView*>(QStringLiteral("positionSheet"));
    ASSERT_TRUE(view->sheet().has_value());
    const reittora::PixelRect& frame = view->sheet()->frame;
    const reittora::Position centre
        = view->sheet()->toPosition({frame.left + frame.width / 2, frame.top + frame.height / 2});
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right); // shows the mark at the chart's middle
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Return);
    const reittora::Position expected{centre.latitude + 0.2 / 60, centre.longitude - 1.0 / 60};
    EXPECT_EQ(field(window, QStringLiteral("Paikka"))->text(), QString::fromStdString(reittora::positionText(expected)));
    EXPECT_TRUE(verdict(window).isEmpty());
    EXPECT_EQ(score(window), QStringLiteral("0/0 oikein"));
}

TEST(WorksheetDialogTest, WritesTheWorksheetAndItsKeyIntoTheFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FakeMessageBoxes boxes;
    WorksheetDialog dialog(boxes);
    dialog.show();
    dialog.findChild<QSpinBox*>(QStringLiteral("seedBox"))->setValue(7);
    dialog.findChild<QSpinBox*>(QStringLiteral("countBox"))->setValue(4);
    dialog.findChild<QLineEdit*>(QStringLiteral("folderEdit"))->setText(folder.path());
    EXPECT_EQ(dialog.worksheetPath(), folder.filePath(QStringLiteral("tehtavat-7.pdf")));
    EXPECT_EQ(dialog.answerKeyPath(), folder.filePath(QStringLiteral("avain-7.pdf")));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();

    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    for (const QString& path : {dialog.worksheetPath(), dialog.answerKeyPath()}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_TRUE(file.read(5) == "%PDF-") << path.toStdString();
    }

    // A folder that is not there is refused with a message, and nothing is written.
    // However long its path, the note under the fields keeps to its two lines.
    const QString missing = folder.filePath(QStringLiteral("puuttuu_") + QString(120, QLatin1Char('x')));
    dialog.findChild<QLineEdit*>(QStringLiteral("folderEdit"))->setText(missing);
    dialog.show();
    auto* note = dialog.findChild<QLabel*>(QStringLiteral("filesNote"));
    EXPECT_LE(note->heightForWidth(note->width()), 2 * note->fontMetrics().lineSpacing() + 2) << note->text().toStdString();
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    EXPECT_EQ(boxes.errors.size(), 1);
    EXPECT_TRUE(dialog.isVisible());
}
