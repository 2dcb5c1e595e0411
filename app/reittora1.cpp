// The program's entry: creates the windows in their order and runs the event
// loop around the main window.

#include "box_texts.h"
#include "message_boxes.h"
#include "reittora11.h"
#include "reittora_style.h"
#include "solver.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setStyle(new ReittoraStyle);
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")});

    QtMessageBoxes boxes(QString::fromStdString(
        reittora::applicationTitle(QApplication::applicationFilePath().toStdString())));

    TPaalomake paalomake(reittora::solverState(), boxes);
    paalomake.show();
    return application.exec();
}
