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

    bool askYesNo(const QString& text) override
    {
        questions << text;
        if (onShow)
            onShow();
        return answerYes;
    }

    QStringList messages;
    QStringList errors;
    QStringList questions;
    bool answerYes = false;
    // Runs while a box would be open.
    std::function<void()> onShow;
};
