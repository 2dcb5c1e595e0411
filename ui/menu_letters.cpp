#include "menu_letters.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace {

// The action a letter reaches: one marked with it wins, as the toolkit already
// handles; otherwise the first unmarked one whose caption starts with it.
QAction* actionForLetter(const QList<QAction*>& actions, const QString& letter)
{
    QAction* byFirstLetter = nullptr;
    for (QAction* action : actions) {
        if (!action->isVisible() || !action->isEnabled() || action->isSeparator())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (!mnemonic.isEmpty()) {
            if (QKeySequence(mnemonic[0].key()).toString().compare(letter, Qt::CaseInsensitive) == 0)
                return nullptr;
            continue;
        }
        if (!byFirstLetter && action->text().startsWith(letter, Qt::CaseInsensitive))
            byFirstLetter = action;
    }
    return byFirstLetter;
}

} // namespace

MenuLetters::MenuLetters(QMenuBar* menuBar)
    : QObject(menuBar)
{
    menuBar->installEventFilter(this);
    for (QMenu* menu : menuBar->findChildren<QMenu*>())
        menu->installEventFilter(this);

    // Alt held with a title's first letter opens its menu, as it would with
    // the letter marked.
    for (QAction* title : menuBar->actions()) {
        if (title->text().isEmpty() || !QKeySequence::mnemonic(title->text()).isEmpty())
            continue;
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + title->text().at(0).toUpper()), menuBar);
        connect(shortcut, &QShortcut::activated, menuBar, [menuBar, title] {
            if (title->isVisible() && title->isEnabled())
                menuBar->setActiveAction(title);
        });
    }
}

bool MenuLetters::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString letter = key->text();
    // Alt may still be held from the key that opened the menu.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier) || letter.size() != 1 || !letter.at(0).isLetter())
        return false;

    auto* widget = qobject_cast<QWidget*>(watched);
    QAction* action = widget ? actionForLetter(widget->actions(), letter) : nullptr;
    if (!action)
        return false;
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
        // Choosing it as Enter does closes the menus the same way.
        menu->setActiveAction(action);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
    } else if (auto* bar = qobject_cast<QMenuBar*>(watched)) {
        bar->setActiveAction(action);
    }
    return true;
}
