#include "screen_placement.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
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

void showInFront(QWidget& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void scrollWithinScreen(QWidget& window)
{
    QLayout* contents = window.layout();
    if (!contents)
        return;
    auto* inner = new QWidget;
    // Setting another widget's layout moves the layout and its widgets there.
    inner->setLayout(contents);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // The keyboard moves between the controls; the area scrolls to the one with the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(inner);
    auto* outer = new QVBoxLayout(&window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);

    QSize wanted = inner->sizeHint();
    if (const QScreen* screen = window.screen()) {
        // Room for the window's frame and the scroll bars that a cut needs.
        const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        const QSize room = screen->availableGeometry().size() - QSize(2 * bar, 3 * bar);
        if (wanted.width() > room.width())
            wanted.rheight() += bar;
        if (wanted.height() > room.height())
            wanted.rwidth() += bar;
        wanted = wanted.boundedTo(room);
    }
    window.resize(wanted);
}
