#include "tiedot1.h"

#include "screen_placement.h"
#include "ui_tiedot1.h"

TAboutBox::TAboutBox(QWidget* parent)
    : MadeWhenShown(parent)
{
}

void TAboutBox::makeControls()
{
    ui = std::make_unique<Ui::TAboutBox>();
    ui->setupUi(this);
    ui->ProductName->setText(QStringLiteral(REITTORA_PRODUCT_NAME));
    ui->Version->setText(QStringLiteral("Versio " REITTORA_SHORT_VERSION));
    centreOnScreen(*this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::showEvent(QShowEvent* event)
{
    MadeWhenShown::showEvent(event);
    ui->OKButton->setFocus(Qt::OtherFocusReason);
}
