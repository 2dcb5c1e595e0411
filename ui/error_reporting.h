#pragma once
// Every event handler runs under the error box: an exception ends the handler,
// its message is shown, and the program goes on.

#include <functional>

class MessageBoxes;

// False when the handler failed and its error was shown.
bool runReported(MessageBoxes& boxes, const std::function<void()>& handler);
