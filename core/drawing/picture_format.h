#pragma once
// Which picture file a name asks for, by its suffix, and why one was not
// written: the window's save dialog, the command line and its picture plugin
// agree on both without any toolkit.

#include <optional>
#include <string_view>

namespace reittora {

enum class PictureFormat { Svg, Png };

inline constexpr std::string_view SvgSuffix = ".svg";
inline constexpr std::string_view PngSuffix = ".png";

// By the name's suffix, in any case; nothing for any other name.
std::optional<PictureFormat> pictureFormatOf(std::string_view name);

// Why a picture or a page was not written.
enum class WriteFailure { NoFolder, PermissionDenied, DiskFull, WriteFailed };

// The reason as a user is told it: "lupa evätty", "levy täynnä", ...
std::string_view writeFailureText(WriteFailure failure);

} // namespace reittora
