#include "message_boxes.h"

#include "dialog_frame.h"
#include "screen_placement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>

#include <algorithm>

namespace {

// Beside its title, a window manager's title bar holds the window's icon and
// its buttons, and its font is often bold and larger than the box's own.
constexpr int TitleBarExtras = 120;
constexpr double TitleFontScale = 1.25;

// The least width at which a title bar shows the whole title.
int widthForTitle(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * TitleFontScale);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarExtras;
}

// About sixty characters to a line, which a reader takes in at a glance.
constexpr int ReadableCharacters = 60;
// A box takes at most this share of the screen's width, icon and margins included.
constexpr double ScreenShare = 0.5;
// Room beside the text for the icon and the margins.
constexpr int IconAndMargins = 100;

// The widest line of a box's text on this screen in this font.
int lineWidthFor(const QFontMetrics& metrics, const QScreen* screen)
{
    const int readable = metrics.averageCharWidth() * ReadableCharacters;
    if (!screen)
        return readable;
    const int onScreen = int(screen->availableGeometry().width() * ScreenShare) - IconAndMargins;
    return std::max(std::min(readable, onScreen), metrics.averageCharWidth() * ReadableCharacters / 3);
}

// One word on its own wider than a line, a file's path in practice, loses its middle.
QString fittedWord(const QString& word, const QFontMetrics& metrics, int width)
{
    return metrics.horizontalAdvance(word) > width ? metrics.elidedText(word, Qt::ElideMiddle, width) : word;
}

// The text in lines no wider than the width, broken between words.
QString wrappedBoxText(const QString& text, const QFontMetrics& metrics, int width)
{
    QStringList lines;
    for (const QString& paragraph : text.split('\n')) {
        const QStringList words = paragraph.split(' ');
        QString line = fittedWord(words.first(), metrics, width);
        for (qsizetype i = 1; i < words.size(); ++i) {
            const QString word = fittedWord(words[i], metrics, width);
            const QString longer = line + ' ' + word;
            if (!line.trimmed().isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines.join('\n');
}

// A box centred on the screen once it knows its size, which it works out only
// as it is shown. Its text is broken into lines of a readable width before the
// box measures it, so that the box grows to the whole text.
class CentredBox : public QMessageBox {
public:
    CentredBox(QMessageBox::Icon icon, const QString& title, const QString& text)
        : QMessageBox(
            icon, title, QString(), QMessageBox::NoButton, nullptr, DialogFrameFlags | Qt::MSWindowsFixedSizeDialogHint)
    {
        keepFromMinimising(*this);
        setTextFormat(Qt::PlainText);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        const QFontMetrics metrics = label ? label->fontMetrics() : fontMetrics();
        const QString wrapped = wrappedBoxText(text, metrics, lineWidthFor(metrics, screen()));
        setText(wrapped);
        if (!label)
            return;
        // A screen reader reads the whole text, with any path that was shortened.
        label->setAccessibleName(text);
        if (wrapped.simplified() != text.simplified())
            label->setToolTip(text);
        // The box sizes itself to the label's least width: that of the
        // longest line, or of the title where the text is shorter.
        label->setMinimumWidth(std::max(widthForTitle(title), label->sizeHint().width()));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        centreOnScreen(*this);
    }
};

// One "OK" that is both the default and the cancel button, so Enter, Escape,
// Space, a click and the close command all close the box.
void showBox(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    CentredBox box(icon, title, text);
    QPushButton* ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

} // namespace

QtMessageBoxes::QtMessageBoxes(QString title)
    : title_(std::move(title))
{
}

void QtMessageBoxes::showMessage(const QString& text)
{
    showBox(title_, text, QMessageBox::NoIcon);
}

void QtMessageBoxes::showError(const QString& text)
{
    showBox(title_, text, QMessageBox::Critical);
}

bool QtMessageBoxes::askYesNo(const QString& text)
{
    CentredBox box(QMessageBox::Question, title_, text);
    QPushButton* yes = box.addButton(QStringLiteral("&Kyllä"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Ei"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

bool askToReplace(MessageBoxes& boxes, const QString& shownPath)
{
    return boxes.askYesNo(QStringLiteral("Tiedosto %1 on jo olemassa.\nKorvataanko se?").arg(shownPath));
}
