/*
 * Gathers the seed, level, exercise types, count and folder, and writes a worksheet and an answer
 * key as PDF for each chosen kind of exercise. Changes to the seed, folder or type boxes run
 * showFileNames, so the note follows what would be written. Two predicates, exercisesChosen and
 * anyPositionChosen, decide the kinds both for chosenPaths and for writeFiles, which keeps the
 * note, the replace questions, the closing message and the files written in agreement. Accepting
 * checks the folder first, then asks about existing files, and only then generates and writes.
 */
#include "worksheet_dialog.h"

#include "dialog_frame.h"
#include "generator.h"
#include "message_boxes.h"
#include "position_generator.h"
#include "position_worksheet.h"
#include "ui_worksheet_dialog.h"
#include "utf8_text.h"
#include "worked_step_text.h"
#include "worksheet_pdf.h"

#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <algorithm>

using namespace reittora::exercises;

namespace {

const QString FolderCaption = QStringLiteral("Tehtäväpaperin kansio");
const QString WorksheetName = QStringLiteral("tehtavat-%1.pdf");
const QString AnswerKeyName = QStringLiteral("avain-%1.pdf");
const QString PositionWorksheetName = QStringLiteral("paikanmaaritys-%1.pdf");
const QString PositionAnswerKeyName = QStringLiteral("paikanmaaritys-avain-%1.pdf");
const QString FilesNote = QStringLiteral("Tehtävät: %1\nVastaukset: %2");
const QString FileSeparator = QStringLiteral(", ");
const QString WriteFailedMessage = QStringLiteral("Tehtäväpaperin tallennus epäonnistui: %1");
const QString NoFolderMessage = QStringLiteral("Valitse kansio, johon tehtäväpaperi tallennetaan.");
const QString SavedMessage = QStringLiteral("Tehtäväpaperi ja vastaukset tallennettu:\n%1");
const QString SaveText = QStringLiteral("&Tallenna");
const QString CancelText = QStringLiteral("Peruuta");
constexpr int TypeColumns = 3;
constexpr int PositionTypeColumns = 3;
// A fresh seed a teacher can still write on the board.
constexpr int LargestSuggestedSeed = 9999;

// For display only: on Windows C:/a becomes C:\a. The folder field holds this form too, so pathOf
// turns it back before building a path.
QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QStringList shown(const QStringList& paths)
{
    QStringList list;
    for (const QString& path : paths)
        list << shown(path);
    return list;
}

QStringList linesOf(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << fromUtf8(line);
    return list;
}

// A position exercise as the worksheet and its key print it.
picture::PositionTask taskOf(const PositionExercise& exercise)
{
    // Only the names of the sought values are gathered here; the answers themselves go in as
    // finished text below.
    QStringList answerNames;
    for (const PositionSought& value : exercise.sought)
        answerNames << fromUtf8(value.name);
    // The values are matched by position, so their order must follow what PositionTask expects.
    return {fromUtf8(positionTaskHeading(exercise)), fromUtf8(positionTaskText(exercise)), exercise.given.card,
        answerNames, fromUtf8(positionAnswersText(exercise)), linesOf(workedStepLines(exercise.steps)),
        exercise.construction};
}

// A template so that both kinds of exercise share one heading: the callers pass their own list of
// types with the matching naming function, typeName or positionTypeName. The date is the day of
// writing, so the same seed can give a different heading on another day.
template <typename Type, typename Name>
picture::WorksheetHeading headingOf(std::uint64_t seed, Level level, const std::vector<Type>& types, Name name)
{
    QStringList typeNames;
    for (const Type type : types)
        typeNames << fromUtf8(name(type));
    return {QDate::currentDate().toString(QStringLiteral("d.M.yyyy")), QString::number(seed),
        fromUtf8(levelName(level)), typeNames.join(QStringLiteral(", "))};
}

} // namespace

// Only the default folder query is set up here; ui stays empty until makeControls runs, so the
// methods that read the fields need the controls made first.
WorksheetDialog::WorksheetDialog(MessageBoxes& boxes, QWidget* parent)
    : MadeWhenShown(parent, DialogFrameFlags)
    , boxes_(boxes)
    , folderQuery_(
          [this](const QString& start) { return QFileDialog::getExistingDirectory(this, FolderCaption, start); })
{
}

