#include "tiedot1.h"

#include "screen_placement.h"
#include "ui_tiedot1.h"

TAboutBox::TAboutBox(QWidget* parent)
    : DialogWithoutCancel(parent)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    centreOnScreen(*this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::showEvent(QShowEvent* event)
{
    DialogWithoutCancel::showEvent(event);
    ui->OKButton->setFocus(Qt::OtherFocusReason);
}
