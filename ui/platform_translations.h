#pragma once
// The toolkit's own texts (context menus, file and print dialogs, standard
// buttons) in Finnish, the program's language, whatever the desktop's locale.

class QCoreApplication;
class QTranslator;

// Installs the toolkit's Finnish translation; nullptr when it is not installed.
// The translator belongs to the application. Numbers still follow the locale.
QTranslator* installPlatformTranslations(QCoreApplication& application);
