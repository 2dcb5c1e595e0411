// The real message box, shown and closed from a timer: where it stands, its
// frame, and every text the windows raise shown whole.

#include "box_texts.h"
#include "deviation_card.h"
#include "leg_errors.h"
#include "leg_input.h"
#include "message_boxes.h"
#include "qt_printers.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs the check on the box that `show` opens, then closes the box.
void onShownBox(const std::function<void()>& show, const std::function<void(QMessageBox&)>& check)
{
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        closer.stop();
        check(*box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    closer.start(10);
    show();
}

TEST(MessageBoxes, BoxIsCentredOnTheScreenWideEnoughForItsTitleWithACloseButtonOnlyAndStaysShown)
{
    QRect shownAt;
    int titleWidth = 0;
    Qt::WindowFlags flags;
    bool cameBack = false;
    onShownBox([] { QtMessageBoxes(QStringLiteral("reittora")).showMessage(QStringLiteral(" Arvo pitää antaa!")); },
        [&](QMessageBox& box) {
            shownAt = box.frameGeometry();
            titleWidth = QFontMetrics(box.font()).horizontalAdvance(box.windowTitle());
            flags = box.windowFlags();
            box.showMinimized(); // as a window manager that offers it anyway
            cameBack = QTest::qWaitFor([&] { return !box.isMinimized(); }, 5000);
        });

    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE((shownAt.center() - screenCentre).manhattanLength(), 1)
        << shownAt.center().x() << "," << shownAt.center().y();
    EXPECT_TRUE(flags.testFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(cameBack);
    // Wide enough for its title beside a title bar's icon and buttons.
    EXPECT_GE(shownAt.width(), titleWidth + 100);
}

std::string refusal(reittora::LegQuantity quantity, std::string_view text)
{
    try {
        reittora::readLegValue(quantity, text);
    } catch (const reittora::LegInputError& error) {
        return reittora::errorBoxText(std::string_view(error.what()));
    }
    ADD_FAILURE() << "read: " << text;
    return {};
}

std::string cardRefusal(std::string_view card)
{
    try {
        reittora::DeviationCard::parse(card);
    } catch (const reittora::CardError& error) {
        return error.what();
    }
    ADD_FAILURE() << "read: " << card;
    return {};
}

// The texts of the boxes the windows raise, the longest of each kind: a
// refused value of every quantity a field takes, a refused card file with its
// line, the leg's own refusals, and the notes and questions that name files.
QStringList raisedTexts()
{
    using reittora::LegQuantity;
    const QString longFolder
        = QStringLiteral("/home/opiskelija/Asiakirjat/Navigointi/Rannikkomerenkulku/Harjoitukset/Syksy 2026/Viikko 38");
    QStringList texts;
    for (std::size_t i = 0; i < reittora::LegQuantityCount; ++i) {
        const auto quantity = static_cast<LegQuantity>(i);
        texts << QString::fromStdString(refusal(quantity, "123456,78"));
    }
    texts << QString::fromStdString("Eksymätaulukko card_bad.csv: " + cardRefusal("0;+2\n10;abc\n"))
          << QString::fromStdString("Eksymätaulukko: " + cardRefusal("0;+2\n90;-2\n0;+3\n"))
          << QStringLiteral("Anna joko aika tai alku, ei molempia.")
          << QStringLiteral("Anna joko eksymä tai eksymätaulukko, ei molempia.")
          << QStringLiteral("Tuuli lähes vastaan tai myötään: sorto ei määräydy.")
          << QStringLiteral("Eksymää ei tarvita, kun lähdetään TS:stä.") << QStringLiteral(" Arvo pitää antaa!")
          << QStringLiteral("Tiedostoa %1/eksymataulukko.csv ei voi lukea.").arg(longFolder)
          << QStringLiteral("Eksymätaulukon tallennus epäonnistui (kansiota ei ole): %1/eksymataulukko.txt.")
                 .arg(longFolder)
          << QStringLiteral("Kuvan tallennus epäonnistui (lupa evätty): %1/vektorikolmio.png").arg(longFolder)
          << QStringLiteral("Tehtäväpaperi ja vastaukset tallennettu:\n%1/tehtavat-4711.pdf\n%1/avain-4711.pdf")
                 .arg(longFolder)
          << QStringLiteral("Tiedosto %1/vektorikolmio.png on jo olemassa.\nKorvataanko se?").arg(longFolder);
    return texts;
}

// Every text is shown whole: the label holds all its lines, the box holds the
// label and fits the screen, and only a word too long for a line (a path) is
// shortened, in its middle.
TEST(MessageBoxes, EveryTextTheWindowsRaiseFitsItsBox)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    for (const QString& text : raisedTexts()) {
        SCOPED_TRACE(text.toStdString());
        bool checked = false;
        onShownBox([&] { QtMessageBoxes(QStringLiteral("Reittora")).showError(text); },
            [&](QMessageBox& box) {
                checked = true;
                const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                ASSERT_NE(label, nullptr);
                const QRect room = label->contentsRect();
                const QRect needed = label->fontMetrics().boundingRect(
                    room, int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0), label->text());
                EXPECT_GE(room.width(), needed.width()) << label->text().toStdString();
                EXPECT_GE(room.height(), needed.height()) << label->text().toStdString();
                EXPECT_TRUE(box.rect().contains(label->geometry()));
                EXPECT_TRUE(screen.contains(box.frameGeometry()));
                // A readable line: no wider than about sixty characters.
                for (const QString& line : label->text().split('\n'))
                    EXPECT_LE(
                        label->fontMetrics().horizontalAdvance(line), label->fontMetrics().averageCharWidth() * 61);

                const QStringList shown = label->text().simplified().split(' ');
                const QStringList given = text.simplified().split(' ');
                ASSERT_EQ(shown.size(), given.size()) << label->text().toStdString();
                for (qsizetype i = 0; i < given.size(); ++i) {
                    if (shown[i] == given[i])
                        continue;
                    // A shortened word keeps its start and its end.
                    EXPECT_TRUE(given[i].startsWith(shown[i].left(4)) && given[i].endsWith(shown[i].right(4)))
                        << shown[i].toStdString();
                    EXPECT_EQ(label->toolTip(), text);
                }
                EXPECT_EQ(label->accessibleName(), text);
            });
        EXPECT_TRUE(checked);
    }
}

} // namespace
