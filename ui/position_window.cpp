/*
 * Builds one window in which a method's fields are filled in, calculated and drawn. makeControls
 * turns the library's method table into stacked pages, where chooser item, stacked page and pages_
 * entry share one index. Calculating hands answerFromFields a callback that reads the current
 * page's controls by key, and showAnswer spreads the result over the answer text, the sheet view
 * and card_. Copying, saving and printing take the sheet held by view_, not the fields, so they
 * give the last construction drawn even if the fields have changed since. The control pointers are
 * null until makeControls has run.
 */
#include "position_window.h"

#include "box_texts.h"
#include "error_reporting.h"
#include "fix.h"
#include "leg_errors.h"
#include "leg_text.h"
#include "message_boxes.h"
#include "practice_area.h"
#include "screen_placement.h"
#include "sheet_painter.h"
#include "sheet_view.h"
#include "utf8_text.h"
#include "worked_step_text.h"

#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

const QString Title = QStringLiteral("Paikka");
const QString SheetSuggestedName = QStringLiteral("paikka.pdf");
const QString WorkedStepsHeading = QStringLiteral("Ratkaisu:");

// The layout is measured with the font handed in. Callers pass view_'s font, and saving and
// printing paint with that same font, so the lettering matches the places laid out for it.
reittora::SheetLayout sheetFor(const reittora::SheetConstruction& construction, const QFont& font)
{
    return reittora::layoutSheet(
        reittora::practiceArea(), construction, reittora::SheetPaper::A3, picture::sheetMeasure(font));
}

// The buddy lets a caption's & letter move the focus to the control, as Alt+U does for "T&ulos".
QLabel* labelFor(const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption);
    label->setBuddy(buddy);
    return label;
}

// A control for one field of the table, named as the table names it.
QWidget* fieldControl(const reittora::MethodField& field)
{
    const QString label = fromUtf8(field.label);
    const QString hint = fromUtf8(field.hint);
    QWidget* control = nullptr;
    switch (field.kind) {
    case reittora::FieldKind::Object: {
        auto* box = new QComboBox;
        box->setEditable(true);
        for (const reittora::AreaMark& mark : reittora::practiceArea().marks)
            box->addItem(QString::fromStdString(mark.name));
        // Adding items to an empty box selects the first one. Clearing that leaves the field empty
        // with its hint showing, so no mark is taken as chosen before the user picks one.
        box->setCurrentIndex(-1);
        // Without this, Enter in the editable box would add the typed text to the list of marks.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumContentsLength(18);
        box->lineEdit()->setPlaceholderText(hint);
        control = box;
        break;
    }
    case reittora::FieldKind::Choice: {
        auto* box = new QComboBox;
        // The label is what the user sees; the key travels as item data and is what controlText
        // returns.
        for (const reittora::FieldChoice& choice : field.choices)
            box->addItem(fromUtf8(choice.label), fromUtf8(choice.key));
        control = box;
        break;
    }
    case reittora::FieldKind::Lines: {
        auto* lines = new QPlainTextEdit;
        lines->setPlaceholderText(hint);
        // Tab would otherwise be typed into the text and keyboard users could not leave the field
        // with it.
        lines->setTabChangesFocus(true);
        lines->setMinimumHeight(120);
        control = lines;
        break;
    }
    case reittora::FieldKind::Text: {
        auto* line = new QLineEdit;
        line->setPlaceholderText(hint);
        control = line;
        break;
    }
    }
    control->setAccessibleName(label);
    control->setObjectName(fromUtf8(field.key));
    return control;
}

// Whether a combo box is editable tells the two kinds apart: an object box gives its visible text,
// picked or typed, while a choice box gives the key stored behind the label. A new kind of control
// in fieldControl needs a branch here too, or its field reads as empty.
QString controlText(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QComboBox*>(&control))
        return box->isEditable() ? box->currentText() : box->currentData().toString();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(&control))
        return lines->toPlainText();
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return line->text();
    return {};
}

} // namespace

