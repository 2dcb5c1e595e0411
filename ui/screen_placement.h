#pragma once
// Placing a window before it is first shown.

class QWidget;

// Centres a top-level window on its screen's available area.
void centreOnScreen(QWidget& window);