void WorksheetDialog::makeControls()
{
    ui = std::make_unique<Ui::WorksheetDialog>();
    ui->setupUi(this);
    keepFromMinimising(*this);
    exercise_choices::fillLevels(*ui->levelBox, Level::Keskitaso);
    // Both sets of boxes go into the same group and layout but are kept in separate lists, since
    // each kind has its own type values and its own pair of files.
    typeBoxes_ = exercise_choices::makeTypeBoxes(*ui->typesGroup, *ui->typesLayout, TypeColumns);
    positionBoxes_ = exercise_choices::makePositionTypeBoxes(*ui->typesGroup, *ui->typesLayout, PositionTypeColumns);
    // The upper bound of bounded is exclusive, so the added one lets 9999 itself come up: the
    // suggestion runs from 1 to 9999.
    ui->seedBox->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, LargestSuggestedSeed + 1)));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be missing or unknown; the home folder is suggested then.
    ui->folderEdit->setText(shown(QFileInfo(documents).isDir() ? documents : QDir::homePath()));
    ui->buttons->button(QDialogButtonBox::Save)->setText(SaveText);
    ui->buttons->button(QDialogButtonBox::Cancel)->setText(CancelText);
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &WorksheetDialog::reject);
    connect(ui->browseButton, &QPushButton::clicked, this, &WorksheetDialog::browse);
    // The file names depend on the seed, the folder and the kinds chosen. The level and the count
    // do not appear in them, so those controls are not connected.
    connect(ui->seedBox, &QSpinBox::valueChanged, this, &WorksheetDialog::showFileNames);
    connect(ui->folderEdit, &QLineEdit::textChanged, this, &WorksheetDialog::showFileNames);
    for (const auto& [type, box] : typeBoxes_)
        connect(box, &QCheckBox::toggled, this, &WorksheetDialog::showFileNames);
    for (const auto& [type, box] : positionBoxes_)
        connect(box, &QCheckBox::toggled, this, &WorksheetDialog::showFileNames);
    // The seed and folder were filled in before their signals were connected, so the note gets its
    // first text from this call.
    showFileNames();
}

// Defined here because deleting the Ui object needs its complete type, which the header only
// declares.
WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::setFolderQuery(FolderQuery query)
{
    folderQuery_ = std::move(query);
}

QString WorksheetDialog::pathOf(const QString& name) const
{
    // The seed replaces %1 in the name: folder /home/a and seed 42 give /home/a/tehtavat-42.pdf
    // for the worksheet.
    return QDir(QDir::fromNativeSeparators(ui->folderEdit->text())).filePath(name.arg(ui->seedBox->value()));
}

QString WorksheetDialog::worksheetPath() const
{
    return pathOf(WorksheetName);
}

QString WorksheetDialog::answerKeyPath() const
{
    return pathOf(AnswerKeyName);
}

QString WorksheetDialog::positionWorksheetPath() const
{
    return pathOf(PositionWorksheetName);
}

QString WorksheetDialog::positionAnswerKeyPath() const
{
    return pathOf(PositionAnswerKeyName);
}

bool WorksheetDialog::anyPositionChosen() const
{
    return !exercise_choices::chosenPositionTypes(positionBoxes_).empty();
}

// The triangle's and the leg's exercises: the checked ones, or all of them
// where neither these nor any position type is checked.
bool WorksheetDialog::exercisesChosen() const
{
    const bool anyChecked = std::any_of(
        typeBoxes_.begin(), typeBoxes_.end(), [](const auto& choice) { return choice.second->isChecked(); });
    // True with nothing checked at all, and false only when position types alone are checked. At
    // least one pair of files is therefore always chosen, and chosenPaths is never empty.
    return anyChecked || !anyPositionChosen();
}

QStringList WorksheetDialog::chosenPaths() const
{
    QStringList paths;
    if (exercisesChosen())
        paths << worksheetPath() << answerKeyPath();
    if (anyPositionChosen())
        paths << positionWorksheetPath() << positionAnswerKeyPath();
    return paths;
}

void WorksheetDialog::browse()
{
    const QString chosen = folderQuery_(ui->folderEdit->text());
    // An actual change of the text emits textChanged, which refreshes the note of file names.
    if (!chosen.isEmpty())
        ui->folderEdit->setText(shown(chosen));
}

