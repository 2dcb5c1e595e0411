#include "message_boxes.h"

#include "dialog_frame.h"
#include "screen_placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

// Beside its title, a window manager's title bar holds the window's icon and
// its buttons, and its font is often bold and larger than the box's own.
constexpr int TitleBarExtras = 120;
constexpr double TitleFontScale = 1.25;

// The least width at which a title bar shows the whole title.
int widthForTitle(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * TitleFontScale);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarExtras;
}

// A box centred on the screen once it knows its size, which it works out only
// as it is shown.
class CentredBox : public QMessageBox {
public:
    CentredBox(QMessageBox::Icon icon, const QString& title, const QString& text)
        : QMessageBox(
            icon, title, text, QMessageBox::NoButton, nullptr, DialogFrameFlags | Qt::MSWindowsFixedSizeDialogHint)
    {
        keepFromMinimising(*this);
        // The box sizes itself to its text, which may be shorter than its
        // title; the text's least width is the title's.
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setMinimumWidth(widthForTitle(title));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        centreOnScreen(*this);
    }
};

// One "OK" that is both the default and the cancel button, so Enter, Escape,
// Space, a click and the close command all close the box.
void showBox(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    CentredBox box(icon, title, text);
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
    CentredBox box(QMessageBox::Question, title_, text);
    QPushButton* yes = box.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool askToReplace(MessageBoxes& boxes, const QString& shownPath)
{
    return boxes.askYesNo(QStringLiteral("Tiedosto %1 on jo olemassa.\nKorvataanko se?").arg(shownPath));
}
