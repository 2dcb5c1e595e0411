#include "reittora11.h"

#include "announcement.h"
#include "error_reporting.h"
#include "mask_edit.h"
#include "menu_letters.h"
#include "message_boxes.h"
#include "picture_resources.h"
#include "resource_picture.h"
#include "screen_placement.h"
#include "spoken_texts.h"
#include "theme_colours.h"
#include "ui_reittora11.h"
#include "utf8_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLocale>
#include <QRadioButton>
#include <QTimer>

using reittora::CalculationForm;

namespace {

// The first character of the locale's decimal separator; "." where that is not
// a single plain character.
char decimalSeparatorOf(const QLocale& locale)
{
    const QString separator = locale.decimalPoint();
    if (separator.size() != 1 || separator.at(0).unicode() > 0x7f)
        return '.';
    return char(separator.at(0).unicode());
}

// A screen reader hears every write, even of the same text: only changes are written.
void setTextIfChanged(QLineEdit& edit, const QString& text)
{
    if (edit.text() != text)
        edit.setText(text);
}

void setSpokenIfChanged(QWidget& control, const QString& name, const QString& description)
{
    if (control.accessibleName() != name)
        control.setAccessibleName(name);
    if (control.accessibleDescription() != description)
        control.setAccessibleDescription(description);
}

} // namespace

TPaalomake::TPaalomake(reittora::SolverState& state, MessageBoxes& boxes, QWidget* parent)
    : MadeWhenShown(parent)
    , boxes_(boxes)
    , form_(state, *this)
{
    takeDecimalSeparator();
    // The mode set-up of creation, on the mode the group's layout checks.
    handle([this] { form_.Laskuryhma1Click(FirstMode); });
}

void TPaalomake::makeControls()
{
    ui = std::make_unique<Ui::TPaalomake>();
    ui->setupUi(this);
    setWindowIcon(QIcon(resourcePicture(reittora::picture_resources::icon)));
    ui->Suljenappi->setIcon(QIcon(resourcePicture(reittora::picture_resources::closeGlyph)));
    // The client area stays the bevel's size: a border drag or maximize changes nothing.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    exits_ = {
        {ui->MaskEdit1, &CalculationForm::MaskEdit1Exit},
        {ui->MaskEdit2, &CalculationForm::MaskEdit2Exit},
        {ui->MaskEdit3, &CalculationForm::MaskEdit3Exit},
        {ui->MaskEdit4, &CalculationForm::MaskEdit4Exit},
        {ui->MaskEdit5, &CalculationForm::MaskEdit5Exit},
    };
    for (int n = 1; n <= CalculationForm::FieldCount; ++n) {
        exits_[n - 1].first->setModel(&form_.maskEdit(n));
        connect(exits_[n - 1].first, &QLineEdit::textChanged, this, &TPaalomake::checkFieldsMatch);
    }

    for (QWidget* control : {static_cast<QWidget*>(ui->Laskenappi), static_cast<QWidget*>(ui->Suljenappi)})
        control->installEventFilter(this);
    for (int i = 0; QRadioButton* item = ui->Laskuryhma1->item(i); ++i) {
        item->installEventFilter(this);
        if (const reittora::Calculation* calculation = reittora::calculationOf(i)) {
            item->setAccessibleName(fromUtf8(reittora::spokenModeName(*calculation)));
            item->setAccessibleDescription(fromUtf8(reittora::spokenModeDescription(*calculation)));
        }
    }

    connect(ui->Laskuryhma1, &RadioGroup::clicked, this, &TPaalomake::Laskuryhma1Click);
    connect(ui->Laskenappi, &QPushButton::clicked, this, &TPaalomake::LaskenappiClick);
    connect(ui->Suljenappi, &QPushButton::clicked, this, &TPaalomake::close);
    connect(ui->Lopeta1, &QAction::triggered, this, &TPaalomake::SuljenappiClick);
    connect(ui->Lyhenteet1, &QAction::triggered, this, &TPaalomake::Lyhenteet1Click);
    connect(ui->Tietoaohjelmasta1, &QAction::triggered, this, &TPaalomake::Tietoaohjelmasta1Click);
    connect(ui->Vektorikolmio1, &QAction::triggered, this, &TPaalomake::Vektorikolmio1Click);
    connect(ui->Reittiosuus1, &QAction::triggered, this, &TPaalomake::Reittiosuus1Click);
    connect(ui->Harjoittele1, &QAction::triggered, this, [this] { handle([this] { emit practiceAsked(); }); });
    connect(ui->Paikka1, &QAction::triggered, this, [this] { handle([this] { emit positionAsked(); }); });
    connect(ui->Tehtavapaperi1, &QAction::triggered, this, [this] { handle([this] { emit worksheetAsked(); }); });
    connect(qApp, &QApplication::focusChanged, this, &TPaalomake::focusMoved);
    new MenuLetters(ui->MainMenu1);
    announcement_ = new Announcement(centralWidget());
    followPalette(*this, [this] {
        for (QWidget* result : {ui->Edit6, ui->Edit7})
            colourAsNote(*result);
        for (QWidget* label : {ui->Label6, ui->Label7})
            colourAsSought(*label);
    });

    refresh();
    ui->Laskuryhma1->item(ui->Laskuryhma1->itemIndex())->setFocus();
    centreOnScreen(*this);
}

