/*
 * Runs a handler and turns a std::exception into an error box; other thrown types pass on to the
 * caller.
 */
#include "error_reporting.h"

#include "box_texts.h"
#include "message_boxes.h"

#include <exception>

bool runReported(MessageBoxes& boxes, const std::function<void()>& handler)
{
    try {
        handler();
        return true;
    } catch (const std::exception& error) {
        boxes.showError(QString::fromStdString(reittora::errorBoxText(error)));
        return false;
    }
}
