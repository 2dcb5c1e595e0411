#include "error_reporting.h"

#include "box_texts.h"
#include "message_boxes.h"

#include <exception>

void runReported(MessageBoxes& boxes, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        boxes.showError(QString::fromStdString(reittora::errorBoxText(error.what())));
    }
}
