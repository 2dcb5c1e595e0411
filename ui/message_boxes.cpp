#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

// One "OK" that is both the default and the cancel button, so Enter, Escape,
// Space, a click and the close command all close the box.
void showBox(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, title, text, QMessageBox::NoButton);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

QtMessageBoxes::QtMessageBoxes(QString title)
    : title_(std::move(title))
{
}

void QtMessageBoxes::showMessage(const QString& text)
{
    showBox(title_, text, QMessageBox::NoIcon);
}

void QtMessageBoxes::showError(const QString& text)
{
    showBox(title_, text, QMessageBox::Critical);
}

bool QtMessageBoxes::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, title_, text, QMessageBox::NoButton);
    QPushButton* yes = box.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}
