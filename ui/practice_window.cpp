#include "practice_window.h"

#include "announcement.h"
#include "answer_drawing.h"
#include "answer_fields.h"
#include "answer_overlay.h"
#include "enter_key.h"
#include "error_reporting.h"
#include "exercise_choices.h"
#include "message_boxes.h"
#include "position_judging.h"
#include "position_sheet.h"
#include "position_text.h"
#include "position_worksheet.h"
#include "practice_area.h"
#include "screen_placement.h"
#include "sheet_painter.h"
#include "sheet_view.h"
#include "solution_text.h"
#include "ui_practice_window.h"
#include "utf8_text.h"
#include "worked_solution.h"
#include "worked_step_text.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

using reittora::LegQuantity;
using namespace reittora::exercises;

namespace {

// The types' check boxes in one row; the position exercises' in rows of four.
constexpr int TypeColumns = 6;
constexpr int PositionTypeColumns = 4;
// An answer field's width, in digits: "139,85" or "12 h 42 min" fits.
constexpr int FieldCharacters = 11;
// A position's: "60°05,0'N 024°30,0'E".
constexpr int PositionFieldCharacters = 22;
// What the picture's labels are written with.
constexpr char DecimalSeparator = ',';

// "SVS (suunta veden suhteen)", an intermediate value marked as one.
QString fieldLabel(const ExerciseValue& value)
{
    const auto& info = reittora::legQuantityInfo(value.quantity);
    QString label = fromUtf8(info.label);
    if (label.compare(fromUtf8(info.meaning), Qt::CaseInsensitive) != 0)
        label += QStringLiteral(" (") + fromUtf8(info.meaning) + QLatin1Char(')');
    if (!value.asked)
        label += QStringLiteral(", välitulos");
    return label + QLatin1Char(':');
}

// The verdicts a line each, then the mistakes; of either kind of exercise.
template <typename Judged>
QString verdictLines(const Judged& judgement)
{
    if (!judgement.answered())
        return fromUtf8(NoAnswerText);
    QStringList lines;
    for (const auto& verdict : judgement.verdicts)
        lines << fromUtf8(verdict.text);
    if (!judgement.mistakesText.empty())
        lines << fromUtf8(judgement.mistakesText);
    return lines.join(QLatin1Char('\n'));
}

// The steps as a numbered list: the words, then a formula with its values.
QString solutionHtml(const std::vector<SolutionStep>& steps)
{
    QString html = QStringLiteral("<ol>");
    for (const SolutionStep& step : steps) {
        html += QStringLiteral("<li>") + fromUtf8(stepWords(step)).toHtmlEscaped();
        if (!step.formula.empty()) {
            QStringList values;
            for (const StepValue& value : step.values)
                values << fromUtf8(value.text).toHtmlEscaped();
            html += QStringLiteral("<br><i>") + fromUtf8(step.formula).toHtmlEscaped() + QStringLiteral("</i>");
            if (!values.isEmpty())
                html += QStringLiteral(" = <b>") + values.join(QStringLiteral(", ")) + QStringLiteral("</b>");
        }
        html += QStringLiteral("</li>");
    }
    return html + QStringLiteral("</ol>");
}

// The card under an exercise's text.
QString cardLines(const reittora::DeviationCard& card)
{
    QStringList entries;
    for (const auto& entry : card.entries())
        entries << fromUtf8(cardEntryText(entry));
    return QStringLiteral("\n\nEksymätaulukko (KS eks): ") + entries.join(QStringLiteral(", "));
}

// A position exercise's worked steps as a numbered list, a line each.
QString stepsHtml(const std::vector<reittora::WorkedStep>& steps)
{
    QString html = QStringLiteral("<ol>");
    for (const std::string& line : reittora::workedStepLines(steps))
        html += QStringLiteral("<li>") + fromUtf8(line).toHtmlEscaped() + QStringLiteral("</li>");
    return html + QStringLiteral("</ol>");
}

} // namespace

