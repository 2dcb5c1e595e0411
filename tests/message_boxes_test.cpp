// The real message box, shown and closed from a timer.

#include "message_boxes.h"
#include "qt_printers.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(MessageBoxes, BoxIsCentredOnTheScreenWideEnoughForItsTitleWithACloseButtonOnlyAndStaysShown)
{
    QRect shownAt;
    int titleWidth = 0;
    Qt::WindowFlags flags;
    bool cameBack = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        shownAt = box->frameGeometry();
        titleWidth = QFontMetrics(box->font()).horizontalAdvance(box->windowTitle());
        flags = box->windowFlags();
        box->showMinimized(); // as a window manager that offers it anyway
        cameBack = QTest::qWaitFor([&] { return !box->isMinimized(); }, 1000);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    closer.start(10);
    QtMessageBoxes(QStringLiteral("reittora")).showMessage(QStringLiteral(" Arvo pitää antaa!"));

    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((shownAt.center() - screenCentre).manhattanLength(), 1)
        << shownAt.center().x() << "," << shownAt.center().y();
    EXPECT_TRUE(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(cameBack);
    // Wide enough for its title beside a title bar's icon and buttons.
    EXPECT_GE(shownAt.width(), titleWidth + 100);
}

} // namespace
