/*
 * Chooses between light and dark colour pairs and writes the choice into single palette roles of a
 * widget. The colourAs functions act once, so a later change of theme needs them run again, which
 * a callback given to followPalette does. screenPictureColours judges the palette it is handed
 * instead of the application's.
 */
#include "theme_colours.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const QColor NoteLight(0xff, 0xff, 0xe1);
const QColor NoteDark(0x3a, 0x38, 0x1c);
const QColor NoteTextLight(Qt::black);
const QColor NoteTextDark(0xf2, 0xf2, 0xe6);
const QColor SoughtLight(0x00, 0x00, 0x80);
const QColor SoughtDark(0xa9, 0xc3, 0xff);
const QColor NameLight(0x00, 0x00, 0xff);
const QColor NameDark(0x8c, 0xb4, 0xff);

// Undoes the sRGB gamma of a channel from 0 to 1, as luminance has to be summed from linear light.
double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour)
{
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The application's palette, not the widget's own, which these functions change.
bool darkTheme()
{
    return isDark(QApplication::palette());
}

// Changes one role in a copy of the widget's palette, so the other roles keep their colours.
void setRole(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

// Owned by the window as its child and deleted with it, so whatever recolour captures must live as
// long as the window.
class PaletteFollower : public QObject {
public:
    PaletteFollower(QWidget& window, std::function<void()> recolour)
        : QObject(&window)
        , recolour_(std::move(recolour))
    {
        window.installEventFilter(this);
        recolour_();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A recolour that changes the window's own palette would bring this event again; colouring
        // its child widgets does not.
        if (watched == parent() && event->type() == QEvent::PaletteChange)
            recolour_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> recolour_;
};

} // namespace

bool isDark(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

double contrastRatio(const QColor& a, const QColor& b)
{
    // Ordering the two makes the arguments interchangeable: black and white give 1.05 / 0.05 = 21
    // either way.
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

void colourAsNote(QWidget& widget)
{
    const bool dark = darkTheme();
    setRole(widget, QPalette::Base, dark ? NoteDark : NoteLight);
    setRole(widget, QPalette::Text, dark ? NoteTextDark : NoteTextLight);
}

void colourAsSought(QWidget& label)
{
    setRole(label, QPalette::WindowText, darkTheme() ? SoughtDark : SoughtLight);
}

void colourAsName(QWidget& label)
{
    setRole(label, QPalette::WindowText, darkTheme() ? NameDark : NameLight);
}

picture::PictureColours screenPictureColours(const QPalette& palette)
{
    const QColor paper = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    // Between the ink and the paper, as the print's greys are between black and white.
    const auto blend = [&](double inkShare) {
        // Black ink on white paper with a share of 0.7 gives 0.3 in each channel, a dark grey;
        // 0.45 gives 0.55.
        return QColor::fromRgbF(float(ink.redF() * inkShare + paper.redF() * (1 - inkShare)),
            float(ink.greenF() * inkShare + paper.greenF() * (1 - inkShare)),
            float(ink.blueF() * inkShare + paper.blueF() * (1 - inkShare)));
    };
    const bool darkPaper = paper.lightness() < 128;
    return {paper, ink, darkPaper ? SoughtDark : SoughtLight, blend(0.7), blend(0.45)};
}

void followPalette(QWidget& window, std::function<void()> recolour)
{
    new PaletteFollower(window, std::move(recolour));
}
