#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace reittora {

struct Picture {
    QString fileName;
    QImage image;
};

// Every picture the program uses, freshly drawn, under its committed file name.
// Needs a QGuiApplication.
std::vector<Picture> drawPictures();

inline constexpr char iconIcoFileName[] = "icon.ico";

// Writes the pictures into the folder as PNG files, and the icon also as
// icon.ico for the Windows resources. Throws std::runtime_error on failure.
void writePictures(const QString& folder);

} // namespace reittora
