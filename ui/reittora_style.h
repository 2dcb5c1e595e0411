#pragma once
// The program's look over the desktop's style: hints appear after half a
// second, and Alt alone opens the menu bar for the keyboard.

#include <QProxyStyle>

class ReittoraStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
};
