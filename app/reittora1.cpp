// The program's entry: answers --help and --version, or else creates the
// windows in their order, shows the splash window, and runs the event loop
// around the main window.

#include "box_texts.h"
#include "command_line.h"
#include "message_boxes.h"
#include "platform_translations.h"
#include "reittora_style.h"
#include "solver.h"
#include "startup.h"

#include <QApplication>
#include <QFont>

#include <chrono>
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
    installPlatformTranslations(application);

    QtMessageBoxes boxes(
        QString::fromStdString(reittora::applicationTitle(QApplication::applicationFilePath().toStdString())));

    return runWindows(reittora::solverState(), boxes, std::chrono::seconds(2),
        reittora::exerciseCodeOf(reittora::argumentsOf(argc, argv)));
}
