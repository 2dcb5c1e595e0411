#pragma once
// The program's two modal boxes behind one interface, so that tests can stand
// in for them and never wait on a dialog.

#include <QString>

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // The plain box: no icon, one "OK"; returns when it is closed.
    virtual void showMessage(const QString& text) = 0;
    // The error box: the stop icon and one "OK"; the text is shown as given.
    virtual void showError(const QString& text) = 0;
    // A question with "Kyllä" and "Ei", "Ei" the default: true for "Kyllä".
    virtual bool askYesNo(const QString& text) = 0;
};

// Whether to write over a file that is there: "Tiedosto PATH on jo olemassa.
// Korvataanko se?", the path as shown to the user.
bool askToReplace(MessageBoxes& boxes, const QString& shownPath);

// The real boxes, centred on the screen and titled with the application's title;
// the text wraps at a readable width and the box grows to hold all of it.
class QtMessageBoxes : public MessageBoxes {
public:
    explicit QtMessageBoxes(QString title);

    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    bool askYesNo(const QString& text) override;

private:
    QString title_;
};
