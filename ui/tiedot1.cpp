/*
 * Builds the about box in makeControls, not in the constructor; ui is empty until then, and
 * showEvent needs it to focus the button.
 */
#include "tiedot1.h"

#include "screen_placement.h"
#include "theme_colours.h"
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
    followPalette(*this, [this] { colourAsName(*ui->Label1); });
    centreOnScreen(*this);
}

// Defined where Ui::TAboutBox is complete, as unique_ptr needs for deleting it.
TAboutBox::~TAboutBox() = default;

void TAboutBox::showEvent(QShowEvent* event)
{
    MadeWhenShown::showEvent(event);
    ui->OKButton->setFocus(Qt::OtherFocusReason);
}
