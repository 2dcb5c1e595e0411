#pragma once
// Which picture file a name asks for, by its suffix: the window's save dialog,
// the command line and its picture plugin agree on it without any toolkit.

#include <optional>
#include <string_view>

namespace reittora {

enum class PictureFormat { Svg, Png };

inline constexpr std::string_view SvgSuffix = ".svg";
inline constexpr std::string_view PngSuffix = ".png";

// By the name's suffix, in any case; nothing for any other name.
std::optional<PictureFormat> pictureFormatOf(std::string_view name);

} // namespace reittora
