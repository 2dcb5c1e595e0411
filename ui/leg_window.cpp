/*
 * Takes the typed values of a leg, has them solved along one of three roads and shows the result
 * as lines, a triangle and a leeway drawing. The radio buttons choose the road: roadChosen and
 * currentSourceChosen set what is shown and enabled, and solveFields reads the same state to
 * decide what to pass on. The deviation card is kept in the table, written by fillCard and read
 * back by typedCard for calculating and saving. Calculating, loading and saving run under handle,
 * which shows failures in a box. The controls exist only after makeControls.
 */
#include "leg_window.h"

#include "box_texts.h"
#include "deviation_card.h"
#include "enter_key.h"
#include "error_reporting.h"
#include "leg_calculation.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "leg_picture.h"
#include "leg_text.h"
#include "message_boxes.h"
#include "picture_file.h"
#include "screen_placement.h"
#include "ui_leg_window.h"
#include "utf8_text.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>

using reittora::LegQuantity;

namespace {

// The & marks the shortcut letter, which moves the focus to the label's buddy; roadChosen sets
// that buddy.
const QString HeadingLabel = QStringLiteral("S&PS");
const QString StartLabel = QStringLiteral("Oh&jattu suunta");
const QString CardFilter = QStringLiteral("Eksymätaulukko (*.txt *.csv);;Kaikki tiedostot (*)");
const QString OpenCaption = QStringLiteral("Lue eksymätaulukko");
const QString CardSaveCaption = QStringLiteral("Tallenna eksymätaulukko");
const QString CardSuggestedName = QStringLiteral("eksymataulukko.txt");
const QString UnreadableFile = QStringLiteral("Tiedostoa %1 ei voi lukea.");
// %1 is the path and %2 the reason, though the reason is read first. One arg call fills both, so a
// percent sign in the path is not taken for a place to fill.
const QString UnwritableFile = QStringLiteral("Eksymätaulukon tallennus epäonnistui (%2): %1");
const QString CardProblem = QStringLiteral("Eksymätaulukko: %1");
const QString EmptyCard = QStringLiteral("taulukossa ei ole yhtään eksymää");
const QString CardFileProblem = QStringLiteral("Eksymätaulukko %1: %2");

// The reverse starts from one of these, from the compass on.
constexpr LegQuantity StartHeadings[] = {LegQuantity::Ks, LegQuantity::Ms, LegQuantity::Ts};
// The card's rows as a card usually gives them, every ten degrees.
constexpr int CardRows = 36;
// 36 rows of 10 degrees run from 0 to 350, north not repeated as 360.
constexpr int CardStep = 10;
// The order is also that of the cells in a card's line: fillCard uses the column number as the
// index into the split line.
enum CardColumn { CompassColumn, DeviationColumn, MagneticColumn };

QString spokenLegName(LegQuantity quantity)
{
    const reittora::LegQuantityInfo& info = reittora::legQuantityInfo(quantity);
    return fromUtf8(info.abbreviation) + ", " + fromUtf8(info.meaning);
}

QString cellText(const QTableWidget& table, int row, int column)
{
    // A cell nobody has filled has no item at all; it reads the same as an empty one.
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text().trimmed() : QString();
}

void setCellText(QTableWidget& table, int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = table.item(row, column)) {
        item->setText(text);
        return;
    }
    // The table takes ownership of the new item.
    table.setItem(row, column, new QTableWidgetItem(text));
}

} // namespace

// The boxes are held by reference and must outlive the window. The file query starts as the real
// file dialogs and can be replaced through setCardFileQuery.
LegWindow::LegWindow(MessageBoxes& boxes, QWidget* parent)
    : MadeWhenShown(parent)
    , boxes_(boxes)
    , cardFileQuery_([this](CardFile purpose) { return askCardFile(purpose); })
{
}

LegWindow::~LegWindow() = default;

