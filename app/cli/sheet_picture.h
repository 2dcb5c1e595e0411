#pragma once
// The plotting sheet of a position command written through the picture
// plugin: --kuva FILE (.svg, .png or .pdf), on A3 or, with --arkki A4, an A4
// window round the construction at the same scale.

#include "sheet_construction.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace reittora::cli {

inline constexpr std::string_view SheetPaperOption = "--arkki";

// Whether the name ends in ".svg", ".png" or ".pdf", in any case.
bool isSheetPictureName(std::string_view path);

// The exit code: Answered, or CannotRun with the problem on err.
int writePositionSheet(const std::string& path, bool a4, const SheetConstruction& construction, std::ostream& err);

} // namespace reittora::cli
