#include "reittora_style.h"

int ReittoraStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    switch (hint) {
    case SH_ToolTip_WakeUpDelay: return 500;
    case SH_MenuBar_AltKeyNavigation: return true;
    default: return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}
