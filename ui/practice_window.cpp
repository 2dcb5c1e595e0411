#include "practice_window.h"

#include "answer_drawing.h"
#include "answer_fields.h"
#include "answer_overlay.h"
#include "error_reporting.h"
#include "exercise_choices.h"
#include "mask_edit.h"
#include "masked_field.h"
#include "screen_placement.h"
#include "ui_practice_window.h"
#include "utf8_text.h"
#include "worked_solution.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>

using reittora::LegQuantity;
using namespace reittora::exercises;

namespace {

// The types' check boxes in one row.
constexpr int TypeColumns = 6;
// Room in an answer field beyond its mask's characters.
constexpr int FieldSpareCharacters = 3;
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

QString verdictLines(const Judgement& judgement)
{
    QStringList lines;
    for (const Verdict& verdict : judgement.verdicts) {
        lines << fromUtf8(verdict.text);
        for (const RecognisedMistake& mistake : verdict.mistakes)
            lines << QStringLiteral("  – ") + fromUtf8(mistake.explanation);
    }
    return lines.join(QLatin1Char('\n'));
}

// The steps as a numbered list: the words, then a formula with its values.
QString solutionHtml(const std::vector<SolutionStep>& steps)
{
    QString html = QStringLiteral("<ol>");
    for (const SolutionStep& step : steps) {
        html += QStringLiteral("<li>") + fromUtf8(step.text).toHtmlEscaped();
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

} // namespace

PracticeWindow::PracticeWindow(MessageBoxes& boxes, std::uint64_t seed, QWidget* parent)
    : MadeWhenShown(parent, Qt::Window)
    , boxes_(boxes)
    , session_(seed)
{
}

PracticeWindow::~PracticeWindow() = default;

void PracticeWindow::makeControls()
{
    ui = std::make_unique<Ui::PracticeWindow>();
    ui->setupUi(this);
    makeChoices();
    connect(ui->checkButton, &QPushButton::clicked, this, &PracticeWindow::check);
    connect(ui->newButton, &QPushButton::clicked, this, &PracticeWindow::newExercise);
    connect(ui->methodBox, &QComboBox::currentIndexChanged, this, &PracticeWindow::methodChanged);
    newExercise();
    centreOnScreen(*this);
}

void PracticeWindow::makeChoices()
{
    exercise_choices::fillLevels(*ui->levelBox, Level::Helppo);
    exercise_choices::fillMethods(*ui->methodBox);
    typeBoxes_ = exercise_choices::makeTypeBoxes(*ui->typesGroup, *ui->typesLayout, TypeColumns);
}

// The level and types of the next exercise; the method of the next check.
void PracticeWindow::takeChoices()
{
    session_.setLevel(exercise_choices::chosenLevel(*ui->levelBox));
    session_.setMethod(exercise_choices::chosenMethod(*ui->methodBox));
    session_.setTypes(exercise_choices::chosenTypes(typeBoxes_));
}

void PracticeWindow::showInFront()
{
    ::showInFront(*this);
}

void PracticeWindow::newExercise()
{
    runReported(boxes_, [this] {
        takeChoices();
        session_.newExercise();
        showExercise();
    });
}

void PracticeWindow::showExercise()
{
    const Exercise& exercise = *session_.exercise();
    QString text = fromUtf8(exercise.text);
    if (exercise.card) {
        QStringList entries;
        for (const auto& entry : exercise.card->entries())
            entries << fromUtf8(cardEntryText(entry));
        text += QStringLiteral("\n\nEksymätaulukko (KS eks): ") + entries.join(QStringLiteral(", "));
    }
    ui->exerciseGroup->setTitle(QStringLiteral("Tehtävä: ") + fromUtf8(typeTitle(exercise.type)));
    ui->exerciseText->setText(text);
    checkedAnswers_.reset();
    ui->verdictText->clear();
    ui->solutionText->clear();
    ui->pictureView->setDrawing(std::nullopt);
    ui->scoreLabel->setText(fromUtf8(session_.scoreText()));
    makeAnswerFields();
    if (!fields_.empty())
        fields_.front().edit->setFocus(Qt::TabFocusReason);
}

// One masked field for each value the exercise seeks, in the order a solution finds them.
void PracticeWindow::makeAnswerFields()
{
    clearAnswerFields();
    for (const ExerciseValue& value : session_.exercise()->sought) {
        AnswerField field{value.quantity, std::make_unique<reittora::MaskedField>(answerMask(value.quantity)), nullptr};
        auto* row = new QWidget(ui->answerGroup);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        field.edit = new MaskEdit(row);
        field.edit->setModel(field.model.get());
        field.edit->installEventFilter(this);
        field.edit->setFixedWidth(field.edit->fontMetrics().horizontalAdvance(QLatin1Char('0'))
                * (field.model->length() + FieldSpareCharacters)
            + field.edit->textMargins().left() + field.edit->textMargins().right());
        field.edit->setAccessibleName(fromUtf8(valueName(value)));
        field.edit->setAccessibleDescription(fromUtf8(reittora::legQuantityInfo(value.quantity).meaning));
        rowLayout->addWidget(field.edit);
        rowLayout->addWidget(new QLabel(fromUtf8(answerUnit(value.quantity)), row));
        rowLayout->addStretch();
        auto* label = new QLabel(fieldLabel(value), ui->answerGroup);
        label->setBuddy(field.edit);
        ui->answerForm->addRow(label, row);
        fields_.push_back(std::move(field));
    }
    orderTabs();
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
    order.push_back(ui->exerciseText);
    for (const AnswerField& field : fields_)
        order.push_back(field.edit);
    order.insert(order.end(), {ui->checkButton, ui->newButton, ui->verdictText, ui->solutionText});
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

std::vector<Answer> PracticeWindow::typedAnswers() const
{
    std::vector<Answer> answers;
    for (const AnswerField& field : fields_)
        answers.push_back({field.quantity, answerFromField(field.model->displayText())});
    return answers;
}

void PracticeWindow::check()
{
    runReported(boxes_, [this] {
        session_.setMethod(exercise_choices::chosenMethod(*ui->methodBox));
        const std::vector<Answer> answers = typedAnswers();
        const Judgement judgement = session_.check(answers);
        showJudgement(judgement, answers);
    });
}

// The method sets the tolerance and the kind of solution: a checked answer is judged again.
void PracticeWindow::methodChanged()
{
    if (checkedAnswers_ && ui)
        check();
}

void PracticeWindow::showJudgement(const Judgement& judgement, const std::vector<Answer>& answers)
{
    checkedAnswers_ = answers;
    ui->verdictText->setPlainText(verdictLines(judgement));
    ui->scoreLabel->setText(fromUtf8(session_.scoreText()));
    const Exercise& exercise = *session_.exercise();
    if (const auto overlay = answerOverlay(exercise, answers))
        ui->pictureView->setDrawing(answerDrawing(*overlay, DecimalSeparator));
    else
        ui->pictureView->setDrawing(std::nullopt);
    showSolution();
    announceVerdict();
}

void PracticeWindow::showSolution()
{
    ui->solutionText->setHtml(solutionHtml(workedSolution(*session_.exercise(), session_.method())));
}

// A screen reader hears the verdict as the new value of its field.
void PracticeWindow::announceVerdict()
{
    QAccessibleValueChangeEvent changed(ui->verdictText, ui->verdictText->toPlainText());
    QAccessible::updateAccessibility(&changed);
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
    return MadeWhenShown::eventFilter(watched, event);
}
