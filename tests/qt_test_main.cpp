// Entry of the widget tests: one application object for every test, with the
// decimal comma of a Finnish desktop.

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    testing::InitGoogleTest(&argc, argv);
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
