#include "picture_set.h"

#include "close_glyph.h"
#include "course_motif.h"
#include "help_diagram.h"
#include "ico_file.h"
#include "splash_picture.h"

#include <QDir>

#include <stdexcept>

namespace reittora {

std::vector<Picture> drawPictures()
{
    return {
        {"splash.png", drawSplashPicture()},
        {"diagram.png", drawHelpDiagram()},
        {"program.png", drawProgramPicture()},
        {"icon.png", drawIconPicture()},
        {"close.png", drawCloseGlyph()},
    };
}

void writePictures(const QString& folder)
{
    const QDir dir(folder);
    if (!dir.mkpath("."))
        throw std::runtime_error("cannot create " + folder.toStdString());
    for (const Picture& picture : drawPictures()) {
        const QString path = dir.filePath(picture.fileName);
        if (!picture.image.save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
    }
    writeIcoFile(drawIconPicture(), dir.filePath(iconIcoFileName));
}

} // namespace reittora
