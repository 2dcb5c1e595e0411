#pragma once
// The title bar of the program's dialogs and boxes: a caption with the system
// menu (Move, Close) and a close button, nothing to minimise or maximise.

#include <Qt>

class QWidget;

inline constexpr Qt::WindowFlags DialogFrameFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Some window managers offer to minimise every window whatever it asks for. A
// dialog minimised there comes straight back, so a modal one never leaves the
// main window blocked with nothing on screen.
void keepFromMinimising(QWidget& dialog);
