/*
 * Decides whether a file name asks for a picture and has the picture plugin draw the plotting
 * sheet. Each failure is reported on err and gives CannotRun.
 */
#include "sheet_picture.h"

#include "ascii_text.h"
#include "picture_output.h"
#include "picture_plugin.h"
#include "run.h"

namespace reittora::cli {

bool isSheetPictureName(std::string_view path)
{
    const std::string lower = asciiLower(path);
    return lower.ends_with(".svg") || lower.ends_with(".png") || lower.ends_with(".pdf");
}

int writePositionSheet(const std::string& path, bool a4, const SheetConstruction& construction, std::ostream& err)
{
    const PictureWriter writer;
    if (!writer.problem().empty()) {
        reportCannotRun(err, writer.problem());
        return CannotRun;
    }
    // The cast checks nothing: the plugin's function must really have this signature. A null entry
    // is reported as a version mismatch between program and plugin.
    auto* write = reinterpret_cast<ReittoraWritePositionSheet*>(writer.entry(pictures::WritePositionSheetEntry));
    if (!write) {
        reportCannotRun(err, "kuvia ei voi tehdä: ohjelman kuvaosa on eri versiota kuin ohjelma");
        return CannotRun;
    }
    // Zero means failure. The temporary construction text lives until the call returns, so its
    // pointer holds throughout.
    if (write(path.c_str(), constructionText(construction).c_str(), a4 ? 1 : 0) == 0) {
        reportCannotRun(err, path + ": kuvaa ei voi kirjoittaa");
        return CannotRun;
    }
    return Answered;
}

} // namespace reittora::cli
