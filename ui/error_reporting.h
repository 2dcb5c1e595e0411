#pragma once
// Every event handler runs under the error box: an exception ends the handler,
// its message is shown, and the program goes on.

#include <functional>

class MessageBoxes;

void runReported(MessageBoxes& boxes, const std::function<void()>& handler);