TPaalomake::~TPaalomake()
{
    // Focus moves while the controls are torn down are no exits.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The fields show the form's models, which as members would go before the
    // base class deletes the fields: the fields, and whatever a screen reader
    // asks of them as they go, go first.
    delete takeCentralWidget();
}

void TPaalomake::Laskuryhma1Click()
{
    const bool hadSolution = form_.lastSolution().has_value();
    handle([this] { form_.Laskuryhma1Click(ui->Laskuryhma1->itemIndex()); });
    if (hadSolution && !form_.lastSolution())
        reportSolution();
}

void TPaalomake::LaskenappiClick()
{
    if (handle([this] { form_.LaskenappiClick(); })) {
        announceResults();
        reportSolution();
    }
}

// The results appear in fields without the focus: a screen reader is told them.
void TPaalomake::announceResults()
{
    announcement_->announce(fromUtf8(reittora::spokenResults(form_)));
}

void TPaalomake::reportSolution()
{
    emit solutionChanged(form_.lastSolution(), form_.decimalSeparator());
    checkFieldsMatch();
}

void TPaalomake::checkFieldsMatch()
{
    const bool match = form_.fieldsShowLastSolution();
    if (match != fieldsMatch_) {
        fieldsMatch_ = match;
        emit fieldsMatchSolutionChanged(match);
    }
}

void TPaalomake::SuljenappiClick()
{
    close();
}

void TPaalomake::Lyhenteet1Click()
{
    handle([this] { emit helpAsked(); });
}

void TPaalomake::Tietoaohjelmasta1Click()
{
    handle([this] { emit aboutAsked(); });
}

void TPaalomake::Vektorikolmio1Click()
{
    handle([this] { emit triangleAsked(); });
}

void TPaalomake::Reittiosuus1Click()
{
    handle([this] { emit legAsked(); });
}

// A control's exit runs once the focus has reached the next control of this
// window; focus going to another window, a menu or a box is no exit.
void TPaalomake::focusMoved(QWidget* old, QWidget* now)
{
    if (!old || !now || old->window() != this || now->window() != this)
        return;
    // The control a mouse press gave the focus to sees that press only after this.
    QWidget* pressedControl = now == focusedByMouse_ ? now : nullptr;
    focusedByMouse_ = nullptr;
    boxShown_ = false;
    for (const auto& fieldExit : exits_) {
        if (old == fieldExit.first) {
            const auto exit = fieldExit.second;
            handle([this, exit] { (form_.*exit)(); });
        }
    }
    // A field is entered as its focus arrives; leaving the mode group empties
    // every field after that, so the field is entered again.
    if (ui->Laskuryhma1->isAncestorOf(old) && !ui->Laskuryhma1->isAncestorOf(now)) {
        Laskuryhma1Click();
        if (auto* entered = qobject_cast<MaskEdit*>(now))
            entered->reenter();
    }
    if (boxShown_ && pressedControl)
        dropInterruptedPress(pressedControl);
}

