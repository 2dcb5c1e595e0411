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
