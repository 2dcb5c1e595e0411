/*
 * Draws the whole set in memory first, then saves it, so a drawing error such as a missing font
 * leaves the folder untouched. The PNG files go out before the icon and the SVG, which are made
 * separately. The first failure ends the run with an exception and the files already written stay.
 */
#include "picture_set.h"

#include "close_glyph.h"
#include "course_motif.h"
#include "help_diagram.h"
#include "ico_file.h"
#include "splash_picture.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

namespace reittora {

QString desktopIconFileName(int size)
{
    return QStringLiteral("icon-%1.png").arg(size);
}

std::vector<Picture> drawPictures()
{
    std::vector<Picture> pictures{
        {"splash.png", drawSplashPicture()},
        {"diagram.png", drawHelpDiagram()},
        {"program.png", drawProgramPicture()},
        {"icon.png", drawIconPicture()},
        {"close.png", drawCloseGlyph()},
    };
    for (const int size : desktopIconSizes)
        pictures.push_back({desktopIconFileName(size), drawCourseMotif(size)});
    return pictures;
}

void writePictures(const QString& folder)
{
    const QDir dir(folder);
    // Also succeeds when the folder is already there.
    if (!dir.mkpath("."))
        throw std::runtime_error("cannot create " + folder.toStdString());
    for (const Picture& picture : drawPictures()) {
        const QString path = dir.filePath(picture.fileName);
        if (!picture.image.save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    // The emblem's three flat colours keep within the icon writer's limit of 16.
    writeIcoFile(drawIconPicture(), dir.filePath(iconIcoFileName));

    const QString svgPath = dir.filePath(iconSvgFileName);
    // The text goes to a temporary file that replaces the old one only on commit, so a failed
    // write keeps the previous SVG.
    QSaveFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(drawCourseMotifSvg()) < 0 || !svg.commit())
        throw std::runtime_error("cannot write " + svgPath.toStdString());
}

} // namespace reittora
