#pragma once
// Enter in a field, as the windows with fields in group boxes take it
// themselves: a group box swallows the platform theme's button-press keys even
// without a check box, and GTK's theme counts Return and Enter among them, so
// from such a field the key would never reach the dialog's default button.

#include <QKeyEvent>

// Return, or the keypad's Enter, with no modifier but the keypad's own.
inline bool isPlainEnter(const QEvent& event)
{
    if (event.type() != QEvent::KeyPress)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
