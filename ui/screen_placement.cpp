#include "screen_placement.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr int GapToOwner = 8;

} // namespace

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

// Beside the main window, where the picture does not hide the numbers it
// shows: to its right, else to its left, below or above it. Where the screen
// has room on no side, on the side with the most, kept on the screen.
void placeBesideOwner(QWidget& window)
{
    const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    const QScreen* screen = owner ? owner->screen() : nullptr;
    if (!screen) {
        centreOnScreen(window);
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect main = owner->frameGeometry();
    const QSize own = window.frameGeometry().size();
    const std::array<QPoint, 4> places = {
        QPoint(main.right() + 1 + GapToOwner, main.top()),
        QPoint(main.left() - GapToOwner - own.width(), main.top()),
        QPoint(main.left(), main.bottom() + 1 + GapToOwner),
        QPoint(main.left(), main.top() - GapToOwner - own.height()),
    };
    for (const QPoint& place : places) {
        if (room.contains(QRect(place, own))) {
            window.move(place);
            return;
        }
    }
    const bool rightIsWider = room.right() - main.right() >= main.left() - room.left();
    const QPoint side = rightIsWider ? places[0] : places[1];
    window.move(std::clamp(side.x(), room.left(), std::max(room.left(), room.right() - own.width())),
        std::clamp(side.y(), room.top(), std::max(room.top(), room.bottom() - own.height())));
}
