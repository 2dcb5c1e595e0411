#pragma once
// The program's own colours beside the desktop's palette. The results' pale
// yellow, the sought values' navy and the about box's blue each have a dark
// counterpart, chosen by whether the application's palette is dark, so every
// text stays readable in a light and in a dark desktop theme.

#include "triangle_painter.h"

#include <functional>

class QColor;
class QPalette;
class QWidget;

bool isDark(const QPalette& palette);

// WCAG 2 contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// A read-only text on the pale yellow of the results and the help text.
void colourAsNote(QWidget& widget);
// A label of a sought value: navy, or pale blue on a dark theme.
void colourAsSought(QWidget& label);
// A label that names a person or a place: blue, or light blue on a dark theme.
void colourAsName(QWidget& label);

// A picture on the screen: the palette's base as its paper and its text as
// the ink, the values found in the sought values' colour.
picture::PictureColours screenPictureColours(const QPalette& palette);

// Runs recolour now and again whenever the window's palette follows a change
// of the application's, as when the desktop switches between light and dark.
void followPalette(QWidget& window, std::function<void()> recolour);
