// Entry of the widget tests: one application object for every test, with the
// program's style and the decimal comma of a Finnish desktop.

#include "reittora_style.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    QApplication application(argc, argv);
    QApplication::setStyle(new ReittoraStyle);
    return RUN_ALL_TESTS();
}
