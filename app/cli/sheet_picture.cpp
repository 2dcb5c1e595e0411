#include "sheet_picture.h"

#include "ascii_text.h"
#include "picture_output.h"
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
    if (const std::optional<std::string> failure = writer.writePositionSheet(path, constructionText(construction), a4)) {
        reportCannotRun(err, path + ": kuvaa ei voi kirjoittaa (" + *failure + ")");
        return CannotRun;
    }
    return Answered;
}

} // namespace reittora::cli
