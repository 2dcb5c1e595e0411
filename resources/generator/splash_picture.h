#pragma once

#include <QImage>

namespace reittora {

// The start-up picture: a bevelled blue triangle standing on its point, with
// the program's name, version and credit, on a field of pure black. The window
// takes pure black as see-through, so no pixel of the triangle or its text is
// pure black and nothing else is anything but. Needs a QGuiApplication; throws
// std::runtime_error if a font is missing or a line of text would not fit.
QImage drawSplashPicture();

} // namespace reittora
