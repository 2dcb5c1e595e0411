#pragma once

#include <QByteArray>
#include <QImage>

namespace reittora {

// The program's emblem in three flat colours and no anti-aliasing: an orange
// field, a blue triangle from the top-right to the bottom-left corner with its
// point towards the lower right, and a cyan triangle filling the space below.
QImage drawCourseMotif(int size);

// The emblem as the main window shows it, 60 x 60.
QImage drawProgramPicture();
// The emblem as the program's icon, 32 x 32.
QImage drawIconPicture();

// The emblem as a scalable SVG picture, for desktops that draw icons at any size.
QByteArray drawCourseMotifSvg();

} // namespace reittora
