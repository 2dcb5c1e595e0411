#include "announcement.h"

#include "accessible_interfaces.h"

#include <QAccessible>

Announcement::Announcement(QWidget* parent)
    : QWidget(parent)
{
    installAccessibleInterfaces();
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(1, 1);
}

void Announcement::announce(const QString& text)
{
    text_ = text;
    setAccessibleName(text);
    // Hidden and shown again, so that the same results calculated twice are
    // said twice.
    hide();
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
