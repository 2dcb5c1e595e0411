#pragma once
// Placing a window before it is first shown, and bringing it to the front.

class QWidget;

// Centres a top-level window on its screen's available area.
void centreOnScreen(QWidget& window);

// Shows a window, or raises it when it is already open, and gives it the focus.
void showInFront(QWidget& window);

// Puts the window's contents, as its layout holds them, in a scroll area no
// larger than the screen: on a small screen or at a large scale factor the
// window scrolls rather than reaching past the screen's edges.
void scrollWithinScreen(QWidget& window);