// The folder stands in its own field: the note names the files, so a long
// folder cannot wrap the note over the fields above it.
void WorksheetDialog::showFileNames()
{
    const QStringList paths = chosenPaths();
    QStringList worksheets;
    QStringList keys;
    // Relies on chosenPaths putting each worksheet just before its key: with both kinds chosen,
    // paths 0 and 2 are worksheets, 1 and 3 are keys.
    for (qsizetype n = 0; n < paths.size(); ++n)
        (n % 2 == 0 ? worksheets : keys) << QFileInfo(paths[n]).fileName();
    ui->filesNote->setText(FilesNote.arg(worksheets.join(FileSeparator), keys.join(FileSeparator)));
}

void WorksheetDialog::accept()
{
    if (ui->folderEdit->text().trimmed().isEmpty() || !QFileInfo(ui->folderEdit->text()).isDir()) {
        boxes_.showError(NoFolderMessage);
        // The dialog stays open with the cursor in the field that has to be corrected.
        ui->folderEdit->setFocus();
        return;
    }
    // All the questions come before the first write, so refusing any one of them leaves every
    // existing file untouched.
    for (const QString& path : chosenPaths()) {
        if (QFileInfo::exists(path) && !askToReplace(boxes_, shown(path)))
            return;
    }
    // The writing methods show their own errors, so a failure just keeps the dialog open with its
    // choices as they were.
    if (writeFiles())
        MadeWhenShown::accept();
}

// Stops at the first failure, without the closing message. If the position exercises fail after
// the others succeeded, the first pair is already in the folder.
bool WorksheetDialog::writeFiles()
{
    if (exercisesChosen() && !writeExercises())
        return false;
    if (anyPositionChosen() && !writePositionExercises())
        return false;
    boxes_.showMessage(SavedMessage.arg(shown(chosenPaths()).join(QLatin1Char('\n'))));
    return true;
}

bool WorksheetDialog::writeExercises()
{
    ExerciseRequest request;
    request.seed = static_cast<std::uint64_t>(ui->seedBox->value());
    request.types = exercise_choices::chosenTypes(typeBoxes_);
    request.level = exercise_choices::chosenLevel(*ui->levelBox);
    request.count = ui->countBox->value();
    // Generated once and given to both writers, so that the numbering of the key matches the
    // worksheet.
    const std::vector<Exercise> exercises = generateExercises(request);
    const picture::WorksheetHeading heading = headingOf(request.seed, request.level, request.types, typeName);

    if (!picture::writeWorksheetPdf(worksheetPath(), exercises, heading)) {
        boxes_.showError(WriteFailedMessage.arg(shown(worksheetPath())));
        return false;
    }
    // Reached only when the worksheet has been written; the error names the file that failed.
    if (!picture::writeAnswerKeyPdf(answerKeyPath(), exercises, heading)) {
        boxes_.showError(WriteFailedMessage.arg(shown(answerKeyPath())));
        return false;
    }
    return true;
}

// The same exercises as "tehtavat --tyyppi" makes from the seed, through the same writer.
bool WorksheetDialog::writePositionExercises()
{
    const auto seed = static_cast<std::uint64_t>(ui->seedBox->value());
    const Level level = exercise_choices::chosenLevel(*ui->levelBox);
    const std::vector<PositionExerciseType> types = exercise_choices::chosenPositionTypes(positionBoxes_);
    // The texts are made once, and both files below print from this same list.
    std::vector<picture::PositionTask> tasks;
    for (const PositionExercise& exercise : generatePositionExercises(seed, types, level, ui->countBox->value()))
        tasks.push_back(taskOf(exercise));
    const picture::WorksheetHeading heading = headingOf(seed, level, types, positionTypeName);
    // The flag tells the shared writer whether to make the key. The worksheet comes first, and a
    // failure ends the loop before the next file.
    const std::pair<QString, bool> files[] = {{positionWorksheetPath(), false}, {positionAnswerKeyPath(), true}};
    for (const auto& [path, answerKey] : files) {
        if (!picture::writePositionWorksheetPdf(path, tasks, heading, answerKey)) {
            boxes_.showError(WriteFailedMessage.arg(shown(path)));
            return false;
        }
    }
    return true;
}
