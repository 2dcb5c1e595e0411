/*
 * Takes plain Escape before QDialog would reject the dialog on it; other keys, Enter included,
 * keep QDialog's handling.
 */
#include "dialog_without_cancel.h"

#include "dialog_frame.h"

#include <QKeyEvent>

DialogWithoutCancel::DialogWithoutCancel(QWidget* parent)
    : QDialog(parent, DialogFrameFlags)
{
    keepFromMinimising(*this);
}

void DialogWithoutCancel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
