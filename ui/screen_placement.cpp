#include "screen_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window)
{
    // A window held at its layout's size knows that size only once the layout ran.
    if (QLayout* layout = window.layout())
        layout->activate();
    if (const QScreen* screen = window.screen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}
