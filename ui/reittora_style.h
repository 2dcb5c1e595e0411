#pragma once
// The program's look over the desktop's style: hints appear after half a
// second, and the toolkit leaves Alt alone to the menus' own watcher.

#include <QProxyStyle>

class ReittoraStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
};