PracticeWindow::PracticeWindow(MessageBoxes& boxes, std::uint64_t seed, QWidget* parent)
    : MadeWhenShown(parent, Qt::Window)
    , boxes_(boxes)
    , session_(seed)
    , positionSession_(seed)
{
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::makeControls()
{
    ui = std::make_unique<Ui::PracticeWindow>();
    ui->setupUi(this);
    // Before the first exercise: moving the controls into the scroll area
    // would take the focus from its first answer field.
    scrollWithinScreen(*this);
    makeChoices();
    announcement_ = new Announcement(this);
    sheetView_ = new SheetView(this);
    sheetView_->setObjectName(QStringLiteral("positionSheet"));
    sheetView_->setAccessibleName(QStringLiteral("Harjoituskartta"));
    sheetView_->setAccessibleDescription(QStringLiteral(
        "Napsauta paikkaa, niin se kirjoitetaan vastaukseen. Nuolinäppäimet siirtävät merkkiä 0,1' "
        "(vaihtonäppäimen kanssa 1'), Enter kirjoittaa merkin paikan vastaukseen, Ctrl ja nuolet siirtävät karttaa."));
    sheetView_->setPointing(true);
    sheetView_->hide();
    ui->solutionColumn->insertWidget(1, sheetView_, 2);
    connect(sheetView_, &SheetView::positionTaken, this, &PracticeWindow::takePointedPosition);
    connect(ui->checkButton, &QPushButton::clicked, this, &PracticeWindow::check);
    connect(ui->revealButton, &QPushButton::clicked, this, &PracticeWindow::revealSolution);
    connect(ui->newButton, &QPushButton::clicked, this, &PracticeWindow::newExercise);
    connect(ui->copyCodeButton, &QPushButton::clicked, this, &PracticeWindow::copyCode);
    connect(ui->openCodeButton, &QPushButton::clicked, this, &PracticeWindow::askForCode);
    connect(ui->methodBox, &QComboBox::currentIndexChanged, this, &PracticeWindow::methodChanged);
    connect(ui->followThroughBox, &QCheckBox::toggled, this, &PracticeWindow::methodChanged);
    // An exercise opened by its code before the window was first shown stays.
    if (positionShown_ ? !positionSession_.exercise() : !session_.exercise())
        newExercise();
    else
        showExercise();
    centreOnScreen(*this);
}

void PracticeWindow::makeChoices()
{
    exercise_choices::fillLevels(*ui->levelBox, Level::Helppo);
    exercise_choices::fillMethods(*ui->methodBox);
    typeBoxes_ = exercise_choices::makeTypeBoxes(*ui->typesGroup, *ui->typesLayout, TypeColumns);
    // The position exercises below the others in a grid of their own, whose
    // longer names widen no column above; unchosen until a student chooses them.
    auto* positions = new QWidget(ui->typesGroup);
    auto* grid = new QGridLayout(positions);
    grid->setContentsMargins(0, 0, 0, 0);
    int n = 0;
    for (const PositionExerciseType type : AllPositionExerciseTypes) {
        auto* box = new QCheckBox(fromUtf8(positionTypeTitle(type)), positions);
        grid->addWidget(box, n / PositionTypeColumns, n % PositionTypeColumns);
        positionBoxes_.emplace_back(type, box);
        ++n;
    }
    ui->typesLayout->addWidget(positions, ui->typesLayout->rowCount(), 0, 1, -1);
}

// The level and types of the next exercise; the method of the next check.
void PracticeWindow::takeChoices()
{
    session_.setLevel(exercise_choices::chosenLevel(*ui->levelBox));
    session_.setMethod(exercise_choices::chosenMethod(*ui->methodBox));
    session_.setTypes(exercise_choices::chosenTypes(typeBoxes_));
    session_.setFollowThrough(
        ui->followThroughBox->isChecked() ? FollowThrough::ScoredRight : FollowThrough::ScoredWrong);
    positionSession_.setLevel(exercise_choices::chosenLevel(*ui->levelBox));
    positionSession_.setMethod(exercise_choices::chosenMethod(*ui->methodBox));
    std::vector<PositionExerciseType> positions;
    for (const auto& [type, box] : positionBoxes_) {
        if (box->isChecked())
            positions.push_back(type);
    }
    positionSession_.setTypes(positions);
}

bool PracticeWindow::openExercise(const QString& code)
{
    const std::string written = code.trimmed().toStdString();
    if (auto exercise = exerciseFromCode(written)) {
        session_.setExercise(std::move(*exercise));
        positionShown_ = false;
    } else if (auto position = positionExerciseFromCode(written)) {
        positionSession_.setExercise(std::move(*position));
        positionShown_ = true;
    } else {
        boxes_.showError(QStringLiteral("Tehtävän koodia ei tunnisteta: ") + code.trimmed());
        return false;
    }
    if (ui)
        showExercise();
    return true;
}

void PracticeWindow::askForCode()
{
    bool given = false;
    const QString code = QInputDialog::getText(this, QStringLiteral("Avaa tehtävä"),
        QStringLiteral("Tehtävän koodi, esim. svs-nps.keskitaso.123:"), QLineEdit::Normal, QString(), &given);
    if (given && !code.trimmed().isEmpty())
        openExercise(code);
}

void PracticeWindow::copyCode()
{
    QGuiApplication::clipboard()->setText(ui->codeEdit->text());
}

void PracticeWindow::showInFront()
{
    ::showInFront(*this);
}

void PracticeWindow::newExercise()
{
    runReported(boxes_, [this] {
        takeChoices();
        const auto checked = [](const auto& boxes) {
            return std::any_of(boxes.begin(), boxes.end(), [](const auto& box) { return box.second->isChecked(); });
        };
        const bool positions = checked(positionBoxes_);
        positionShown_ = positions && (!checked(typeBoxes_) || !positionShown_);
        if (positionShown_)
            positionSession_.newExercise();
        else
            session_.newExercise();
        showExercise();
    });
}

void PracticeWindow::showExercise()
{
    QString text;
    QString title;
    QString code;
    Level level = Level::Helppo;
    if (positionShown_) {
        const PositionExercise& exercise = *positionSession_.exercise();
        text = fromUtf8(positionTaskText(exercise));
        if (exercise.given.card)
            text += cardLines(*exercise.given.card);
        title = QStringLiteral("Tehtävä: ") + fromUtf8(positionTypeTitle(exercise.type));
        code = fromUtf8(positionExerciseCode(exercise));
        level = exercise.level;
    } else {
        const Exercise& exercise = *session_.exercise();
        text = fromUtf8(exercise.text);
        if (exercise.card)
            text += cardLines(*exercise.card);
        title = QStringLiteral("Tehtävä: ") + fromUtf8(typeTitle(exercise.type));
        code = fromUtf8(exerciseCode(exercise));
        level = exercise.level;
    }
    ui->exerciseGroup->setTitle(title);
    // An exercise opened by its code may be of another level than the one chosen.
    ui->levelBox->setCurrentIndex(static_cast<int>(level));
    ui->exerciseText->setText(text);
    // A screen reader reads the exercise itself, not only its heading.
    ui->exerciseText->setAccessibleName(title);
    ui->exerciseText->setAccessibleDescription(text);
    ui->codeEdit->setText(code);
    // A narrow field shows the code's beginning: its type and level.
    ui->codeEdit->setCursorPosition(0);
    checkedAnswers_.reset();
    ui->verdictText->clear();
    ui->solutionText->clear();
    ui->pictureView->setDrawing(std::nullopt);
    // The triangle's picture has nothing to show of a position exercise; the sheet shows it instead.
    ui->pictureView->setVisible(!positionShown_);
    sheetView_->setVisible(positionShown_);
    if (positionShown_)
        showPositionSheet(false);
    else
        sheetView_->setSheet(std::nullopt);
    showScore();
    if (positionShown_)
        makePositionAnswerFields();
    else
        makeAnswerFields();
    if (!fields_.empty())
        fields_.front().edit->setFocus(Qt::TabFocusReason);
}

// One plain field for each value the exercise seeks, in the order a solution finds them.
void PracticeWindow::makeAnswerFields()
{
    clearAnswerFields();
    for (const ExerciseValue& value : session_.exercise()->sought)
        addAnswerField(fieldLabel(value), fromUtf8(valueName(value)),
            fromUtf8(reittora::legQuantityInfo(value.quantity).meaning), fromUtf8(answerUnit(value.quantity)),
            FieldCharacters, value.quantity);
    orderTabs();
}

// A position as a navigator writes it; directions, distances and deviations as numbers.
void PracticeWindow::makePositionAnswerFields()
{
    clearAnswerFields();
    for (const PositionSought& value : positionSession_.exercise()->sought) {
        const bool position = value.kind == AnswerKind::Position;
        const QString unit = value.kind == AnswerKind::Distance ? QStringLiteral("M")
            : position                                          ? QString()
                                                                : QStringLiteral("°");
        addAnswerField(fromUtf8(value.name) + QLatin1Char(':'), fromUtf8(value.name),
            fromUtf8(positionAnswerHint(value.kind)), unit, position ? PositionFieldCharacters : FieldCharacters,
            LegQuantity::Distance, value.key);
    }
    orderTabs();
}

void PracticeWindow::addAnswerField(const QString& label, const QString& name, const QString& description,
    const QString& unit, int characters, LegQuantity quantity, std::string key)
{
    auto* row = new QWidget(ui->answerGroup);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    AnswerField field{quantity, new QLineEdit(row), new QLabel(row), std::move(key)};
    field.edit->installEventFilter(this);
    field.edit->setFixedWidth(field.edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * characters
        + field.edit->textMargins().left() + field.edit->textMargins().right());
    field.edit->setAccessibleName(name);
    field.edit->setAccessibleDescription(description);
    rowLayout->addWidget(field.edit);
    rowLayout->addWidget(new QLabel(unit, row));
    rowLayout->addWidget(field.hint);
    rowLayout->addStretch();
    auto* labelWidget = new QLabel(label, ui->answerGroup);
    labelWidget->setBuddy(field.edit);
    ui->answerForm->addRow(labelWidget, row);
    fields_.push_back(field);
}

void PracticeWindow::clearAnswerFields()
{
    while (ui->answerForm->rowCount() > 0)
        ui->answerForm->removeRow(0);
    fields_.clear();
}

// Down the window: the choices, the exercise, its fields, the buttons, then what the check gave.
void PracticeWindow::orderTabs()
{
    std::vector<QWidget*> order{ui->levelBox, ui->methodBox};
    for (const auto& typeBox : typeBoxes_)
        order.push_back(typeBox.second);
    for (const auto& positionBox : positionBoxes_)
        order.push_back(positionBox.second);
    order.insert(order.end(), {ui->followThroughBox, ui->exerciseText, ui->codeEdit, ui->copyCodeButton,
                                  ui->openCodeButton});
    for (const AnswerField& field : fields_)
        order.push_back(field.edit);
    order.insert(order.end(),
        {sheetView_, ui->checkButton, ui->revealButton, ui->newButton, ui->verdictText, ui->solutionText});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

std::vector<Answer> PracticeWindow::typedAnswers() const
{
    std::vector<Answer> answers;
    for (const AnswerField& field : fields_)
        answers.push_back({field.quantity, field.edit->text().toStdString()});
    return answers;
}

void PracticeWindow::check()
{
    if (positionShown_) {
        checkPosition();
        return;
    }
    runReported(boxes_, [this] {
        session_.setMethod(exercise_choices::chosenMethod(*ui->methodBox));
        session_.setFollowThrough(
            ui->followThroughBox->isChecked() ? FollowThrough::ScoredRight : FollowThrough::ScoredWrong);
        const std::vector<Answer> answers = typedAnswers();
        const Judgement judgement = session_.check(answers);
        showJudgement(judgement, answers);
    });
}

void PracticeWindow::checkPosition()
{
    runReported(boxes_, [this] {
        positionSession_.setMethod(exercise_choices::chosenMethod(*ui->methodBox));
        const PositionJudgement judgement = positionSession_.check(typedPositionAnswers());
        for (const AnswerField& field : fields_) {
            const auto unreadable = std::find_if(judgement.verdicts.begin(), judgement.verdicts.end(),
                [&](const PositionVerdict& v) { return v.key == field.key && v.kind == VerdictKind::Unreadable; });
            field.hint->setText(unreadable == judgement.verdicts.end()
                    ? QString()
                    : fromUtf8(positionAnswerHint(unreadable->correct.kind)));
        }
        ui->verdictText->setPlainText(verdictLines(judgement));
        ui->pictureView->setDrawing(std::nullopt);
        showScore();
        if (!judgement.answered() || judgement.unreadable()) {
            checkedAnswers_.reset();
            ui->solutionText->clear();
            showPositionSheet(false);
        } else {
            // Checked: a change of method judges the answers again.
            checkedAnswers_.emplace();
            ui->solutionText->setHtml(stepsHtml(positionSession_.exercise()->steps));
            showPositionSheet(true);
        }
        announceVerdict();
    });
}

std::vector<PositionAnswer> PracticeWindow::typedPositionAnswers() const
{
    std::vector<PositionAnswer> answers;
    for (const AnswerField& field : fields_)
        answers.push_back({field.key, field.edit->text().toStdString()});
    return answers;
}

// Before a check only what the exercise gives; after it, or asked for, the
// key's construction with the positions answered over it.
void PracticeWindow::showPositionSheet(bool withKey)
{
    const PositionExercise& exercise = *positionSession_.exercise();
    const reittora::SheetLayout sheet = reittora::layoutSheet(reittora::practiceArea(),
        withKey ? exercise.construction : givenConstruction(exercise), reittora::SheetPaper::A3,
        picture::sheetMeasure(sheetView_->font()),
        withKey ? answeredPositions(exercise, typedPositionAnswers()) : std::vector<reittora::SheetAnswer>{});
    // A check keeps the student's zoom; a new exercise starts from the whole sheet.
    if (withKey)
        sheetView_->redrawSheet(sheet);
    else
        sheetView_->setSheet(sheet);
}

// A position pointed at goes to the exercise's position field, written as a navigator writes it.
void PracticeWindow::takePointedPosition(const reittora::Position& position)
{
    if (!positionShown_)
        return;
    const auto field = std::find_if(fields_.begin(), fields_.end(), [this](const AnswerField& f) {
        const PositionSought* sought = positionSession_.exercise()->soughtKeyed(f.key);
        return sought && sought->kind == AnswerKind::Position;
    });
    if (field == fields_.end())
        return;
    const QString text = fromUtf8(reittora::positionText(position));
    field->edit->setText(text);
    field->hint->clear();
    announcement_->announce(QStringLiteral("Vastaukseen paikka ") + text);
}

// The method sets the tolerance and the kind of solution: a checked answer is judged again.
void PracticeWindow::methodChanged()
{
    if (checkedAnswers_ && ui)
        check();
}

void PracticeWindow::revealSolution()
{
    runReported(boxes_, [this] {
        if (positionShown_) {
            ui->solutionText->setHtml(stepsHtml(positionSession_.revealSolution()));
            showPositionSheet(true);
        } else {
            showSolution(session_.revealSolution());
        }
        showScore();
        announcement_->announce(QStringLiteral("Ratkaisu näytetty. ") + ui->scoreLabel->text());
    });
}

void PracticeWindow::showJudgement(const Judgement& judgement, const std::vector<Answer>& answers)
{
    for (const AnswerField& field : fields_) {
        const auto unreadable = std::find_if(judgement.verdicts.begin(), judgement.verdicts.end(),
            [&](const Verdict& v) { return v.quantity == field.quantity && v.kind == VerdictKind::Unreadable; });
        field.hint->setText(unreadable == judgement.verdicts.end() ? QString() : fromUtf8(answerHint(field.quantity)));
    }
    ui->verdictText->setPlainText(verdictLines(judgement));
    showScore();
    // No answer, or one that cannot be read: nothing of the solution shows.
    if (!judgement.answered() || judgement.unreadable()) {
        checkedAnswers_.reset();
        ui->pictureView->setDrawing(std::nullopt);
        ui->solutionText->clear();
        announceVerdict();
        return;
    }
    checkedAnswers_ = answers;
    const Exercise& exercise = *session_.exercise();
    if (const auto overlay = answerOverlay(exercise, answers))
        ui->pictureView->setDrawing(answerDrawing(*overlay, DecimalSeparator));
    else
        ui->pictureView->setDrawing(std::nullopt);
    showSolution(workedSolution(exercise, session_.method()));
    announceVerdict();
}

void PracticeWindow::showSolution(const std::vector<SolutionStep>& steps)
{
    ui->solutionText->setHtml(solutionHtml(steps));
}

// The score as shown and as a screen reader reads it.
void PracticeWindow::showScore()
{
    // Both kinds of exercise count in the one score.
    const QString score = fromUtf8(scoreText(session_.right() + positionSession_.right(),
        session_.checked() + positionSession_.checked()));
    ui->scoreLabel->setText(score);
    ui->scoreLabel->setAccessibleName(QStringLiteral("Pisteet: ") + score);
}

// A screen reader hears the verdict: as the new value of its field, and said out once.
void PracticeWindow::announceVerdict()
{
    QAccessibleValueChangeEvent changed(ui->verdictText, ui->verdictText->toPlainText());
    QAccessible::updateAccessibility(&changed);
    announcement_->announce(ui->verdictText->toPlainText());
}

// Enter checks wherever the focus is but on a button, which Enter presses;
// Escape closes.
void PracticeWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ui->checkButton->animateClick(); return;
    case Qt::Key_Escape: close(); return;
    default: MadeWhenShown::keyPressEvent(event);
    }
}

// Escape in an answer field closes the window too, rather than bringing back
// the field's empty text and losing what was typed.
bool PracticeWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // Enter in an answer field checks, taken in the field whatever the theme.
    if (isPlainEnter(*event)) {
        check();
        return true;
    }
    return MadeWhenShown::eventFilter(watched, event);
}
