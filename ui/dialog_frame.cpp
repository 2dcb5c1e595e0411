#include "dialog_frame.h"

#include <QEvent>
#include <QWidget>

namespace {

class StayShown : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && dialog->isMinimized()) {
            // Not from inside the state change itself: the window system is still in it.
            QMetaObject::invokeMethod(
                dialog, [dialog] { dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void keepFromMinimising(QWidget& dialog)
{
    dialog.installEventFilter(new StayShown(&dialog));
}
