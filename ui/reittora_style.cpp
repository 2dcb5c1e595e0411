#include "reittora_style.h"

int ReittoraStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay: return 500;
    // Alt alone is handled by the menus' own watcher, which opens the first menu.
    case SH_MenuBar_AltKeyNavigation: return false;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
