#include "worksheet_dialog.h"

#include "dialog_frame.h"
#include "generator.h"
#include "message_boxes.h"
#include "ui_worksheet_dialog.h"
#include "utf8_text.h"
#include "worksheet_pdf.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>

using namespace reittora::exercises;

namespace {

const QString FolderCaption = QStringLiteral("Tehtäväpaperin kansio");
const QString WorksheetName = QStringLiteral("tehtavat-%1.pdf");
const QString AnswerKeyName = QStringLiteral("avain-%1.pdf");
const QString FilesNote = QStringLiteral("Tehtävät: %1\nVastaukset: %2");
const QString WriteFailedMessage = QStringLiteral("Tehtäväpaperin tallennus epäonnistui: %1");
const QString NoFolderMessage = QStringLiteral("Valitse kansio, johon tehtäväpaperi tallennetaan.");
const QString SavedMessage = QStringLiteral("Tehtäväpaperi ja vastaukset tallennettu:\n%1\n%2");
const QString SaveText = QStringLiteral("&Tallenna");
const QString CancelText = QStringLiteral("Peruuta");
constexpr int TypeColumns = 3;
// A fresh seed a teacher can still write on the board.
constexpr int LargestSuggestedSeed = 9999;

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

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
    typeBoxes_ = exercise_choices::makeTypeBoxes(*ui->typesGroup, *ui->typesLayout, TypeColumns);
    ui->seedBox->setValue(static_cast<int>(QRandomGenerator::global()->bounded(1, LargestSuggestedSeed + 1)));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ui->folderEdit->setText(shown(QFileInfo(documents).isDir() ? documents : QDir::homePath()));
    ui->buttons->button(QDialogButtonBox::Save)->setText(SaveText);
    ui->buttons->button(QDialogButtonBox::Cancel)->setText(CancelText);
    connect(ui->buttons, &QDialogButtonBox::accepted, this, &WorksheetDialog::accept);
    connect(ui->buttons, &QDialogButtonBox::rejected, this, &WorksheetDialog::reject);
    connect(ui->browseButton, &QPushButton::clicked, this, &WorksheetDialog::browse);
    connect(ui->seedBox, &QSpinBox::valueChanged, this, &WorksheetDialog::showFileNames);
    connect(ui->folderEdit, &QLineEdit::textChanged, this, &WorksheetDialog::showFileNames);
    showFileNames();
}

WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::setFolderQuery(FolderQuery query)
{
    folderQuery_ = std::move(query);
}

QString WorksheetDialog::worksheetPath() const
{
    return QDir(QDir::fromNativeSeparators(ui->folderEdit->text())).filePath(WorksheetName.arg(ui->seedBox->value()));
}

QString WorksheetDialog::answerKeyPath() const
{
    return QDir(QDir::fromNativeSeparators(ui->folderEdit->text())).filePath(AnswerKeyName.arg(ui->seedBox->value()));
}

void WorksheetDialog::browse()
{
    const QString chosen = folderQuery_(ui->folderEdit->text());
    if (!chosen.isEmpty())
        ui->folderEdit->setText(shown(chosen));
}

// The folder stands in its own field: the note names the files, so a long
// folder cannot wrap the note over the fields above it.
void WorksheetDialog::showFileNames()
{
    ui->filesNote->setText(FilesNote.arg(QFileInfo(worksheetPath()).fileName(), QFileInfo(answerKeyPath()).fileName()));
}

void WorksheetDialog::accept()
{
    if (ui->folderEdit->text().trimmed().isEmpty() || !QFileInfo(ui->folderEdit->text()).isDir()) {
        boxes_.showError(NoFolderMessage);
        ui->folderEdit->setFocus();
        return;
    }
    for (const QString& path : {worksheetPath(), answerKeyPath()}) {
        if (QFileInfo::exists(path) && !askToReplace(boxes_, shown(path)))
            return;
    }
    if (writeFiles())
        MadeWhenShown::accept();
}

bool WorksheetDialog::writeFiles()
{
    const std::vector<ExerciseType> types = exercise_choices::chosenTypes(typeBoxes_);
    ExerciseRequest request;
    request.seed = static_cast<std::uint64_t>(ui->seedBox->value());
    request.types = types;
    request.level = exercise_choices::chosenLevel(*ui->levelBox);
    request.count = ui->countBox->value();
    const std::vector<Exercise> exercises = generateExercises(request);

    QStringList typeNames;
    for (const ExerciseType type : types)
        typeNames << fromUtf8(typeName(type));
    const picture::WorksheetHeading heading{QDate::currentDate().toString(QStringLiteral("d.M.yyyy")),
        QString::number(request.seed), fromUtf8(levelName(request.level)), typeNames.join(QStringLiteral(", "))};

    if (!picture::writeWorksheetPdf(worksheetPath(), exercises, heading)) {
        boxes_.showError(WriteFailedMessage.arg(shown(worksheetPath())));
        return false;
    }
    if (!picture::writeAnswerKeyPdf(answerKeyPath(), exercises, heading)) {
        boxes_.showError(WriteFailedMessage.arg(shown(answerKeyPath())));
        return false;
    }
    boxes_.showMessage(SavedMessage.arg(shown(worksheetPath()), shown(answerKeyPath())));
    return true;
}
