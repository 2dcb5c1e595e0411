#pragma once
// Placing a window before it is first shown, and bringing it to the front.

class QWidget;

// Centres a top-level window on its screen's available area.
void centreOnScreen(QWidget& window);

// Places a window beside the main window that owns it, where it does not hide
// the numbers the main window shows: to its right, else to its left, below or
// above it; where the screen has room on no side, on the side with the most.
void placeBesideOwner(QWidget& window);

// Shows a window, or raises it when it is already open, and gives it the focus.
void showInFront(QWidget& window);

// Puts the window's contents, as its layout holds them, in a scroll area no
// larger than the screen: on a small screen or at a large scale factor the
// window scrolls rather than reaching past the screen's edges.
void scrollWithinScreen(QWidget& window);
