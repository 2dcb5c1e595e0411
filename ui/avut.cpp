#include "avut.h"

#include "screen_placement.h"
#include "theme_colours.h"
#include "ui_avut.h"

#include <QKeyEvent>

TPagesDlg::TPagesDlg(QWidget* parent)
    : MadeWhenShown(parent)
{
}

void TPagesDlg::makeControls()
{
    ui = std::make_unique<Ui::TPagesDlg>();
    ui->setupUi(this);
    ui->Memo1->installEventFilter(this);
    connect(ui->OKBtn, &QPushButton::clicked, this, &TPagesDlg::OKBtnClick);
    followPalette(*this, [this] { colourAsNote(*ui->Memo1); });
}

TPagesDlg::~TPagesDlg() = default;

void TPagesDlg::showInFront()
{
    ::showInFront(*this);
}

void TPagesDlg::OKBtnClick()
{
    accept();
}

// Enter in the memo stays there instead of pressing the default button.
bool TPagesDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return MadeWhenShown::eventFilter(watched, event);
}

void TPagesDlg::showEvent(QShowEvent* event)
{
    // Placed once, on the first showing; from then on the dialog comes back
    // where the user left it instead of being placed afresh.
    if (shownBefore_)
        setAttribute(Qt::WA_Moved);
    shownBefore_ = true;
    MadeWhenShown::showEvent(event);
    ui->PageControl1->setFocus(Qt::OtherFocusReason);
}
