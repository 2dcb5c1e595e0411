#pragma once
// The program's start-up, once the application object exists: the windows are
// created in their order and wired together, the splash is shown, and the
// event loop runs around the main window until it is closed.

#include <QString>

#include <chrono>
#include <optional>

class MessageBoxes;

namespace reittora {
struct SolverState;
}

// Returns the event loop's exit code once the main window has been closed;
// every window is destroyed by then, newest first. An exercise code opens
// Harjoittele on that exercise beside the main window.
int runWindows(reittora::SolverState& state, MessageBoxes& boxes,
    std::chrono::milliseconds splashTime = std::chrono::seconds(2), const std::optional<QString>& exerciseCode = {});