PositionWindow::PositionWindow(MessageBoxes& boxes, QWidget* parent)
    : MadeWhenShown(parent, Qt::Window)
    , boxes_(boxes)
    , export_(*this, boxes, {PictureExport::PdfFilter, PictureExport::SvgFilter, PictureExport::PngFilter}, SheetSuggestedName)
{
    setObjectName(QStringLiteral("PositionWindow"));
}

PositionWindow::~PositionWindow() = default;

QWidget* PositionWindow::makePage(const reittora::MethodInfo& info, MethodPage& page)
{
    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    for (const reittora::MethodField& field : info.fields) {
        QWidget* control = fieldControl(field);
        form->addRow(labelFor(fromUtf8(field.label), control), control);
        // The key is kept as a view, not a copy, so the table's text must outlive the pages.
        page.controls.emplace_back(field.key, control);
        // Only single-line fields calculate on Enter; in a multi-line field Enter starts a new
        // line. The button does not exist yet when this is connected, so the lambda reads
        // calculateButton_ when Enter is pressed.
        if (auto* line = qobject_cast<QLineEdit*>(control))
            connect(line, &QLineEdit::returnPressed, this, [this] { calculateButton_->click(); });
    }
    auto* scroll = new QScrollArea;
    scroll->setWidget(fields);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // As wide as its widest row and the scroll bar: only the height scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(fields->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width());
    // The Tab key goes from the chooser straight to the first field, not to the scrolling frame.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAccessibleName(fromUtf8(info.title));
    return scroll;
}

