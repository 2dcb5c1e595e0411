// Redraws the program's pictures into the folder named on the command line.

#include "picture_set.h"

#include <QGuiApplication>

#include <exception>
#include <iostream>

int main(int argc, char* argv[])
{
    // Drawing needs no display, so the tool also runs on a build machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::cerr << "usage: reittora_picture_generator FOLDER\n";
        return 2;
    }
    try {
        reittora::writePictures(arguments[1]);
    } catch (const std::exception& error) {
        std::cerr << "reittora_picture_generator: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
