// Every text of every window readable in a light and in a dark desktop theme:
// the colours each widget paints its text and background with, as its palette
// holds them once polished (style sheets included), at a contrast of 4.5:1 or more.

#include "avut.h"
#include "fake_message_boxes.h"
#include "mask_edit.h"
#include "reittora11.h"
#include "theme_colours.h"
#include "tiedot1.h"
#include "triangle_view.h"
#include "triangle_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dark theme as the desktop's would give it, near Adwaita's dark colours.
QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x35, 0x35, 0x35);
    const QColor text(0xee, 0xee, 0xee);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, text);
        p.setColor(group, QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        p.setColor(group, QPalette::AlternateBase, window);
        p.setColor(group, QPalette::Text, text);
        p.setColor(group, QPalette::Button, window);
        p.setColor(group, QPalette::ButtonText, text);
        p.setColor(group, QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    return p;
}

// The colour the widget's text stands on: its own background where it fills
// one, else that of the nearest ancestor that does.
QColor backgroundBehind(const QWidget& widget)
{
    for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return widget.palette().color(QPalette::Window);
}

struct Colours {
    QColor text;
    QColor background;
};

// What a widget paints its text with and on; nothing for a widget without text.
std::optional<Colours> textColours(QWidget& widget)
{
    widget.ensurePolished();
    const QPalette& p = widget.palette();
    if (qobject_cast<QLineEdit*>(&widget) || qobject_cast<QPlainTextEdit*>(&widget))
        return Colours{p.color(QPalette::Text), p.color(QPalette::Base)};
    if (qobject_cast<QPushButton*>(&widget))
        return Colours{p.color(QPalette::ButtonText), p.color(QPalette::Button)};
    if (qobject_cast<QLabel*>(&widget) || qobject_cast<QAbstractButton*>(&widget) || qobject_cast<QGroupBox*>(&widget)
        || qobject_cast<QTabBar*>(&widget)) {
        const auto* label = qobject_cast<QLabel*>(&widget);
        if (label && label->text().isEmpty())
            return std::nullopt; // a picture
        return Colours{p.color(QPalette::WindowText), backgroundBehind(widget)};
    }
    return std::nullopt;
}

// Every enabled, visible text of the window below 4.5:1, by name.
QStringList unreadable(QWidget& window)
{
    QStringList found;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled())
            continue;
        if (const auto colours = textColours(*widget)) {
            const double ratio = contrastRatio(colours->text, colours->background);
            if (ratio < 4.5)
                found << QStringLiteral("%1 (%2 on %3: %4)")
                             .arg(widget->objectName(), colours->text.name(), colours->background.name())
                             .arg(ratio, 0, 'f', 2);
        }
    }
    return found;
}

class ThemeContrastTest : public testing::TestWithParam<bool> {
protected:
    ThemeContrastTest()
        : light_(QApplication::style()->standardPalette())
    {
        QApplication::setPalette(GetParam() ? darkPalette() : light_);
    }
    ~ThemeContrastTest() override { QApplication::setPalette(light_); }

    QPalette light_;
};

INSTANTIATE_TEST_SUITE_P(Themes, ThemeContrastTest, testing::Bool(),
    [](const auto& theme) { return std::string(theme.param ? "Dark" : "Light"); });

TEST_P(ThemeContrastTest, EveryTextOfEveryWindowIsReadable)
{
    reittora::SolverState state;
    FakeMessageBoxes boxes;
    TPaalomake main(state, boxes);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    // Results and entered fields show text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (const char* value : {"100", "90", "180", "20"}) {
        QTest::keyClicks(QApplication::focusWidget(), value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main.findChild<QLineEdit*>("Edit6")->text().isEmpty(); }, 1000));
    TPagesDlg help;
    help.show();
    TAboutBox about;
    about.show();
    TriangleWindow triangle(boxes);
    triangle.show();

    for (QWidget* window : std::initializer_list<QWidget*>{&main, &help, &about, &triangle}) {
        SCOPED_TRACE(window->objectName().toStdString());
        QStringList found = unreadable(*window);
        // The help dialog's pages one by one.
        for (QTabWidget* pages : window->findChildren<QTabWidget*>())
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                found << unreadable(*pages->currentWidget());
            }
        EXPECT_TRUE(found.isEmpty()) << found.join(", ").toStdString();
    }
}

// A window already open follows the desktop's change of theme.
TEST_P(ThemeContrastTest, OpenWindowFollowsAChangeOfTheme)
{
    reittora::SolverState state;
    FakeMessageBoxes boxes;
    TPaalomake main(state, boxes);
    main.show();
    QApplication::setPalette(GetParam() ? light_ : darkPalette());
    const QStringList found = unreadable(main);
    EXPECT_TRUE(found.isEmpty()) << found.join(", ").toStdString();
}

// The triangle on the screen follows the theme, its texts as readable as the
// windows' and its lines as plain as a control's edge; a copy of it, as a file
// or a printout, stays black on white.
TEST_P(ThemeContrastTest, PicturesOnTheScreenFollowTheThemeAndCopiesStayOnWhite)
{
    const picture::PictureColours screen = screenPictureColours(QApplication::palette());
    for (const QColor& text : {screen.ink, screen.result, screen.gap})
        EXPECT_GE(contrastRatio(text, screen.paper), 4.5) << text.name().toStdString();
    EXPECT_GE(contrastRatio(screen.leader, screen.paper), 3.0);
    EXPECT_EQ(screen.paper.lightness() < 128, GetParam());

    reittora::SolvedTriangle solved{0, {}};
    solved.state.Svs = 90;
    solved.state.Nvs = 10;
    solved.state.Vs = 180;
    solved.state.Vn = 2;
    solved.state.Sps = 101.3f;
    solved.state.Nps = 10.2f;
    TriangleView view;
    view.resize(240, 200);
    view.setTriangle(reittora::triangleGeometry(solved, ','));
    EXPECT_EQ(view.grab().toImage().pixelColor(0, 0), screen.paper);
    EXPECT_EQ(view.image().pixelColor(0, 0), QColor(Qt::white));
}

} // namespace