// The controls are made in the order the Tab key visits them.
void PositionWindow::makeControls()
{
    setWindowTitle(Title);
    methodChooser_ = new QComboBox;
    methodChooser_->setAccessibleName(QStringLiteral("Menetelmä"));
    methods_ = new QStackedWidget;
    pages_.reserve(reittora::positionMethods().size());
    for (const reittora::MethodInfo& info : reittora::positionMethods()) {
        // The entry goes in first so that makePage can fill its controls in place.
        pages_.push_back({info.method, {}});
        methodChooser_->addItem(fromUtf8(info.title));
        methods_->addWidget(makePage(info, pages_.back()));
    }
    // A separate loop, because the lambdas keep references to elements of pages_. It must run once
    // the vector is full, and pages_ must not grow or be reordered afterwards, or those references
    // would dangle.
    for (const MethodPage& page : pages_) {
        for (const auto& [key, control] : page.controls) {
            if (auto* box = qobject_cast<QComboBox*>(control); box && !box->isEditable())
                connect(box, &QComboBox::currentIndexChanged, this, [this, &page] { choicesChanged(page); });
        }
        // Sets the starting state, since no change signal has come from the choices yet. It needs
        // the whole page made, as one field's state may depend on another's text.
        choicesChanged(page);
    }

    calculateButton_ = new QPushButton(QStringLiteral("&Laske"));
    calculateButton_->setDefault(true);
    sendCardButton_ = new QPushButton(QStringLiteral("Lähetä &Reittiosuuteen"));
    sendCardButton_->setToolTip(QStringLiteral("Laadittu eksymätaulukko Reittiosuus-ikkunan taulukkoon"));
    // Stays off until showAnswer receives an answer that carries a card.
    sendCardButton_->setEnabled(false);
    answer_ = new QPlainTextEdit;
    answer_->setReadOnly(true);
    answer_->setAccessibleName(QStringLiteral("Tulos ja ratkaisu"));
    answer_->setTabChangesFocus(true);
    auto* actions = new QHBoxLayout;
    actions->addWidget(sendCardButton_);
    actions->addStretch();
    actions->addWidget(calculateButton_);

    auto* panel = new QVBoxLayout;
    auto* chooserRow = new QHBoxLayout;
    chooserRow->addWidget(labelFor(QStringLiteral("&Menetelmä"), methodChooser_));
    chooserRow->addWidget(methodChooser_, 1);
    panel->addLayout(chooserRow);
    // Spare height is shared 3 to 2 between the fields and the answer.
    panel->addWidget(methods_, 3);
    panel->addLayout(actions);
    panel->addWidget(labelFor(QStringLiteral("T&ulos"), answer_));
    panel->addWidget(answer_, 2);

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
    auto* copyButton = new QPushButton(QStringLiteral("Ko&pioi"));
    auto* saveButton = new QPushButton(QStringLiteral("Tallenna ku&va…"));
    auto* printButton = new QPushButton(QStringLiteral("&Tulosta…"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(zoomIn);
    buttons->addWidget(zoomOut);
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(printButton);
    auto* sheetSide = new QVBoxLayout;
    sheetSide->addWidget(labelFor(QStringLiteral("&Harjoituskartta"), view_));
    sheetSide->addWidget(view_, 1);
    sheetSide->addLayout(buttons);

    auto* whole = new QHBoxLayout(this);
    whole->addLayout(panel);
    // Only this side stretches, so widening the window enlarges the sheet and not the panel.
    whole->addLayout(sheetSide, 1);
    resize(1100, 700);

    // Connected after both are filled: each then stands at index 0, and from here the stack
    // follows the chooser.
    connect(methodChooser_, &QComboBox::currentIndexChanged, methods_, &QStackedWidget::setCurrentIndex);
    connect(calculateButton_, &QPushButton::clicked, this, &PositionWindow::calculateClicked);
    connect(sendCardButton_, &QPushButton::clicked, this, &PositionWindow::sendCard);
    connect(zoomIn, &QToolButton::clicked, view_, &SheetView::zoomIn);
    connect(zoomOut, &QToolButton::clicked, view_, &SheetView::zoomOut);
    connect(copyButton, &QPushButton::clicked, this, &PositionWindow::copyPicture);
    connect(saveButton, &QPushButton::clicked, this, &PositionWindow::saveClicked);
    connect(printButton, &QPushButton::clicked, this, &PositionWindow::printClicked);
    // The window owns each QShortcut, so nothing else needs to hold or delete it.
    const auto shortcut = [this](const QKeySequence& keys, const std::function<void()>& action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
    shortcut(QKeySequence::ZoomIn, [this] { view_->zoomIn(); });
    // Where plus is the shifted equals key, this zooms in without Shift.
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { view_->zoomIn(); });
    shortcut(QKeySequence::ZoomOut, [this] { view_->zoomOut(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { view_->fitToView(); });
    // Goes through the button, so the key shows the same press and takes the same path as a click.
    // The pointer is captured by value because the local variable is gone by then.
    shortcut(QKeySequence::Save, [saveButton] { saveButton->animateClick(); });
    shortcut(QKeySequence::Print, [printButton] { printButton->animateClick(); });

    // An empty construction draws the bare practice area, so there is a sheet to look at before
    // the first calculation.
    view_->setSheet(sheetFor({}, view_->font()));
}

const PositionWindow::MethodPage& PositionWindow::currentPage() const
{
    // An empty stack reports -1, which the max turns into 0; pages_ must still hold at least one
    // page.
    return pages_[static_cast<std::size_t>(std::max(methods_->currentIndex(), 0))];
}

// Gives the text without surrounding white space, and an empty string for a key the page does not
// have. A greyed-out control is read like any other, so its text still reaches the library.
std::string PositionWindow::typed(const MethodPage& page, std::string_view key) const
{
    for (const auto& [fieldKey, control] : page.controls) {
        if (fieldKey == key)
            return controlText(*control).trimmed().toStdString();
    }
    return {};
}

// A field that takes no part as the choices stand is greyed out.
void PositionWindow::choicesChanged(const MethodPage& page)
{
    // fieldApplies looks up other fields through this callback, so the answer follows what the
    // controls hold now. Disabling a control keeps its content for when the field applies again.
    const reittora::FieldTexts texts = [this, &page](std::string_view key) { return typed(page, key); };
    for (const auto& [key, control] : page.controls)
        control->setEnabled(reittora::fieldApplies(page.method, key, texts));
}

// The position library's refusals are the user's to read, worded in Finnish;
// any other failure is the error box's unexpected one.
void PositionWindow::calculateClicked()
{
    const auto refuse = [this](const std::exception& error) {
        boxes_.showError(QString::fromStdString(reittora::errorBoxText(std::string_view(error.what()))));
    };
    runReported(boxes_, [this, &refuse] {
        const MethodPage& page = currentPage();
        // When answerFromFields throws, showAnswer is not entered, so the previous answer, sheet
        // and card stay in place behind the error box.
        try {
            showAnswer(reittora::answerFromFields(
                page.method, [this, &page](std::string_view key) { return typed(page, key); }));
        } catch (const reittora::PositionError& error) {
            refuse(error);
        } catch (const reittora::FixError& error) {
            refuse(error);
        } catch (const reittora::LegError& error) {
            refuse(error);
        }
    });
    export_.comeBack();
}

void PositionWindow::showAnswer(const reittora::PositionAnswer& answer)
{
    QStringList shown;
    for (const std::string& line : answer.lines)
        shown << QString::fromStdString(line);
    // The empty string becomes a blank line between the answer and its worked steps.
    shown << QString() << WorkedStepsHeading;
    for (const std::string& line : reittora::workedStepLines(answer.steps, reittora::NoBreakSpace))
        shown << QString::fromStdString(line);
    answer_->setPlainText(shown.join(QLatin1Char('\n')));
    view_->setSheet(sheetFor(answer.construction, view_->font()));
    // Replaced with every answer, so one without a card also drops an earlier card and turns the
    // button off.
    card_ = answer.card;
    sendCardButton_->setEnabled(card_.has_value());
}

void PositionWindow::sendCard()
{
    if (card_)
        emit cardSent(*card_);
}

// The leading :: is needed: inside the class the plain name finds this member, which takes no
// window.
void PositionWindow::showInFront()
{
    ::showInFront(*this);
}

// The window opens for the keyboard: the focused control shows its focus frame at once.
void PositionWindow::changeEvent(QEvent* event)
{
    MadeWhenShown::changeEvent(event);
    // ActivationChange comes on losing activation as well as gaining it, hence the isActiveWindow
    // test. The flag limits this to the first activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedBefore_) {
        activatedBefore_ = true;
        // Qt normally sets this attribute once the user moves the focus by keyboard, and styles
        // consult it before drawing the focus frame.
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
}

// Placed afresh each time it opens, beside wherever the main window is now.
void PositionWindow::showEvent(QShowEvent* event)
{
    // A spontaneous show comes from the window system, such as restoring a minimised window;
    // placing it then would undo where the user had moved it.
    if (!event->spontaneous())
        placeBesideOwner(*this);
    MadeWhenShown::showEvent(event);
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
    // The sheet is fetched when the callback runs with a path, not when the button is clicked.
    // Details of a failed write go back through failure.
    export_.save([this](const QString& path, picture::WriteFailure& failure) {
        return picture::writeSheet(path, *view_->sheet(), view_->font(), &failure);
    });
}

// At the sheet's true scale where the page is large enough (A3), else fitted to the page.
void PositionWindow::printClicked()
{
    if (!view_->sheet())
        return;
    // The first callback only proposes A3. The second measures the page the printer actually has
    // when painting starts, so another paper size still works.
    export_.print([](QPrinter& printer) { printer.setPageSize(QPageSize(QPageSize::A3)); },
        [this](QPrinter& printer) {
            const reittora::SheetLayout& sheet = *view_->sheet();
            QPainter painter;
            if (!painter.begin(&printer))
                return false;
            const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
            // Sheet units are 96 to the inch: at 300 dots per inch one unit is 3.125 printer dots.
            const double trueScale = printer.resolution() / 96.0;
            // The smallest factor wins, so the sheet is never enlarged beyond true scale and keeps
            // its proportions. With a true scale of 3.125, a sheet 1600 units wide on 4000
            // printable dots allows only 2.5, and 2.5 is used unless the height allows still less.
            const double scale
                = std::min({trueScale, page.width() / sheet.paper.width, page.height() / sheet.paper.height});
            painter.scale(scale, scale);
            picture::paintSheet(painter, sheet, view_->font());
            // Ending the painter here, rather than in its destructor, lets its success be returned
            // as the result of printing.
            return painter.end();
        });
}
