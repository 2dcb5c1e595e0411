#pragma once
// The toolkit's own texts (context menus, file dialogs, standard buttons) in
// the user's language, so that a Finnish desktop sees Finnish throughout.

class QCoreApplication;
class QLocale;
class QTranslator;

// Installs the toolkit's translation for the locale's language; nullptr when
// the toolkit has none for it. The translator belongs to the application.
QTranslator* installPlatformTranslations(QCoreApplication& application, const QLocale& locale);
