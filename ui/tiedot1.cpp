#include "tiedot1.h"

#include "screen_placement.h"
#include "ui_tiedot1.h"

TAboutBox::TAboutBox(QWidget* parent)
    : DialogWithoutCancel(parent)
    , ui(std::make_unique<Ui::TAboutBox>())
{
    ui->setupUi(this);
    ui->ProductName->setText(QStringLiteral(REITTORA_PRODUCT_NAME));
    ui->Version->setText(QStringLiteral("Versio " REITTORA_SHORT_VERSION));
    centreOnScreen(*this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::showEvent(QShowEvent* event)
{
    DialogWithoutCancel::showEvent(event);
    ui->OKButton->setFocus(Qt::OtherFocusReason);
}