void LegWindow::makeControls()
{
    ui = std::make_unique<Ui::LegWindow>();
    ui->setupUi(this);

    // These pairs serve both solveFields and the screen reader names, so a field left out here
    // would not reach the solver. The heading field is missing on purpose: its quantity changes
    // with the road and the chosen start.
    legFields_ = {
        {ui->nvsEdit, LegQuantity::Nvs},
        {ui->distanceEdit, LegQuantity::Distance},
        {ui->elapsedEdit, LegQuantity::Elapsed},
        {ui->departureEdit, LegQuantity::Departure},
        {ui->vsEdit, LegQuantity::Vs},
        {ui->vnEdit, LegQuantity::Vn},
        {ui->leewayEdit, LegQuantity::Leeway},
        {ui->windEdit, LegQuantity::Wind},
        {ui->variationEdit, LegQuantity::Variation},
        {ui->deviationEdit, LegQuantity::Deviation},
    };
    // Nvs and Elapsed are in both lists with different fields. A calculation reads only one list,
    // so neither text overwrites the other.
    currentFields_ = {
        {ui->svsEdit, LegQuantity::Svs},
        {ui->nvsFoundEdit, LegQuantity::Nvs},
        {ui->spsEdit, LegQuantity::Sps},
        {ui->npsEdit, LegQuantity::Nps},
        {ui->offsetDirectionEdit, LegQuantity::OffsetDirection},
        {ui->offsetDistanceEdit, LegQuantity::OffsetDistance},
        {ui->fixElapsedEdit, LegQuantity::Elapsed},
        {ui->lastFixEdit, LegQuantity::LastFixTime},
        {ui->fixTimeEdit, LegQuantity::FixTime},
    };
    // Filled in the order of StartHeadings, because startChosen and solveFields use the combo's
    // index as an index into that array.
    for (const LegQuantity start : StartHeadings) {
        const reittora::LegQuantityInfo& info = reittora::legQuantityInfo(start);
        ui->startCombo->addItem(fromUtf8(info.abbreviation));
        ui->startCombo->setItemData(ui->startCombo->count() - 1, fromUtf8(info.meaning), Qt::ToolTipRole);
    }

    ui->cardTable->setRowCount(CardRows);
    ui->cardTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->cardTable->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    for (int row = 0; row < CardRows; ++row)
        setCellText(*ui->cardTable, row, CompassColumn, QString::number(row * CardStep));
    ui->variationEdit->setPlaceholderText(QStringLiteral("8E tai 8W"));
    ui->deviationEdit->setPlaceholderText(QStringLiteral("2E tai 2W"));
    for (QLineEdit* clock : {ui->departureEdit, ui->lastFixEdit, ui->fixTimeEdit})
        clock->setPlaceholderText(QStringLiteral("9.30"));
    for (QLineEdit* duration : {ui->elapsedEdit, ui->fixElapsedEdit})
        duration->setPlaceholderText(QStringLiteral("1 h 30 min"));
    nameForScreenReaders();
    // Enter in a field or on a choice calculates, taken there whatever the theme.
    for (QLineEdit* field : findChildren<QLineEdit*>())
        field->installEventFilter(this);
    for (QRadioButton* choice : findChildren<QRadioButton*>())
        choice->installEventFilter(this);
    ui->startCombo->installEventFilter(this);

    // Changing the road toggles two buttons, one off and one on, so roadChosen runs twice for a
    // change and has to bear that.
    for (QRadioButton* road : {ui->planRadio, ui->reverseRadio, ui->currentRadio})
        connect(road, &QRadioButton::toggled, this, &LegWindow::roadChosen);
    connect(ui->startCombo, &QComboBox::currentIndexChanged, this, &LegWindow::startChosen);
    // One button of the pair is enough: it toggles both when chosen and when left.
    connect(ui->vectorsRadio, &QRadioButton::toggled, this, &LegWindow::currentSourceChosen);
    connect(ui->calculateButton, &QPushButton::clicked, this, &LegWindow::calculateClicked);
    connect(ui->closeButton, &QPushButton::clicked, this, &LegWindow::close);
    connect(ui->loadButton, &QPushButton::clicked, this, &LegWindow::loadCardClicked);
    connect(ui->saveButton, &QPushButton::clicked, this, &LegWindow::saveCardClicked);

    // The reverse's heading row is the wider; the window keeps its width as the road changes.
    ui->reverseRadio->setChecked(true);
    // Called directly too, as toggled is not emitted when the button was already checked.
    roadChosen();
    ui->courseGroup->setMinimumWidth(ui->courseGroup->sizeHint().width());
    ui->planRadio->setChecked(true);
    roadChosen();
    currentSourceChosen();
    clearResult();
    // After the move into the scroll area, which takes the focus from its widget.
    scrollWithinScreen(*this);
    ui->planRadio->setFocus();
    centreOnScreen(*this);
}

