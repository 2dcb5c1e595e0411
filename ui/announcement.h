#pragma once
// A line a screen reader speaks out once, as an alert: the results after a
// calculation, which appear in fields that do not have the focus. Drawn as
// nothing; only its accessible object carries the text.

#include <QWidget>

class Announcement : public QWidget {
    Q_OBJECT

public:
    explicit Announcement(QWidget* parent = nullptr);

    // Says the text: the object shows afresh with the text as its name, which
    // the platform's bridge reports as an alert appearing.
    void announce(const QString& text);
    const QString& text() const { return text_; }

private:
    QString text_;
};
