// The toolkit's own texts are Finnish whatever the locale: a result field's
// context menu.

#include "platform_translations.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The menu's entries as shown, without mnemonic marks and shortcuts.
QStringList contextMenuEntries()
{
    QLineEdit result(QStringLiteral("101,3°"));
    // Puts the field in the state of a shown result: it cannot be edited, and its text is selected
    // so that there is something to copy.
    result.setReadOnly(true);
    result.selectAll();
    // The caller owns the menu Qt creates here, so it is deleted on return; the entries are copied
    // out as strings before that.
    const std::unique_ptr<QMenu> menu(result.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        // An action text such as "&Kopioi\tCtrl+C" becomes "Kopioi": the mark is removed, and what
        // follows the tab is cut off.
        if (action->isVisible() && !action->isSeparator())
            entries << action->text().remove('&').section('\t', 0, 0);
    }
    return entries;
}

TEST(PlatformTranslations, ContextMenuIsFinnishWhateverTheLocale)
{
    // A default-constructed QLocale is a copy of the current default, kept so that the last line
    // can restore it for other tests.
    const QLocale before;
    for (const QLocale& locale : {QLocale(QLocale::Finnish, QLocale::Finland), QLocale(QLocale::German, QLocale::Germany),
             QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
        SCOPED_TRACE(locale.name().toStdString());
        // The locale is set before the translator is installed and the menu is built after both,
        // so each round sees the texts a program started in that locale would show.
        QLocale::setDefault(locale);
        QTranslator* translator = installPlatformTranslations(*qApp);
        ASSERT_NE(translator, nullptr) << "the Finnish translations of the toolkit are installed";
        const QStringList entries = contextMenuEntries();
        EXPECT_TRUE(entries.contains(QStringLiteral("Kopioi"))) << entries.join('|').toStdString();
        EXPECT_TRUE(entries.contains(QStringLiteral("Valitse kaikki"))) << entries.join('|').toStdString();
        // Numbers keep the locale's own separator.
        EXPECT_EQ(QLocale().decimalPoint(), locale.decimalPoint());
        // Without this the translator of one round would remain installed and could supply the
        // Finnish texts in the next.
        QCoreApplication::removeTranslator(translator);
    }
    QLocale::setDefault(before);
}

} // namespace