// Watches the fields, radio buttons and start combo that were there in makeControls. The table's
// cell editors are created later, when a cell is edited, so Enter in them is not taken here.
bool LegWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A GTK theme presses a radio button with Enter; here Enter calculates.
    if (isPlainEnter(*event)) {
        calculateClicked();
        // The key ends here; passed on, it could also press the default button and calculate
        // again.
        return true;
    }
    return MadeWhenShown::eventFilter(watched, event);
}

void LegWindow::nameForScreenReaders()
{
    for (const auto& [field, quantity] : legFields_)
        field->setAccessibleName(spokenLegName(quantity));
    for (const auto& [field, quantity] : currentFields_)
        field->setAccessibleName(spokenLegName(quantity));
    // The label's text without its shortcut mark: "Oh&jattu suunta" becomes "Ohjattu suunta". The
    // heading field gets its name in startChosen instead, since that one varies.
    ui->startCombo->setAccessibleName(StartLabel.split('&').join(QString()));
    ui->cardTable->setAccessibleName(spokenLegName(LegQuantity::Deviation) + ", eksymätaulukko");
    ui->resultList->setAccessibleName(ui->resultLabel->text());
    ui->solutionList->setAccessibleName(ui->solutionLabel->text());
}

void LegWindow::showInFront()
{
    ::showInFront(*this);
}

void LegWindow::takeCard(const reittora::DeviationCard& card)
{
    // Shown before it is filled: fillCard writes to the table, which does not exist until
    // makeControls has run.
    showInFront();
    fillCard(card);
}

void LegWindow::setCardFileQuery(CardFileQuery query)
{
    // The query must be callable, as the load and save buttons call it without a check. It returns
    // an empty path when the user chooses no file.
    cardFileQuery_ = std::move(query);
}

void LegWindow::roadChosen()
{
    const bool reverse = ui->reverseRadio->isChecked();
    // The plan's course to make good and the reverse's heading steered share
    // the field but not the value: each road gets back its own.
    const reittora::LegRoad headingRoad = reverse ? reittora::LegRoad::Reverse : reittora::LegRoad::Plan;
    // Say the plan has 100 typed and the user goes to the reverse: the field gets the reverse's
    // own text and 100 waits in otherHeading_ until the plan is chosen again. The second call for
    // the same change finds the roads equal and swaps nothing. The current page has no part in
    // this, so a visit there leaves the text and headingRoad_ as they were.
    if (!ui->currentRadio->isChecked() && headingRoad != headingRoad_) {
        const QString shown = ui->headingEdit->text();
        ui->headingEdit->setText(otherHeading_);
        otherHeading_ = shown;
        headingRoad_ = headingRoad;
    }
    ui->pages->setCurrentWidget(ui->currentRadio->isChecked() ? ui->currentPage : ui->legPage);
    ui->startCombo->setVisible(reverse);
    ui->headingLabel->setText(reverse ? StartLabel : HeadingLabel);
    // Moves the label's shortcut to the control beside it that comes first: the combo for the
    // reverse, otherwise the field. The cast gives both branches one pointer type.
    ui->headingLabel->setBuddy(reverse ? static_cast<QWidget*>(ui->startCombo) : ui->headingEdit);
    // Hiding the row does not disable the field, so solveFields leaves it out by name on the plan.
    ui->courseForm->setRowVisible(ui->elapsedEdit, reverse);
    startChosen();
    // The results shown belong to the road that was left.
    clearResult();
}

void LegWindow::startChosen()
{
    const LegQuantity heading
        = ui->reverseRadio->isChecked() ? StartHeadings[ui->startCombo->currentIndex()] : LegQuantity::Sps;
    // The same field holds a different quantity by road and start, so its spoken name has to
    // follow both.
    ui->headingEdit->setAccessibleName(spokenLegName(heading));
}

void LegWindow::currentSourceChosen()
{
    const bool vectors = ui->vectorsRadio->isChecked();
    // Disabling a group disables the fields in it, and solveFields skips disabled fields. This is
    // what keeps the values of the unchosen source out of the calculation, though their text
    // stays.
    ui->vectorsGroup->setEnabled(vectors);
    ui->fixGroup->setEnabled(!vectors);
}

