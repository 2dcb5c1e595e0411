// The dialog "Tehtäväpaperi" with the position exercises chosen: their own
// worksheet and key, the same exercises the command line makes from the seed.

#include "fake_message_boxes.h"
#include "position_generator.h"
#include "position_worksheet.h"
#include "shell_command.h"
#include "worksheet_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace reittora::exercises;

// Finds the box by the title the user sees; null when no box has it, which callers check before
// use.
QCheckBox* typeBox(WorksheetDialog& dialog, const QString& title)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->text() == title)
            return box;
    }
    return nullptr;
}

// The text of a PDF as a reader sees it, its lines joined by blanks.
std::string pdfText(const QString& path)
{
    std::string text = reittora::testing::runShellCommand("pdftotext -layout '" + path.toStdString() + "' -").output;
    for (char& c : text) {
        if (c == '\n')
            c = ' ';
    }
    return text;
}

class WorksheetDialogPositions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test's body from running.
        ASSERT_TRUE(folder.isValid());
        dialog.show();
        // The seed ends up in the file names, as in paikanmaaritys-7.pdf, and with the count it
        // has to match the exercises generated for comparison. The level is left as the dialog
        // starts with it, and the comparison counts on that being Keskitaso.
        dialog.findChild<QSpinBox*>(QStringLiteral("seedBox"))->setValue(7);
        dialog.findChild<QSpinBox*>(QStringLiteral("countBox"))->setValue(3);
        dialog.findChild<QLineEdit*>(QStringLiteral("folderEdit"))->setText(folder.path());
    }

    // Changes this one box and leaves the others as they are. The assertion ends only this
    // function; the calling test goes on after a failure.
    void check(PositionExerciseType type, bool checked = true)
    {
        QCheckBox* box = typeBox(dialog, QString::fromUtf8(positionTypeTitle(type)));
        ASSERT_NE(box, nullptr) << positionTypeTitle(type);
        box->setChecked(checked);
    }

    void save() { dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click(); }

    QTemporaryDir folder;
    FakeMessageBoxes boxes;
    // Declared after the boxes it is given, so it is built after them and destroyed before them.
    WorksheetDialog dialog{boxes};
};

TEST_F(WorksheetDialogPositions, OnlyPositionTypesWriteTheirOwnSheetAndKey)
{
    for (const PositionExerciseType type : AllPositionExerciseTypes) {
        QCheckBox* box = typeBox(dialog, QString::fromUtf8(positionTypeTitle(type)));
        ASSERT_NE(box, nullptr) << positionTypeTitle(type);
        EXPECT_FALSE(box->isChecked()) << positionTypeTitle(type);
    }
    // The dialog starts with ordinary exercises chosen, so every box is cleared first; otherwise
    // the ordinary sheet and key would be among the chosen paths too.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        box->setChecked(false);
    check(PositionExerciseType::CrossBearing);
    check(PositionExerciseType::TransitCheck);
    const QStringList paths{dialog.positionWorksheetPath(), dialog.positionAnswerKeyPath()};
    EXPECT_EQ(dialog.chosenPaths(), paths);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("filesNote"))->text(),
        QStringLiteral("Tehtävät: paikanmaaritys-7.pdf\nVastaukset: paikanmaaritys-avain-7.pdf"));
    save();

    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The ordinary sheet's path can still be asked for, but with no ordinary type chosen nothing
    // is written there.
    EXPECT_FALSE(QFileInfo::exists(dialog.worksheetPath()));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.front().endsWith(QStringLiteral("paikanmaaritys-avain-7.pdf")))
        << boxes.messages.front().toStdString();
    // Comes after the checks on the dialog itself, so those count even where the PDF's text cannot
    // be read and the rest is skipped.
    if (reittora::testing::runShellCommand("command -v pdftotext >/dev/null").exitCode != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The command line's exercises for the seed, in its order; the key with their answers.
    const auto exercises = generatePositionExercises(
        7, {PositionExerciseType::CrossBearing, PositionExerciseType::TransitCheck}, Level::Keskitaso, 3);
    const std::string sheet = pdfText(paths[0]);
    const std::string key = pdfText(paths[1]);
    for (const PositionExercise& exercise : exercises) {
        EXPECT_NE(sheet.find(positionExerciseCode(exercise)), std::string::npos) << sheet;
        // Only the first value sought in each exercise is looked for in the key.
        EXPECT_NE(key.find(soughtText(exercise.sought.front())), std::string::npos) << key;
    }
}

TEST_F(WorksheetDialogPositions, BothKindsWriteBothPairsAndAnExistingFileIsAskedAbout)
{
    // Added to the ordinary types chosen from the start, hence four files: the ordinary pair
    // first, then the position pair. The indexes into paths below depend on this order.
    check(PositionExerciseType::Reckoning);
    const QStringList paths{
        dialog.worksheetPath(), dialog.answerKeyPath(), dialog.positionWorksheetPath(), dialog.positionAnswerKeyPath()};
    EXPECT_EQ(dialog.chosenPaths(), paths);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("filesNote"))->text(),
        QStringLiteral("Tehtävät: tehtavat-7.pdf, paikanmaaritys-7.pdf\n"
                       "Vastaukset: avain-7.pdf, paikanmaaritys-avain-7.pdf"));
    save();
    EXPECT_TRUE(boxes.errors.isEmpty()) << boxes.errors.join(QLatin1Char('\n')).toStdString();
    for (const QString& path : paths) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        // The bytes a PDF begins with, so an empty or broken-off file does not pass for a written
        // one.
        EXPECT_TRUE(file.read(5) == "%PDF-") << path.toStdString();
    }

    // Saved again: the existing position key is asked about and, refused, nothing more is written.
    QFile::remove(paths[0]);
    // Three of the four files go and the position key, paths[3], stays, so the second save has
    // exactly one file to ask about.
    QFile::remove(paths[1]);
    QFile::remove(paths[2]);
    // The first save closed the dialog; shown again, it can prove at the end that a refused save
    // leaves it open.
    dialog.show();
    save();
    // Counts the questions of both saves: the first wrote into a new folder and had nothing to
    // ask.
    EXPECT_EQ(boxes.questions.size(), 1);
    // This sheet comes first and nothing stood in its way, so its absence shows that the question
    // is put before any file is written.
    EXPECT_FALSE(QFileInfo::exists(paths[0]));
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
