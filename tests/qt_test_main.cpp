// Entry of the widget tests: one application object for every test, with the
// program's style and the decimal comma of a Finnish desktop.

#include "reittora_style.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Headless wherever they run, listing the tests included.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    QApplication application(argc, argv);
    QApplication::setStyle(new ReittoraStyle);
    return RUN_ALL_TESTS();
}