// Passes the texts on as typed, empty ones too; reading them is left to solveLegFields. Throws
// when the fields or the card cannot be used, so it is called under handle.
reittora::LegResult LegWindow::solveFields() const
{
    std::map<LegQuantity, std::string> texts;
    if (ui->currentRadio->isChecked()) {
        for (const auto& [field, quantity] : currentFields_) {
            if (field->isEnabled())
                texts[quantity] = field->text().toStdString();
        }
        // The card is not read on this road, so a mistake in the table cannot stop it.
        return reittora::solveLegFields(reittora::LegRoad::CurrentFound, texts, std::nullopt);
    }
    const bool reverse = ui->reverseRadio->isChecked();
    // The heading goes under the quantity it stands for on this road. None of these is in
    // legFields_, so the loop below does not overwrite it.
    texts[reverse ? StartHeadings[ui->startCombo->currentIndex()] : LegQuantity::Sps]
        = ui->headingEdit->text().toStdString();
    for (const auto& [field, quantity] : legFields_) {
        if (field->isEnabled() && (field != ui->elapsedEdit || reverse))
            texts[quantity] = field->text().toStdString();
    }
    return reittora::solveLegFields(reverse ? reittora::LegRoad::Reverse : reittora::LegRoad::Plan, texts, typedCard());
}

// The table's rows as typed, nothing when no deviation is typed. A row with
// only its compass heading is blank, so that the rows keep their numbers in
// the messages.
std::optional<reittora::DeviationCard> LegWindow::typedCard() const
{
    std::vector<reittora::CardRow> rows;
    bool typed = false;
    for (int row = 0; row < ui->cardTable->rowCount(); ++row) {
        const QString deviation = cellText(*ui->cardTable, row, DeviationColumn);
        const QString magnetic = cellText(*ui->cardTable, row, MagneticColumn);
        // With only 30 in the compass column the row counts as blank; with a deviation or a
        // magnetic heading beside it, the 30 is read as well.
        const QString compass
            = deviation.isEmpty() && magnetic.isEmpty() ? QString() : cellText(*ui->cardTable, row, CompassColumn);
        // Blank rows are added too: row 5 of the table must be row 5 of the list for an error to
        // name the right one.
        rows.push_back({compass.toStdString(), deviation.toStdString(), magnetic.toStdString()});
        typed = typed || !compass.isEmpty();
    }
    if (!typed)
        return std::nullopt;
    try {
        return reittora::DeviationCard::fromRows(rows);
    } catch (const reittora::CardError& error) {
        // Same failure, with words in front that tell the user it is in the card and not in the
        // leg's fields.
        throw reittora::CardError(CardProblem.arg(QString::fromUtf8(error.what())).toStdString());
    }
}

// The card as its file writes it, one row a heading.
void LegWindow::fillCard(const reittora::DeviationCard& card)
{
    QStringList rows;
    for (const QString& line : fromUtf8(card.text()).split('\n', Qt::SkipEmptyParts)) {
        // Keeps the data lines alone: no # comments, exactly two semicolons and a digit first,
        // which drops a heading line. Empty parts were skipped in the split, so at(0) has a
        // character to look at.
        if (!line.startsWith('#') && line.count(';') == 2 && line.at(0).isDigit())
            rows << line;
    }
    ui->cardTable->clearContents();
    // Never fewer than 36 rows: a card of 10 leaves 26 empty ones to type in, a card of 72 makes
    // the table longer.
    ui->cardTable->setRowCount(std::max<int>(int(rows.size()), CardRows));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList cells = rows[row].split(';');
        // Two semicolons always split into three cells, even when some are empty, so each column
        // has its cell.
        for (int column = CompassColumn; column <= MagneticColumn; ++column)
            setCellText(*ui->cardTable, row, column, cells[column]);
    }
}

void LegWindow::calculateClicked()
{
    // Cleared first, so that a failed calculation does not leave the previous results on screen
    // beside its error.
    clearResult();
    handle([this] { showResult(solveFields()); });
}

// Adds to the lists without emptying them, and may return before touching the leeway view; both
// rely on calculateClicked having called clearResult.
void LegWindow::showResult(const reittora::LegResult& result)
{
    for (const reittora::LegValue& value : result.values)
        ui->resultList->addItem(fromUtf8(reittora::resultLine(value)));
    for (const std::string& line : reittora::solutionLines(result, reittora::NoBreakSpace))
        ui->solutionList->addItem(fromUtf8(line));

    ui->triangleView->setTriangle(reittora::legPicture(result));

    // The leeway as the chain applied it, drawn when the wind gave one.
    const auto heading = result.valueOf(LegQuantity::Ts);
    const auto waterCourse = result.valueOf(LegQuantity::Svs);
    // The step is searched for because the drawing needs the correction that was applied, not the
    // text in the leeway field.
    const auto leeway = std::find_if(result.steps.begin(), result.steps.end(), [](const reittora::LegStep& step) {
        return step.kind == reittora::StepKind::Correction && step.quantity == LegQuantity::Leeway;
    });
    const QString wind = ui->windEdit->text().trimmed();
    // Without one of these there is nothing to draw, and the view keeps the note it got from
    // clearResult.
    if (!heading || !waterCourse || leeway == result.steps.end() || wind.isEmpty())
        return;
    // The wind is read again from its field. The label shows the leeway without its sign; the
    // drawing gets the side from the two courses.
    ui->leewayView->setMark(LeewayMark{*heading, *waterCourse,
        reittora::readLegValue(LegQuantity::Wind, wind.toStdString()),
        fromUtf8(reittora::legQuantityInfo(LegQuantity::Ts).abbreviation),
        fromUtf8(reittora::legQuantityInfo(LegQuantity::Svs).abbreviation),
        fromUtf8(reittora::resultLine({LegQuantity::Leeway, std::fabs(leeway->value)}))});
}

