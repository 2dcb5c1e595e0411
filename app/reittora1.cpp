// The program's entry: answers --help and --version, or else creates the
// windows in their order, shows the splash window, and runs the event loop
// around the main window.

#include "avut.h"
#include "box_texts.h"
#include "command_line.h"
#include "message_boxes.h"
#include "platform_translations.h"
#include "reittora11.h"
#include "reittora_style.h"
#include "solver.h"
#include "splash2.h"
#include "tiedot1.h"
#include "triangle_window.h"

#include <QApplication>
#include <QFont>
#include <QLocale>

#include <iostream>
#include <optional>

namespace {

// The fonts the windows name are those of another desktop; these look alike.
void substituteFonts()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
}

} // namespace

int main(int argc, char* argv[])
{
    const reittora::ProgramIdentity program{QStringLiteral(REITTORA_PRODUCT_NAME), QStringLiteral(REITTORA_VERSION)};
    // Before the application object, which would need a display.
    if (const std::optional<int> exitCode
        = reittora::answerCommandLine(reittora::argumentsOf(argc, argv), program, std::cout))
        return *exitCode;

    QApplication application(argc, argv);
    QApplication::setApplicationName(program.name);
    QApplication::setApplicationVersion(program.version);
    QApplication::setDesktopFileName(QStringLiteral(REITTORA_APP_ID));
    QApplication::setStyle(new ReittoraStyle);
    substituteFonts();
    installPlatformTranslations(application, QLocale());

    QtMessageBoxes boxes(
        QString::fromStdString(reittora::applicationTitle(QApplication::applicationFilePath().toStdString())));

    // The main window first: closing it ends the program, whatever else is open.
    TPaalomake paalomake(reittora::solverState(), boxes);
    TAboutBox aboutBox;
    TPagesDlg pagesDlg;
    TriangleWindow triangleWindow(boxes, &paalomake);
    for (QWidget* window :
        {static_cast<QWidget*>(&aboutBox), static_cast<QWidget*>(&pagesDlg), static_cast<QWidget*>(&triangleWindow)})
        window->setAttribute(Qt::WA_QuitOnClose, false);
    paalomake.setInfoWindows(pagesDlg, aboutBox);
    paalomake.setTriangleWindow(triangleWindow);

    {
        TForm2 splash;
        splash.exec();
    }

    paalomake.show();
    return application.exec();
}
