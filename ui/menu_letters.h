#pragma once
// Menu titles and items without a marked mnemonic ("Ohjelma", "Info",
// "Lyhenteet") are reached by their first letter while the menu bar or a menu
// has the keyboard; a title also by Alt with its first letter. F10, or Alt
// pressed and released alone, opens the first menu, so that the arrow keys
// that follow move in the menus and not in the window.

#include <QObject>

class QKeyEvent;
class QMenuBar;

class MenuLetters : public QObject {
    Q_OBJECT

public:
    // Watches the bar and every menu under it.
    explicit MenuLetters(QMenuBar* menuBar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool letterChoosesItem(QObject* watched, const QKeyEvent& key);
    void watchAltAlone(const QEvent& event);
    void openFirstMenu();

    QMenuBar* menuBar_;
    // Alt is down and no other key or button has come since.
    bool altAlone_ = false;
};
