/*
 * Matches the end of a file name to a picture format and turns a write failure into the Finnish
 * words for it.
 */
#include "picture_format.h"

#include <algorithm>

namespace reittora {

namespace {

bool endsWithIgnoringCase(std::string_view name, std::string_view suffix)
{
    // Keeps the start of the compared tail inside the name: three characters cannot end in the
    // four of ".svg".
    if (name.size() < suffix.size())
        return false;
    // Only the name's letters are lowered, so the suffix must be given in lower case.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(suffix.begin(), suffix.end(), name.end() - static_cast<std::ptrdiff_t>(suffix.size()),
        [&lower](char wanted, char given) { return wanted == lower(given); });
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(std::string_view name)
{
    if (endsWithIgnoringCase(name, SvgSuffix))
        return PictureFormat::Svg;
    if (endsWithIgnoringCase(name, PngSuffix))
        return PictureFormat::Png;
    return std::nullopt;
}

std::string_view writeFailureText(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::NoFolder: return "kansiota ei ole";
    case WriteFailure::PermissionDenied: return "lupa evätty";
    case WriteFailure::DiskFull: return "levy täynnä";
    case WriteFailure::WriteFailed: break;
    }
    return "kirjoitus epäonnistui";
}

} // namespace reittora
