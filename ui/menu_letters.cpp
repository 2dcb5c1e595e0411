#include "menu_letters.h"

#include <QApplication>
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
    , menuBar_(menuBar)
{
    QCoreApplication::instance()->installEventFilter(this);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), menuBar->window());
    connect(f10, &QShortcut::activated, this, &MenuLetters::openFirstMenu);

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
    watchAltAlone(*event);
    if (event->type() != QEvent::KeyPress || (watched != menuBar_ && !qobject_cast<QMenu*>(watched)))
        return false;
    return letterChoosesItem(watched, *static_cast<QKeyEvent*>(event));
}

// Every event of the application passes here, some twice; Alt released with
// nothing between opens the first menu while the bar's window is active.
void MenuLetters::watchAltAlone(const QEvent& event)
{
    switch (event.type()) {
    // A shortcut's key reaches the filters only as its override request.
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (!key.isAutoRepeat())
            altAlone_ = key.key() == Qt::Key_Alt && (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        break;
    }
    case QEvent::KeyRelease: {
        const auto& key = static_cast<const QKeyEvent&>(event);
        if (key.key() == Qt::Key_Alt && altAlone_ && !key.isAutoRepeat()) {
            altAlone_ = false;
            if (menuBar_->window()->isActiveWindow() && !QApplication::activePopupWidget())
                openFirstMenu();
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut: altAlone_ = false; break;
    default: break;
    }
}

void MenuLetters::openFirstMenu()
{
    for (QAction* title : menuBar_->actions()) {
        if (title->isVisible() && title->isEnabled()) {
            menuBar_->setActiveAction(title);
            return;
        }
    }
}

bool MenuLetters::letterChoosesItem(QObject* watched, const QKeyEvent& keyEvent)
{
    const auto* key = &keyEvent;
    const QString letter = key->text();
    // Alt may still be held from the key that opened the menu.
    if (key->modifiers() & ~(Qt::ShiftModifier | Qt::AltModifier) || letter.size() != 1 || !letter.at(0).isLetter())
        return false;

    auto* widget = qobject_cast<QWidget*>(watched);
    QAction* action = widget ? actionForLetter(widget->actions(), letter) : nullptr;
    // In a menu opened from the bar, a letter no item takes goes to the bar's
    // titles, as it would had the bar itself the keyboard.
    if (!action && qobject_cast<QMenu*>(watched) && menuBar_->activeAction()
        && menuBar_->activeAction()->menu() == watched) {
        if (QAction* title = actionForLetter(menuBar_->actions(), letter)) {
            menuBar_->setActiveAction(title);
            return true;
        }
    }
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
