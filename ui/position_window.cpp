#include "position_window.h"

#include "bearing_correction.h"
#include "box_texts.h"
#include "error_reporting.h"
#include "fix.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "line_of_position.h"
#include "message_boxes.h"
#include "position_text.h"
#include "practice_area.h"
#include "screen_placement.h"
#include "sheet_painter.h"
#include "sheet_view.h"
#include "worked_step_text.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QStandardPaths>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

using reittora::BearingCompass;

namespace {

const QString Title = QStringLiteral("Paikka");
const QString SaveCaption = QStringLiteral("Tallenna kartta");
const QString SuggestedName = QStringLiteral("paikka.pdf");
const QString SaveFailedMessage = QStringLiteral("Kuvan tallennus epäonnistui: %1");
const QString PrintFailedMessage = QStringLiteral("Tulostus epäonnistui.");
const QString WorkedStepsHeading = QStringLiteral("Ratkaisu:");

// In the order of the compass choice's items.
constexpr std::array<BearingCompass, 3> Compasses
    = {BearingCompass::True, BearingCompass::HandBearing, BearingCompass::Steering};
const std::array<QString, 3> CompassNames = {QStringLiteral("Tosisuuntimat (kartalta)"),
    QStringLiteral("Käsisuuntimakompassi"), QStringLiteral("Ohjauskompassi")};

std::string text(const QLineEdit& field)
{
    return field.text().trimmed().toStdString();
}

// A typed value read by its quantity's rules; the message names the field as the window does.
double fieldValue(reittora::LegQuantity quantity, const QLineEdit& field, const std::string& name)
{
    const std::string typed = text(field);
    if (typed.empty())
        throw reittora::PositionError(name + " puuttuu");
    try {
        return reittora::readLegValue(quantity, typed);
    } catch (const reittora::LegInputError& error) {
        throw reittora::PositionError(error.messageNaming(name));
    }
}

// An object of the practice area by its name, or a typed position.
reittora::Position objectPosition(const std::string& typed)
{
    if (const reittora::AreaMark* mark = reittora::practiceArea().markNamed(typed))
        return mark->position;
    return reittora::readPosition(typed);
}

reittora::SheetLayout sheetFor(const reittora::SheetConstruction& construction, const QFont& font)
{
    return reittora::layoutSheet(
        reittora::practiceArea(), construction, reittora::SheetPaper::A3, picture::sheetMeasure(font));
}

// A name without a suffix of the sheet's formats gets the one of the chosen filter.
QString withSheetSuffix(const QString& name, const QString& filter)
{
    const QString lower = name.toLower();
    for (const QString& suffix : {QStringLiteral(".svg"), QStringLiteral(".png"), QStringLiteral(".pdf")}) {
        if (lower.endsWith(suffix))
            return name;
    }
    if (filter == PositionWindow::SvgFilter)
        return name + QStringLiteral(".svg");
    if (filter == PositionWindow::PngFilter)
        return name + QStringLiteral(".png");
    return name + QStringLiteral(".pdf");
}

QLabel* labelFor(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

PositionWindow::PositionWindow(MessageBoxes& boxes, QWidget* parent)
    : MadeWhenShown(parent, Qt::Window)
    , boxes_(boxes)
    , saveNameQuery_([this](QString& filter) { return askSaveName(filter); })
    , printQuery_([this](QPrinter& printer) { return askPrinter(printer); })
{
    setObjectName(QStringLiteral("PositionWindow"));
}

PositionWindow::~PositionWindow() = default;

// The controls are made in the order the Tab key visits them.
void PositionWindow::makeControls()
{
    setWindowTitle(Title);
    auto* observations = new QGroupBox(QStringLiteral("Ristisuuntima: havainnot"));
    auto* grid = new QGridLayout(observations);
    grid->addWidget(new QLabel(QStringLiteral("Kohde (nimi tai paikka)")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Suuntima")), 0, 2);
    QStringList names;
    for (const reittora::AreaMark& mark : reittora::practiceArea().marks)
        names << QString::fromStdString(mark.name);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const QString number = QString::number(i + 1);
        ObservationRow& row = rows_[i];
        row.object = new QComboBox;
        row.object->setEditable(true);
        row.object->addItems(names);
        row.object->setCurrentIndex(-1);
        row.object->setInsertPolicy(QComboBox::NoInsert);
        row.object->setMinimumContentsLength(18);
        row.object->setAccessibleName(QStringLiteral("Kohde %1").arg(number));
        row.object->lineEdit()->setPlaceholderText(
            i < 2 ? QStringLiteral("esim. 60°05,0'N 024°30,0'E") : QStringLiteral("(ei käytössä)"));
        row.bearing = new QLineEdit;
        row.bearing->setMaximumWidth(80);
        row.bearing->setAccessibleName(QStringLiteral("Suuntima %1").arg(number));
        grid->addWidget(labelFor(QStringLiteral("&%1.").arg(number), row.object), static_cast<int>(i) + 1, 0);
        grid->addWidget(row.object, static_cast<int>(i) + 1, 1);
        grid->addWidget(row.bearing, static_cast<int>(i) + 1, 2);
    }

    auto* compassBox = new QGroupBox(QStringLiteral("Kompassi"));
    auto* compassForm = new QFormLayout(compassBox);
    compass_ = new QComboBox;
    for (const QString& name : CompassNames)
        compass_->addItem(name);
    compass_->setAccessibleName(QStringLiteral("Kompassi"));
    heading_ = new QLineEdit;
    heading_->setAccessibleName(QStringLiteral("KS"));
    heading_->setToolTip(QStringLiteral("Veneen kompassisuunta suuntimia otettaessa: eksymä luetaan sen mukaan"));
    deviation_ = new QLineEdit;
    deviation_->setAccessibleName(QStringLiteral("Eksymä"));
    deviation_->setPlaceholderText(QStringLiteral("esim. 2E tai 3W"));
    variation_ = new QLineEdit;
    variation_->setAccessibleName(QStringLiteral("Eranto"));
    variation_->setPlaceholderText(QStringLiteral("esim. 7E"));
    compassForm->addRow(labelFor(QStringLiteral("&Kompassi"), compass_), compass_);
    compassForm->addRow(labelFor(QStringLiteral("K&S"), heading_), heading_);
    compassForm->addRow(labelFor(QStringLiteral("&Eksymä"), deviation_), deviation_);
    compassForm->addRow(labelFor(QStringLiteral("E&ranto"), variation_), variation_);

    calculateButton_ = new QPushButton(QStringLiteral("&Laske"));
    calculateButton_->setDefault(true);
    answer_ = new QPlainTextEdit;
    answer_->setReadOnly(true);
    answer_->setAccessibleName(QStringLiteral("Tulos ja ratkaisu"));
    answer_->setTabChangesFocus(true);

    auto* panel = new QVBoxLayout;
    panel->addWidget(observations);
    panel->addWidget(compassBox);
    panel->addWidget(calculateButton_, 0, Qt::AlignRight);
    panel->addWidget(labelFor(QStringLiteral("T&ulos"), answer_));
    panel->addWidget(answer_, 1);

    view_ = new SheetView;
    view_->setAccessibleName(QStringLiteral("Harjoituskartta"));
    view_->setAccessibleDescription(QStringLiteral("Zoomaus Ctrl++ ja Ctrl+-, siirto nuolinäppäimillä tai vetämällä"));
    auto* zoomIn = new QToolButton;
    zoomIn->setText(QStringLiteral("+"));
    zoomIn->setAccessibleName(QStringLiteral("Suurenna"));
    zoomIn->setToolTip(QStringLiteral("Suurenna (Ctrl++)"));
    auto* zoomOut = new QToolButton;
    zoomOut->setText(QStringLiteral("−"));
    zoomOut->setAccessibleName(QStringLiteral("Pienennä"));
    zoomOut->setToolTip(QStringLiteral("Pienennä (Ctrl+-)"));
    copyButton_ = new QPushButton(QStringLiteral("Ko&pioi"));
    saveButton_ = new QPushButton(QStringLiteral("Tallenna ku&va…"));
    printButton_ = new QPushButton(QStringLiteral("&Tulosta…"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(zoomIn);
    buttons->addWidget(zoomOut);
    buttons->addStretch();
    buttons->addWidget(copyButton_);
    buttons->addWidget(saveButton_);
    buttons->addWidget(printButton_);
    auto* sheetSide = new QVBoxLayout;
    sheetSide->addWidget(labelFor(QStringLiteral("&Harjoituskartta"), view_));
    sheetSide->addWidget(view_, 1);
    sheetSide->addLayout(buttons);

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(panel);
    whole->addLayout(sheetSide, 1);
    resize(1000, 640);

    connect(compass_, &QComboBox::currentIndexChanged, this, &PositionWindow::compassChosen);
    connect(calculateButton_, &QPushButton::clicked, this, &PositionWindow::calculateClicked);
    for (const ObservationRow& row : rows_)
        connect(row.bearing, &QLineEdit::returnPressed, calculateButton_, &QPushButton::click);
    connect(zoomIn, &QToolButton::clicked, view_, &SheetView::zoomIn);
    connect(zoomOut, &QToolButton::clicked, view_, &SheetView::zoomOut);
    connect(copyButton_, &QPushButton::clicked, this, &PositionWindow::copyPicture);
    connect(saveButton_, &QPushButton::clicked, this, &PositionWindow::saveClicked);
    connect(printButton_, &QPushButton::clicked, this, &PositionWindow::printClicked);
    const auto shortcut = [this](const QKeySequence& keys, const std::function<void()>& action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    shortcut(QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { view_->zoomIn(); });
    shortcut(QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { view_->fitToView(); });
    shortcut(QKeySequence::Save, [this] { saveButton_->animateClick(); });
    shortcut(QKeySequence::Print, [this] { printButton_->animateClick(); });

    compassChosen();
    view_->setSheet(sheetFor({}, view_->font()));
}

void PositionWindow::compassChosen()
{
    const BearingCompass chosen = Compasses[static_cast<std::size_t>(std::max(compass_->currentIndex(), 0))];
    heading_->setEnabled(chosen == BearingCompass::Steering);
    deviation_->setEnabled(chosen == BearingCompass::Steering);
    variation_->setEnabled(chosen != BearingCompass::True);
}

// The position library's refusals are the user's to read, worded in Finnish;
// any other failure is the error box's unexpected one.
void PositionWindow::calculateClicked()
{
    const auto refuse = [this](const std::exception& error) {
        boxes_.showError(QString::fromStdString(reittora::errorBoxText(std::string_view(error.what()))));
    };
    runReported(boxes_, [this, &refuse] {
        try {
            calculate();
        } catch (const reittora::PositionError& error) {
            refuse(error);
        } catch (const reittora::FixError& error) {
            refuse(error);
        }
    });
    comeBack();
}

// The same road as the command line's ristisuuntima: each bearing corrected
// to true, a line through its object, the lines crossed.
void PositionWindow::calculate()
{
    reittora::CompassSetting setting;
    setting.compass = Compasses[static_cast<std::size_t>(std::max(compass_->currentIndex(), 0))];
    if (setting.compass != BearingCompass::True)
        setting.variation = fieldValue(reittora::LegQuantity::Variation, *variation_, "Eranto");
    if (setting.compass == BearingCompass::Steering) {
        setting.heading = fieldValue(reittora::LegQuantity::Ks, *heading_, "KS");
        setting.deviation = fieldValue(reittora::LegQuantity::Deviation, *deviation_, "Eksymä");
    }

    std::vector<reittora::LineOfPosition> lines;
    std::vector<reittora::WorkedStep> steps;
    reittora::SheetConstruction construction;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        const std::string object = rows_[i].object->currentText().trimmed().toStdString();
        const bool bearingTyped = !text(*rows_[i].bearing).empty();
        if (object.empty() && !bearingTyped)
            continue;
        if (object.empty())
            throw reittora::PositionError("Suuntima " + number + ": kohde puuttuu");
        const reittora::Position position = objectPosition(object);
        const double observed = fieldValue(reittora::LegQuantity::Ks, *rows_[i].bearing, "Suuntima " + number);
        const reittora::CorrectedBearing corrected = reittora::correctBearing(observed, setting);
        if (setting.compass != BearingCompass::True)
            steps.push_back(corrected.step);
        lines.push_back(reittora::bearingLine(position, corrected.trueBearing));
        construction.lines.push_back({lines.back(), "ts " + reittora::directionText(corrected.trueBearing), false});
    }
    if (lines.size() < 2)
        throw reittora::PositionError("Ristisuuntimaan tarvitaan kaksi tai kolme kohdetta suuntimineen");

    const reittora::Fix fix = reittora::fixFromLines(lines);
    construction.points.push_back({reittora::PointKind::Fix, fix.position, "paikka"});
    construction.cockedHat = fix.corners;
    std::vector<std::string> answer = {"Paikka " + reittora::positionText(fix.position)};
    answer.insert(answer.end(), fix.notes.begin(), fix.notes.end());
    steps.insert(steps.end(), fix.steps.begin(), fix.steps.end());
    answer.emplace_back();
    answer.push_back(WorkedStepsHeading.toStdString());
    const std::vector<std::string> worked = reittora::workedStepLines(steps);
    answer.insert(answer.end(), worked.begin(), worked.end());
    showAnswer(answer, construction);
}

void PositionWindow::showAnswer(const std::vector<std::string>& lines, const reittora::SheetConstruction& construction)
{
    QStringList shown;
    for (const std::string& line : lines)
        shown << QString::fromStdString(line);
    answer_->setPlainText(shown.join(QLatin1Char('\n')));
    view_->setSheet(sheetFor(construction, view_->font()));
}

void PositionWindow::showInFront()
{
    ::showInFront(*this);
}

void PositionWindow::setSaveNameQuery(SaveNameQuery query)
{
    saveNameQuery_ = std::move(query);
}

void PositionWindow::setPrintQuery(PrintQuery query)
{
    printQuery_ = std::move(query);
}

// The window opens for the keyboard: the focused control shows its focus frame at once.
void PositionWindow::changeEvent(QEvent* event)
{
    MadeWhenShown::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedBefore_) {
        activatedBefore_ = true;
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
}

// Placed afresh each time it opens, beside wherever the main window is now.
void PositionWindow::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        placeBesideOwner(*this);
    MadeWhenShown::showEvent(event);
}

void PositionWindow::comeBack()
{
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

void PositionWindow::copyPicture()
{
    if (view_->sheet())
        QGuiApplication::clipboard()->setImage(view_->image());
}

void PositionWindow::saveClicked()
{
    if (!view_->sheet())
        return;
    QString filter = lastFilter_;
    const QString chosen = saveNameQuery_(filter);
    comeBack();
    if (chosen.isEmpty())
        return;
    const QString path = withSheetSuffix(chosen, filter);
    const QString shownPath = QDir::toNativeSeparators(path);
    // The one question about replacing, whatever name was typed: the dialog asks none.
    if (QFileInfo::exists(path)) {
        const bool replace = askToReplace(boxes_, shownPath);
        comeBack();
        if (!replace)
            return;
    }
    if (!picture::writeSheet(path, *view_->sheet(), view_->font())) {
        boxes_.showError(SaveFailedMessage.arg(shownPath));
        comeBack();
        return;
    }
    lastSavePath_ = path;
    lastFilter_ = filter;
}

// At the sheet's true scale where the page is large enough (A3), else fitted to the page.
void PositionWindow::printClicked()
{
    if (!view_->sheet())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    printer.setPageSize(QPageSize(QPageSize::A3));
    const bool chosen = printQuery_(printer);
    comeBack();
    if (!chosen)
        return;
    const reittora::SheetLayout& sheet = *view_->sheet();
    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
        const double trueScale = printer.resolution() / 96.0;
        const double scale
            = std::min({trueScale, page.width() / sheet.paper.width, page.height() / sheet.paper.height});
        painter.scale(scale, scale);
        picture::paintSheet(painter, sheet, view_->font());
        printed = painter.end();
    }
    if (!printed) {
        boxes_.showError(PrintFailedMessage);
        comeBack();
    }
}

QString PositionWindow::askSaveName(QString& filter)
{
    const QString suggestion = !lastSavePath_.isEmpty()
        ? lastSavePath_
        : QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)).filePath(SuggestedName);
    return QFileDialog::getSaveFileName(this, SaveCaption, suggestion, PdfFilter + ";;" + SvgFilter + ";;" + PngFilter,
        &filter, QFileDialog::DontConfirmOverwrite);
}

bool PositionWindow::askPrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, this);
    return dialog.exec() == QDialog::Accepted;
}