void LegWindow::clearResult()
{
    ui->resultList->clear();
    ui->solutionList->clear();
    ui->triangleView->setTriangle(std::nullopt);
    ui->leewayView->setMark(std::nullopt);
}

void LegWindow::loadCardClicked()
{
    // An empty path means the user cancelled, which is no error.
    const QString path = cardFileQuery_(CardFile::Open);
    if (path.isEmpty())
        return;
    handle([&] {
        QFile file(path);
        const QString shownPath = QDir::toNativeSeparators(path);
        // Thrown outside the inner try, so this message, which already names the file, is not
        // wrapped in a second one.
        if (!file.open(QIODevice::ReadOnly))
            throw reittora::CardError(UnreadableFile.arg(shownPath).toStdString());
        const QByteArray text = file.readAll();
        try {
            // The parsing is finished before fillCard clears the table, so a file that fails to
            // parse leaves the typed card in place.
            fillCard(reittora::DeviationCard::parse(std::string_view(text.constData(), size_t(text.size()))));
        } catch (const reittora::CardError& error) {
            throw reittora::CardError(
                CardFileProblem.arg(QFileInfo(path).fileName(), QString::fromUtf8(error.what())).toStdString());
        }
        // Reached only after a successful load, so a failed file does not become the next
        // suggestion.
        lastCardPath_ = path;
    });
}

void LegWindow::saveCardClicked()
{
    handle([&] {
        // The card is read before the path is asked for: an empty or faulty table is reported
        // without making the user choose a file first.
        const std::optional<reittora::DeviationCard> card = typedCard();
        if (!card)
            throw reittora::CardError(CardProblem.arg(EmptyCard).toStdString());
        const QString path = cardFileQuery_(CardFile::Save);
        if (path.isEmpty())
            return;
        picture::WriteFailure failure{};
        if (!picture::writeWholeFile(path, QByteArray::fromStdString(card->text()), &failure)) {
            throw reittora::CardError(
                UnwritableFile.arg(QDir::toNativeSeparators(path), picture::failureReason(failure)).toStdString());
        }
        lastCardPath_ = path;
    });
}

// The leg's own failures are shown in their words, as the solver's are; any
// other failure is the program's, reported as such.
bool LegWindow::handle(const std::function<void()>& handler)
{
    // Filled by the inner catches, which keep these three kinds from reaching runReported and its
    // own box. The text is copied, as the exception is gone by the time the box is shown.
    std::optional<std::string> failure;
    const bool done = runReported(boxes_, [&] {
        try {
            handler();
        } catch (const reittora::LegInputError& error) {
            failure = error.what();
        } catch (const reittora::LegError& error) {
            failure = error.what();
        } catch (const reittora::CardError& error) {
            failure = error.what();
        }
    });
    if (failure)
        boxes_.showError(QString::fromStdString(reittora::errorBoxText(std::string_view(*failure))));
    // A caught leg or card failure still counts as done for runReported, so both have to be
    // checked.
    return done && !failure;
}

QString LegWindow::askCardFile(CardFile purpose)
{
    // Starts from the file last loaded or saved, otherwise from the suggested name in the
    // documents folder; opening and saving share the memory.
    const QString suggestion = !lastCardPath_.isEmpty()
        ? lastCardPath_
        : QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(CardSuggestedName);
    if (purpose == CardFile::Open)
        return QFileDialog::getOpenFileName(this, OpenCaption, suggestion, CardFilter);
    return QFileDialog::getSaveFileName(this, CardSaveCaption, suggestion, CardFilter);
}
