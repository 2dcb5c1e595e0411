#include "screen_placement.h"

#include <QLayout>
#include <QScreen>
#include <QWidget>

void centreOnScreen(QWidget& window)
{
    // A window held at its layout's size knows that size only once the layout ran.
    if (QLayout* layout = window.layout())
        layout->activate();
    // The whole window with its frame, where the frame is known already.
    QRect frame = window.frameGeometry();
    if (const QScreen* screen = window.screen()) {
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}