// A mouse press moves the focus before the control under it sees the press; a
// box shown in between took the release, so the press, delivered once the box
// is closed, would leave its control drawn pressed with no click to come. Such
// a press ends here. It comes at once or not at all.
void TPaalomake::dropInterruptedPress(QWidget* control)
{
    interruptedControl_ = control;
    QTimer::singleShot(0, this, [this] { interruptedControl_ = nullptr; });
}

bool TPaalomake::handle(const std::function<void()>& handler)
{
    const bool done = runReported(boxes_, handler);
    if (!done)
        boxShown_ = true;
    refresh();
    return done;
}

// A handler's message comes after its repair: the widgets show the repaired
// value while the box is open.
void TPaalomake::showMessage(std::string_view text)
{
    refresh();
    boxShown_ = true;
    boxes_.showMessage(fromUtf8(text));
}

void TPaalomake::refresh()
{
    // The controls show the form once they are made.
    if (!ui)
        return;
    const reittora::ModeRow& row = form_.row();
    ui->Label1->setVisible(row.npsFieldShown);
    ui->MaskEdit1->setVisible(row.npsFieldShown);
    ui->Label2->setText(fromUtf8(row.label2));
    ui->Label3->setText(fromUtf8(row.label3));
    ui->Label6->setText(fromUtf8(row.label6));
    ui->Label7->setVisible(row.secondResultShown);
    ui->Edit7->setVisible(row.secondResultShown);
    nameForScreenReaders();
    for (const auto& [field, exit] : exits_)
        field->refresh();
    ui->Laskenappi->setEnabled(form_.laskenappiEnabled());
    setTextIfChanged(*ui->Edit6, fromUtf8(form_.edit6Text()));
    setTextIfChanged(*ui->Edit7, fromUtf8(form_.edit7Text()));
}

// Each field and result is spoken by its label, which the mode may change.
void TPaalomake::nameForScreenReaders()
{
    const struct {
        QLabel* label;
        QLineEdit* edit;
        bool result;
    } controls[] = {
        {ui->Label1, ui->MaskEdit1, false},
        {ui->Label2, ui->MaskEdit2, false},
        {ui->Label3, ui->MaskEdit3, false},
        {ui->Label4, ui->MaskEdit4, false},
        {ui->Label5, ui->MaskEdit5, false},
        {ui->Label6, ui->Edit6, true},
        {ui->Label7, ui->Edit7, true},
    };
    for (const auto& control : controls) {
        const std::string label = control.label->text().toStdString();
        setSpokenIfChanged(*control.edit, fromUtf8(reittora::spokenName(label)),
            fromUtf8(
                control.result ? reittora::spokenResultDescription(label) : reittora::spokenInputDescription(label)));
    }
}

void TPaalomake::takeDecimalSeparator()
{
    form_.setDecimalSeparator(decimalSeparatorOf(locale()));
}

void TPaalomake::changeEvent(QEvent* event)
{
    MadeWhenShown::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        takeDecimalSeparator();
        if (form_.lastSolution())
            reportSolution();
    }
    // The window opens for the keyboard: on its first activation the focused
    // item shows its focus frame at once, not only after the first key.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !activatedBefore_) {
        activatedBefore_ = true;
        setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
}

bool TPaalomake::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (pressButtonByKey(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        focusedByMouse_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason
            ? static_cast<QWidget*>(watched)
            : nullptr;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched == interruptedControl_) {
            interruptedControl_ = nullptr;
            return true;
        }
        break;
    default: break;
    }
    return MadeWhenShown::eventFilter(watched, event);
}

// On a button or a mode item, which take no typed characters: Enter presses a
// focused button, and a button's mnemonic letter presses it without Alt, just
// as Alt with the letter does: the focus stays where it is, so nothing is left.
bool TPaalomake::pressButtonByKey(QObject* watched, const QKeyEvent& key)
{
    if (key.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
        return false;
    auto* focusedButton = qobject_cast<QPushButton*>(watched);
    if (focusedButton && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        focusedButton->animateClick();
        return true;
    }
    for (QPushButton* button : {ui->Laskenappi, ui->Suljenappi}) {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (!mnemonic.isEmpty() && mnemonic[0].key() == key.key() && button->isEnabled() && button->isVisible()) {
            button->animateClick();
            return true;
        }
    }
    return false;
}
