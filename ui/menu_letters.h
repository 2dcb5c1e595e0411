#pragma once
// Menu titles and items without a marked mnemonic ("Ohjelma", "Info",
// "Lyhenteet") are reached by their first letter while the menu bar or a menu
// has the keyboard; a title also by Alt with its first letter.

#include <QObject>

class QMenuBar;

class MenuLetters : public QObject {
    Q_OBJECT

public:
    // Watches the bar and every menu under it.
    explicit MenuLetters(QMenuBar* menuBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
