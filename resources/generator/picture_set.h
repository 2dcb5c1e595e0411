#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <vector>

namespace reittora {

struct Picture {
    QString fileName;
    QImage image;
};

// Every picture the program uses, freshly drawn, under its committed file name.
// Needs a QGuiApplication.
std::vector<Picture> drawPictures();

// The pixel sizes at which desktops look for a program's icon; each is drawn
// at its own size so that its edges stay sharp.
inline constexpr std::array desktopIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
// "icon-48.png"
QString desktopIconFileName(int size);

inline constexpr char iconIcoFileName[] = "icon.ico";
inline constexpr char iconSvgFileName[] = "icon.svg";

// Writes the pictures into the folder as PNG files, the icon also as icon.ico
// for the Windows resources and as icon.svg for the desktop. Throws
// std::runtime_error on failure.
void writePictures(const QString& folder);

} // namespace reittora
