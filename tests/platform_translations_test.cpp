// The toolkit's own texts follow the locale: a result field's context menu.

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
    result.setReadOnly(true);
    result.selectAll();
    const std::unique_ptr<QMenu> menu(result.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (action->isVisible() && !action->isSeparator())
            entries << action->text().remove('&').section('\t', 0, 0);
    }
    return entries;
}

TEST(PlatformTranslations, ContextMenuSpeaksTheLocalesLanguage)
{
    const struct {
        QLocale locale;
        bool translated;
        const char* copy;
        const char* selectAll;
    } cases[] = {
        {QLocale(QLocale::Finnish, QLocale::Finland), true, "Kopioi", "Valitse kaikki"},
        {QLocale(QLocale::German, QLocale::Germany), true, "Kopieren", "Alles auswählen"},
        {QLocale::c(), false, "Copy", "Select All"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QTranslator* translator = installPlatformTranslations(*qApp, c.locale);
        EXPECT_EQ(translator != nullptr, c.translated);
        const QStringList entries = contextMenuEntries();
        EXPECT_TRUE(entries.contains(QString::fromUtf8(c.copy))) << entries.join('|').toStdString();
        EXPECT_TRUE(entries.contains(QString::fromUtf8(c.selectAll))) << entries.join('|').toStdString();
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }
}

} // namespace
