#pragma once
// Boxes that record what they would show and return at once.

#include "message_boxes.h"

#include <QStringList>

#include <functional>

class FakeMessageBoxes : public MessageBoxes {
public:
    void showMessage(const QString& text) override
    {
        messages << text;
        if (onShow)
            onShow();
    }
    void showError(const QString& text) override
    {
        errors << text;
        if (onShow)
            onShow();
    }

    QStringList messages;
    QStringList errors;
    // Runs while a box would be open.
    std::function<void()> onShow;
};
